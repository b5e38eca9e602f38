/*
 * Checks what the local player's weapon service adds around the plain inventory: the default
 * weapon taken from the configuration, the grenade set-up and the reset on death. The fixture
 * prepares a configuration, a fake weapon table and a grenade service, and Service() joins them on
 * its first call. Tests alter the data before that call, then act and compare the recorded
 * notifications in order. Take empties the record, so each comparison covers what happened since
 * the last one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/Characters/Attacks/Grenades/CharacterGrenadeService.h"
#include "Services/Weapons/MainPlayerWeaponService.h"
#include "Services/Weapons/WeaponConstants.h"
#include "engine/testing/World.h"
#include "src/Support/CallRecorder.h"
#include "src/Support/FakeWeaponsConfigService.h"
#include "src/Support/LoadedConfig.h"
#include "src/Support/LogLines.h"

namespace GRVN::Services::Weapons {
namespace {

using Data::WeaponData;
using Data::WeaponInfo;
using QModules::GameConfiguration::ConfigLoader::ConfigData;
using ::testing::ElementsAre;

// No test here steps frames after Reload, so with a positive reload time the reload is still
// running at the next call.
WeaponInfo Weapon(const std::string& id, int32_t capacity, float reloadTime = 1.0f) {
    WeaponInfo info;
    info.Id = id;
    info.Capacity = capacity;
    info.ReloadTime = reloadTime;
    return info;
}

// The local player's weapons over a configuration whose default weapon is "pistol", with a
// "grenade" weapon, and a real grenade service. The configuration is loaded when the service is
// first asked for, so that a test may change it before.
class MainPlayerWeaponServiceTest : public ::testing::Test {
protected:
    MainPlayerWeaponServiceTest() {
        m_world.StepFrames(2);
        m_data.settings["main"].playersDefaultWeaponId = "pistol";
        m_weapons->Add(Weapon("pistol", 12));
        m_weapons->Add(Weapon("rifle", 30));
        m_weapons->Add(Weapon(std::string(WeaponConstants::GRENADE), 1));
        // Initialised before the weapon service exists, since that service hands it the grenade's
        // weapon info while being set up.
        m_grenades->Initialize();
    }

    MainPlayerWeaponService& Service() {
        if (!m_service) {
            m_config = std::make_unique<Tests::LoadedConfig>(m_data);
            m_service = std::make_unique<MainPlayerWeaponService>(m_world.App().GetTime(), m_weapons, m_grenades,
                                                                  m_config->Config());
            // Listeners go on before Initialize, because the switch to the default weapon is
            // raised from there; added later, they would miss "WeaponSwitched(pistol)".
            m_service->WeaponSwitched().Add(
                engine::Delegate<std::shared_ptr<WeaponData>>([this](std::shared_ptr<WeaponData> weapon) {
                    m_calls.calls.push_back("WeaponSwitched(" + weapon->Id() + ")");
                }));
            m_service->WeaponReloadCancelled().Add(m_calls.Note("ReloadCancelled"));
            m_service->Initialize();
        }
        return *m_service;
    }

    // Comes first because m_grenades takes its time object when initialised. Members are destroyed
    // in reverse order, so the world also outlives both services that use that time.
    engine::testing::World m_world{0.125};
    ConfigData m_data;
    std::unique_ptr<Tests::LoadedConfig> m_config;
    std::shared_ptr<Tests::FakeWeaponsConfigService> m_weapons = std::make_shared<Tests::FakeWeaponsConfigService>();
    std::shared_ptr<Game::Characters::Attacks::Grenades::CharacterGrenadeService> m_grenades =
        std::make_shared<Game::Characters::Attacks::Grenades::CharacterGrenadeService>(m_world.App().GetTime());
    std::unique_ptr<MainPlayerWeaponService> m_service;
    Tests::CallRecorder m_calls;
};

TEST_F(MainPlayerWeaponServiceTest, StartsWithTheConfiguredDefaultWeaponAndSetsTheGrenadesUp) {
    MainPlayerWeaponService& service = Service();
    ASSERT_EQ(service.Weapons().size(), 1u);
    EXPECT_EQ(service.CurrentWeapon(), service.Weapons()[0]);
    EXPECT_EQ(service.DefaultWeapon(), service.Weapons()[0]);
    EXPECT_EQ(service.CurrentWeapon()->Ammo(), 12);
    EXPECT_THAT(m_calls.Take(), ElementsAre("WeaponSwitched(pistol)"));
    EXPECT_EQ(m_grenades->WeaponInfo().Id, WeaponConstants::GRENADE);
}

TEST_F(MainPlayerWeaponServiceTest, DyingDuringAReloadGivesAFreshFullDefaultWeaponAndDropsThePickUp) {
    MainPlayerWeaponService& service = Service();
    // Holding the old weapon keeps its address taken. Otherwise a new one could be allocated in
    // the same place and the inequality below would fail by chance.
    const auto firstDefault = service.DefaultWeapon();
    service.AddWeapon(Weapon("rifle", 30));
    // 2 of 30 leaves room for a reload; without one running there would be no "ReloadCancelled" to
    // expect on death.
    service.UpdateAmmo(2);
    service.Reload();
    m_calls.Take();

    service.OnPlayerDied();
    // ElementsAre compares by position, so announcing the new weapon before the cancelled reload
    // would fail.
    EXPECT_THAT(m_calls.Take(), ElementsAre("ReloadCancelled", "WeaponSwitched(pistol)"));
    ASSERT_EQ(service.Weapons().size(), 1u);
    // Death replaces the pistol with a new object instead of refilling the old one, so no state of
    // the first can carry over.
    EXPECT_NE(service.DefaultWeapon(), firstDefault);
    EXPECT_EQ(service.CurrentWeapon(), service.DefaultWeapon());
    EXPECT_EQ(service.CurrentWeapon()->Ammo(), 12);
    EXPECT_FALSE(service.IsReloading());
}

TEST_F(MainPlayerWeaponServiceTest, AMissingDefaultWeaponIsLoggedAndLeavesThePlayerUnarmed) {
    m_data.settings["main"].playersDefaultWeaponId = "laser";
    // With the grenade gone as well, one run covers both gaps. Both changes have to precede the
    // Service() call below.
    m_weapons->weapons.erase(std::string(WeaponConstants::GRENADE));
    MainPlayerWeaponService& service = Service();

    Tests::ExpectErrors(m_world.Logs(), {"[MainPlayerWeaponService] LoadWeapons: default weapon laser not found"});
    EXPECT_TRUE(service.Weapons().empty());
    EXPECT_EQ(service.CurrentWeapon(), nullptr);
    EXPECT_TRUE(m_calls.Take().empty());
    EXPECT_EQ(m_grenades->WeaponInfo().Id, "") << "without a grenade weapon the grenades are not set up";
    // With no weapon in hand, returning normally is all that these two calls have to do.
    service.Reload();
    service.SwitchWeapon();
}

}  // namespace
}  // namespace GRVN::Services::Weapons
