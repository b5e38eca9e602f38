#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Game/Characters/Attacks/Grenades/CharacterGrenadeService.h"
#include "Game/Characters/Data/ShooterInformation.h"
#include "Game/Characters/Health/ICharacterHealth.h"
#include "Game/Crates/CrateTemplates.h"
#include "Game/Crates/TemplateCrateFactory.h"
#include "Services/Weapons/MainPlayerWeaponService.h"
#include "Utils/Settings/AssetReferenceTable.h"
#include "src/Game/Characters/Main/LocalPlayerWorld.h"

namespace GRVN::Game::Crates {
namespace {

// The local player of the packaged configuration beside crates made by the game scene's crate
// factory from the packaged templates.
class LocalPlayerCratesTest : public ::testing::Test {
protected:
    LocalPlayerCratesTest() {
        auto& characters = m_world.arena.characters;
        CrateTemplates::Register(characters.world.App().Templates(), *characters.services->Catalog(),
                                 *characters.services->Resources());
        auto table = std::static_pointer_cast<const Utils::AssetReferenceTable>(
            characters.services->Catalog()->Find(CrateTemplates::TABLE_ID)->load());
        m_table = table;
        m_factory = std::make_shared<TemplateCrateFactory>(characters.container, table);
    }

    engine::Ref<BaseCrate> Place(CrateType type, const std::string& id, const glm::vec3& position) {
        engine::Task<SpawnedCrate> made = m_factory->Create(type, id, position, {});
        m_world.Frames(2);
        EXPECT_TRUE(made.IsCompletedSuccessfully());
        const engine::Ref<BaseCrate> crate = made.Result().crate;
        m_world.crates->Add(crate);
        return crate;
    }

    Characters::Health::ICharacterHealth& Health() {
        return *m_world.player->GetComponent<Characters::Health::ICharacterHealth>();
    }

    Tests::LocalPlayerWorld m_world;
    std::shared_ptr<const Utils::AssetReferenceTable> m_table;
    std::shared_ptr<TemplateCrateFactory> m_factory;
};

// The packaged medkit model and every packaged weapon's crate model have a template.
TEST_F(LocalPlayerCratesTest, EveryPackagedCrateModelHasATemplate) {
    std::vector<std::string> models = {m_world.arena.ConfigService()->Settings().crateMedkitModel};
    for (const auto& [id, weapon] : m_world.arena.WeaponsConfig()->Weapons()) {
        models.push_back(weapon.CrateModel);
    }
    ASSERT_GT(models.size(), 1u);
    for (const std::string& model : models) {
        EXPECT_TRUE(m_table->GetElement(std::string_view(model))) << model;
    }
}

// Walking up to a medkit heals fully; a weapon crate puts its weapon in the hand; a grenade
// crate adds one grenade. Each crate hides and is on cooldown once taken.
TEST_F(LocalPlayerCratesTest, TheLocalPlayerCollectsEachKindOfCrateWithinReach) {
    Health().DealDamage(60.0f, Characters::Data::ShooterInformation());
    const int32_t grenades = m_world.controls->GrenadeService()->Amount();
    const engine::Ref<BaseCrate> medkit = Place(CrateType::Medkit, "", glm::vec3(1.0f, 0.0f, 0.0f));
    const engine::Ref<BaseCrate> rifle = Place(CrateType::Weapon, "rifle", glm::vec3(-1.0f, 0.0f, 0.0f));
    const engine::Ref<BaseCrate> grenade = Place(CrateType::Weapon, "grenade", glm::vec3(0.0f, 0.0f, 1.0f));
    ASSERT_TRUE(medkit && rifle && grenade);
    m_world.Frames(20);

    EXPECT_EQ(Health().CurrentValue(), Health().FullValue());
    EXPECT_EQ(m_world.controls->WeaponService()->CurrentWeapon()->Id(), "rifle");
    EXPECT_EQ(m_world.controls->GrenadeService()->Amount(), grenades + 1);
    for (const engine::Ref<BaseCrate>& crate : {medkit, rifle, grenade}) {
        EXPECT_FALSE(crate->IsShown()) << crate->GetGameObject().Name();
        EXPECT_TRUE(crate->IsOnCooldown()) << crate->GetGameObject().Name();
    }
}

// A crate out of reach stays where it is.
TEST_F(LocalPlayerCratesTest, ACrateOutOfReachIsLeftAlone) {
    const engine::Ref<BaseCrate> rifle = Place(CrateType::Weapon, "rifle", glm::vec3(3.0f, 0.0f, 0.0f));
    m_world.Frames(20);
    EXPECT_TRUE(rifle->IsShown());
    EXPECT_NE(m_world.controls->WeaponService()->CurrentWeapon()->Id(), "rifle");
}

}  // namespace
}  // namespace GRVN::Game::Crates
