#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/Characters/Crates/DroppedWeaponEvent.h"
#include "Game/Crates/WeaponCrate.h"
#include "engine/testing/LogCapture.h"
#include "src/Game/Crates/CrateSceneWorld.h"
#include "src/Support/LogLines.h"

namespace GRVN::Game::Crates {
namespace {

using Tests::CrateSceneWorld;

constexpr const char* NO_REFERENCE = "[GameInstaller] CreateCrate: assetReference is null for crateModel: ";
constexpr const char* NOTHING_LOADED = "[GameInstaller] CreateCrate: task.Result is null for crateModel: ";

SpawnedCrate Made(CrateSceneWorld& scene, engine::Task<SpawnedCrate>& task) {
    scene.Frames(3);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    return task.IsCompletedSuccessfully() ? task.Result() : SpawnedCrate{};
}

// A crate whose template has no entry in the crates table is logged with its model id and
// yields neither crate nor reference: a medkit model the table lacks, a weapon the
// configuration lacks (its model id is empty), a weapon whose crate model the table lacks.
TEST(TemplateCrateFactoryTest, AMissingTemplateReferenceIsLoggedWithTheModelIdAndYieldsNothing) {
    struct Case {
        const char* name;
        CrateType type;
        std::string id;
        std::string medkitModel;
        std::string expectedModel;
    };
    const std::vector<Case> cases = {
        {"medkit model not in the table", CrateType::Medkit, "", "crate_bandage", "crate_bandage"},
        {"weapon not configured", CrateType::Weapon, "laser", "crate_medkit", ""},
        {"weapon crate model not in the table", CrateType::Weapon, "ghost", "crate_medkit", "crate_ghost"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto settings = Tests::CrateSettings();
        settings.crateMedkitModel = c.medkitModel;
        CrateSceneWorld scene(settings);
        Services::Weapons::Data::WeaponInfo ghost = scene.weapons->weapons["rifle"];
        ghost.Id = "ghost";
        ghost.CrateModel = "crate_ghost";
        scene.weapons->Add(ghost);
        const engine::testing::LogCapture logs;
        engine::Task<SpawnedCrate> task = scene.factory->Create(c.type, c.id, glm::vec3(0.0f), {});
        const SpawnedCrate made = Made(scene, task);
        EXPECT_FALSE(made.crate);
        EXPECT_FALSE(made.assetReference.IsValid());
        EXPECT_EQ(scene.CrateObjects(), 0u);
        Tests::ExpectErrors(logs, {NO_REFERENCE + c.expectedModel});
    }
}

// A template that loads nothing is logged and yields its reference without a crate.
TEST(TemplateCrateFactoryTest, ATemplateThatLoadsNothingIsLoggedAndYieldsItsReference) {
    CrateSceneWorld scene;
    auto table = std::make_shared<const Utils::AssetReferenceTable>(
        std::vector<Utils::AssetIdRef>{{"crate_broken", engine::assets::AssetReference{"Crates/Nowhere"}}});
    Services::Weapons::Data::WeaponInfo broken = scene.weapons->weapons["rifle"];
    broken.Id = "broken";
    broken.CrateModel = "crate_broken";
    scene.weapons->Add(broken);
    TemplateCrateFactory factory(scene.scene, table);
    const engine::testing::LogCapture logs;
    engine::Task<SpawnedCrate> task = factory.Create(CrateType::Weapon, "broken", glm::vec3(0.0f), {});
    const SpawnedCrate made = Made(scene, task);
    EXPECT_FALSE(made.crate);
    EXPECT_EQ(made.assetReference.id, "Crates/Nowhere");
    EXPECT_EQ(Tests::ErrorMessages(logs).back(),
              GRVNLogger::LogsEnabled() ? NOTHING_LOADED + std::string("crate_broken") : "");
}

// A load that ends after the scene's container has ended makes nothing, and its template goes
// back at once.
TEST(TemplateCrateFactoryTest, ALoadEndingAfterTheSceneIsGoneMakesNothingAndReleasesTheTemplate) {
    CrateSceneWorld scene;
    engine::Task<SpawnedCrate> task = scene.factory->Create(CrateType::Weapon, "rifle", glm::vec3(0.0f), {});
    scene.scene->EndLifetime();
    const SpawnedCrate made = Made(scene, task);
    EXPECT_FALSE(made.crate);
    EXPECT_FALSE(made.assetReference.IsValid());
    EXPECT_EQ(scene.CrateObjects(), 0u);
    EXPECT_EQ(scene.References("crate_rifle"), 0);
}

// A crate that cannot be made is left out and the level's other crates still come.
TEST(TemplateCrateFactoryTest, TheSpawnerGoesOnPastACrateThatCannotBeMade) {
    CrateSceneWorld scene;
    scene.levels->level.WeaponCrateSpawnPositions = {{"laser", glm::vec3(1.0f, 0.0f, 0.0f)},
                                                     {"rifle", glm::vec3(2.0f, 0.0f, 0.0f)}};
    scene.levels->level.MedkitSpawnPositions = {glm::vec3(3.0f, 0.0f, 0.0f)};
    const engine::testing::LogCapture logs;
    scene.spawner->Initialize();
    scene.Frames(5);
    EXPECT_TRUE(scene.spawner->InitialCratesSpawned());
    ASSERT_EQ(scene.spawner->SpawnedCrates().size(), 2u);
    EXPECT_EQ(scene.spawner->SpawnedCrates()[0]->Position(), glm::vec3(2.0f, 0.0f, 0.0f));
    EXPECT_EQ(scene.spawner->SpawnedCrates()[1]->CrateType(), CrateType::Medkit);
    Tests::ExpectErrors(logs, {NO_REFERENCE});
}

// A dropped weapon whose crate cannot be made is logged and leaves nothing behind.
TEST(TemplateCrateFactoryTest, ADroppedWeaponWhoseCrateCannotBeMadeDropsNothing) {
    CrateSceneWorld scene;
    scene.spawner->Initialize();
    scene.Frames(2);
    const auto collector = scene.SpawnCollector(glm::vec3(0.0f));
    Services::Weapons::Data::WeaponInfo laser = scene.weapons->weapons["rifle"];
    laser.Id = "laser";
    Characters::Crates::DroppedWeaponEvent dropped;
    dropped.weaponData = std::make_shared<Services::Weapons::Data::WeaponData>(laser);
    dropped.playerCollector = engine::TransformRef(&collector.root->GetTransform());
    const engine::testing::LogCapture logs;
    scene.characters.bus->Send(dropped);
    scene.Seconds(1.2);
    EXPECT_EQ(scene.CrateObjects(), 0u);
    EXPECT_TRUE(scene.spawner->SpawnedCrates().empty());
    Tests::ExpectErrors(logs, {NO_REFERENCE});
}

}  // namespace
}  // namespace GRVN::Game::Crates
