/*
 * Tests the progression service whose values come straight from the configuration and do not grow
 * during a match. Player and bot values are read from the "main" settings row through a real
 * Config fed by a fake loader. Weapon values take two steps: the weapon service names the weapon
 * in hand, and the weapons configuration supplies the numbers for that id.
 */
#include <gtest/gtest.h>

#include <memory>

#include "QModules/EventsManager/EventBus.h"
#include "Services/Configs/Config.h"
#include "Services/MatchPlayerProgression/MatchPlayerProgressionService.h"
#include "Services/Weapons/WeaponService.h"
#include "engine/testing/World.h"
#include "src/Services/Configs/ConfigTestSupport.h"
#include "src/Support/FakeWeaponsConfigService.h"

namespace GRVN::Services::MatchPlayerProgression {
namespace {

using QModules::GameConfiguration::ConfigLoader::ConfigData;
using Weapons::Data::WeaponInfo;

class MatchPlayerProgressionServiceTest : public ::testing::Test {
protected:
    // Brings the configuration to its loaded state the way a real load would. The data has to be
    // in the loader before configLoaded is invoked, since that signal announces it as ready. The
    // values differ from one another, so a getter that read the wrong field would be noticed.
    MatchPlayerProgressionServiceTest() {
        auto& settings = m_data->settings["main"];
        settings.playersHealth = 120;
        settings.playerDodgeCooldown = 2.5f;
        settings.playerRunningSpeed = 6.0f;
        settings.playerBotHealth = 80;
        settings.playerBotShootingDistance = 11.0f;
        settings.playerBotRunningSpeed = 5.0f;
        settings.playerBotAngularSpeed = 360.0f;
        settings.playerBotAimingAngleToShoot = 15.0f;
        m_config->Initialize();
        m_loader->held = m_data;
        m_loader->configLoaded.Invoke();
        m_weapons->Initialize();
    }

    // Interval and distance are the same for each weapon made here; tests tell weapons apart by
    // id, capacity and damage.
    static WeaponInfo Weapon(const std::string& id, int32_t capacity, int32_t damage) {
        WeaponInfo info;
        info.Id = id;
        info.Capacity = capacity;
        info.Damage = damage;
        info.AttackInterval = 0.25f;
        info.AimingDistance = 9.0f;
        return info;
    }

    engine::testing::World m_world;
    std::shared_ptr<ConfigData> m_data = std::make_shared<ConfigData>();
    std::shared_ptr<configtest::FakeConfigLoader> m_loader = std::make_shared<configtest::FakeConfigLoader>();
    // The one fake loader fills two of Config's parameters, so a test controls both the data and
    // the signal through m_loader.
    std::shared_ptr<Configs::Config> m_config =
        std::make_shared<Configs::Config>(std::make_shared<QModules::EventsManager::EventBus>(), m_loader, m_loader);
    std::shared_ptr<Tests::FakeWeaponsConfigService> m_weaponsConfig =
        std::make_shared<Tests::FakeWeaponsConfigService>();
    std::shared_ptr<Weapons::WeaponService> m_weapons =
        std::make_shared<Weapons::WeaponService>(m_world.App().GetTime());
    // Stays last, because members are constructed in the order they are declared and this one is
    // given the three services above.
    MatchPlayerProgressionService m_service{m_config, m_weaponsConfig, m_weapons};
};

TEST_F(MatchPlayerProgressionServiceTest, AnswersTheSettingsOfTheMomentAndAlwaysOneForTheKillModifier) {
    EXPECT_EQ(m_service.PlayersHealth(), 120);
    EXPECT_EQ(m_service.PlayerDodgeCooldown(), 2.5f);
    EXPECT_EQ(m_service.PlayerRunningSpeed(), 6.0f);
    EXPECT_EQ(m_service.BotHealth(), 80);
    EXPECT_EQ(m_service.BotShootingDistance(), 11.0f);
    EXPECT_EQ(m_service.BotRunningSpeed(), 5.0f);
    EXPECT_EQ(m_service.BotAngularSpeed(), 360.0f);
    EXPECT_EQ(m_service.BotAimingAngleToShoot(), 15.0f);
    EXPECT_EQ(m_service.WeightDifficultyKillPlayerModifier(), 1.0f);

    // A copy, so the data of the first load stays as it was and the new health can come only from
    // the replaced object. Getting 150 without rebuilding the service shows that it does not keep
    // the values it saw at construction.
    auto reloaded = std::make_shared<ConfigData>(*m_data);
    reloaded->settings["main"].playersHealth = 150;
    m_loader->held = reloaded;
    m_loader->configLoaded.Invoke();
    EXPECT_EQ(m_service.PlayersHealth(), 150);
}

TEST_F(MatchPlayerProgressionServiceTest, WeaponStatsAreTheConfiguredValuesOfTheWeaponInHand) {
    EXPECT_EQ(m_service.WeaponId(), "");
    EXPECT_EQ(m_service.WeaponDamage(), 0);

    m_weaponsConfig->Add(Weapon("pistol", 12, 5));
    m_weaponsConfig->Add(Weapon("rifle", 30, 7));
    // The held rifle deliberately carries 1 and 1 where the configuration has 30 and 7, so the
    // results show which of the two was read.
    m_weapons->AddWeapon(Weapon("rifle", 1, 1));
    EXPECT_EQ(m_service.WeaponId(), "rifle");
    EXPECT_EQ(m_service.WeaponCapacity(), 30) << "the configuration's values, not the held copy's";
    EXPECT_EQ(m_service.WeaponDamage(), 7);
    EXPECT_EQ(m_service.WeaponAttackInterval(), 0.25f);
    EXPECT_EQ(m_service.WeaponAimingDistance(), 9.0f);

    // Held but not configured: the id is still answered from the weapon service, while the
    // capacity is 0 rather than the held copy's 3.
    m_weapons->AddWeapon(Weapon("laser", 3, 3));
    EXPECT_EQ(m_service.WeaponId(), "laser");
    EXPECT_EQ(m_service.WeaponCapacity(), 0) << "a weapon the configuration does not know";
}

}  // namespace
}  // namespace GRVN::Services::MatchPlayerProgression
