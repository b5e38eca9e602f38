/*
 * Loads looks by id through the loader and the asset service, then checks the pools, the log and
 * the number of kept references. The fixture gives the loader the world's pool factory, two scene
 * parents and the look table from the catalog. Loading is asynchronous, so frames are stepped
 * until the task completes, and only then is its result read. Disposal goes from the loader to the
 * asset service that keeps its references. The last test lets a child container build the loader
 * from bindings instead.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "FakeGameSceneProviders.h"
#include "Game/Characters/Attacks/Projectiles/ProjectilesViewLoader.h"
#include "ProjectileTestWorld.h"
#include "Services/Assets/AssetReferenceService.h"
#include "Utils/Settings/AssetReferenceTable.h"
#include "engine/assets/Addressables.h"
#include "engine/json/JsonText.h"
#include "engine/json/Value.h"
#include "src/Support/LogLines.h"

namespace {

using engine::Ref;
using GRVN::Game::Characters::Attacks::Projectiles::ProjectileLooks;
using GRVN::Game::Characters::Attacks::Projectiles::ProjectilesViewLoader;
using GRVN::Game::Characters::Attacks::Projectiles::ProjectileViewSettings;

class ProjectilesViewLoaderTest : public ::testing::Test, public GRVN::Tests::Projectiles::ProjectileTestWorld {
protected:
    ProjectilesViewLoaderTest() {
        // The parents are set before anything is loaded, so the pools of the first load already
        // find them.
        providers->Set(&projectiles->GetTransform(), &effects->GetTransform());
        auto table = std::static_pointer_cast<GRVN::Utils::AssetReferenceTable>(
            catalog->Find(ProjectileLooks::LOOK_TABLE_ID)->load());
        loader = std::make_shared<ProjectilesViewLoader>(assets, factory, providers, table,
                                                         std::string(ProjectileLooks::LOOK_TABLE_ID));
        loader->Initialize();
    }
    ~ProjectilesViewLoaderTest() override {
        // The loader goes first, while the service that keeps its references is still usable. One
        // test has disposed the loader itself by now, so a second Dispose must do no harm.
        loader->Dispose();
        assets->Dispose();
    }

    std::shared_ptr<ProjectileViewSettings> Load(const std::string& id, int32_t defaultPoolSize = 2,
                                                 int32_t maxPoolSize = 8) {
        engine::Task<std::shared_ptr<ProjectileViewSettings>> load = loader->Load(id, defaultPoolSize, maxPoolSize);
        // The limit of 100 frames turns a load that never completes into a failed check instead of
        // an endless loop.
        for (int32_t frame = 0; frame < 100 && !load.IsCompleted(); ++frame) {
            Frame();
        }
        EXPECT_TRUE(load.IsCompletedSuccessfully()) << id;
        // The result is read only from a task that succeeded. Null can thus mean a failed load,
        // which also fails the check above, or an unknown id, whose task succeeds with no
        // settings.
        return load.IsCompletedSuccessfully() ? load.Result() : nullptr;
    }

    std::shared_ptr<engine::assets::Addressables> addressables =
        std::make_shared<engine::assets::Addressables>(catalog, world.App().GetScheduler().MainThread());
    std::shared_ptr<GRVN::Services::Assets::AssetReferenceService> assets =
        std::make_shared<GRVN::Services::Assets::AssetReferenceService>(addressables);
    // Two separate parents, so the parent of a pooled object tells whether it was set up as a
    // projectile or as an effect.
    Ref<engine::GameObject> projectiles = world.CreateGameObject("Projectiles");
    Ref<engine::GameObject> effects = world.CreateGameObject("Effects");
    Ref<GRVN::Tests::Projectiles::FakeGameSceneProviders> providers =
        world.CreateGameObject("Providers")->AddComponent<GRVN::Tests::Projectiles::FakeGameSceneProviders>();
    std::shared_ptr<ProjectilesViewLoader> loader;
};

TEST_F(ProjectilesViewLoaderTest, AnUnknownIdIsLoggedAndLoadsNothing) {
    EXPECT_EQ(Load("laser"), nullptr);
    GRVN::Tests::ExpectErrors(world.Logs(), {"[ProjectilesViewFactory] Create: projectileViewSettingsId=laser not "
                                             "defined in GameScene/ProjectileViewSettingsTable"});
    // A look that was not found must leave no reference behind for disposal to release.
    EXPECT_TRUE(loader->LoadedAssetReferences().empty());
}

TEST_F(ProjectilesViewLoaderTest, ALookSetsUpItsPoolsUnderTheSceneParentsOnceAndIsReleasedAtDisposal) {
    const std::shared_ptr<ProjectileViewSettings> rocket = Load("rocket", 3, 8);
    ASSERT_NE(rocket, nullptr);
    EXPECT_EQ(*rocket, Look("rocket"));
    // The first load asked for a default size of 3, so three objects are made in advance and wait
    // unused.
    EXPECT_EQ(Pool(rocket->projectile).UnusedPooledObjects().size(), 3u);
    EXPECT_EQ(Pool(rocket->projectile).UnusedPooledObjects()[0]->GetTransform().Parent(), &projectiles->GetTransform());
    EXPECT_EQ(Pool(rocket->hitEffect).UnusedPooledObjects()[0]->GetTransform().Parent(), &effects->GetTransform());

    // Loaded again with other sizes: one reference kept, the first pools kept.
    Load("rocket", 5, 50);
    EXPECT_EQ(loader->LoadedAssetReferences().size(), 1u);
    EXPECT_EQ(Pool(rocket->projectile).UnusedPooledObjects().size(), 3u);
    EXPECT_EQ(assets->KeptReferenceCount(), 1u);

    loader->Dispose();
    EXPECT_TRUE(loader->LoadedAssetReferences().empty());
    EXPECT_EQ(assets->KeptReferenceCount(), 0u);
}

TEST_F(ProjectilesViewLoaderTest, EveryWeaponOfThePackagedConfigurationHasALookWhoseTemplatesExist) {
    // Reads the packaged configuration and not test data, so a weapon whose look is not registered
    // fails here. A file that cannot be opened leaves the text empty, which the assertions below
    // turn into a failure.
    std::ifstream file(std::filesystem::path(GRVN_CONTENT_DIR) / "Resources" / "Configs" / "GameConfig_A.json");
    std::stringstream text;
    text << file.rdbuf();
    const std::optional<engine::json::Value> config = engine::json::Parse(text.str());
    ASSERT_TRUE(config);
    const engine::json::Value* weapons = config->Find("weapons");
    ASSERT_NE(weapons, nullptr);
    // Without this, an empty weapons object would skip the loop and let the test pass with nothing
    // checked.
    ASSERT_FALSE(weapons->Members().empty());
    for (const engine::json::Member& weapon : weapons->Members()) {
        // Adds the weapon's name to each failure reported in this pass of the loop.
        SCOPED_TRACE(weapon.name);
        const engine::json::Value* lookId = weapon.value.Find("projectileViewSettings");
        ASSERT_TRUE(lookId && lookId->AsString());
        // Weapons may share a look. Loading it again is harmless, as the pools of the first load
        // are kept.
        const std::shared_ptr<ProjectileViewSettings> look = Load(*lookId->AsString());
        ASSERT_NE(look, nullptr);
        ASSERT_FALSE(look->projectile.empty());
        for (const std::string* name :
             {&look->projectile, &look->spawnedEffect, &look->mainEffect, &look->hitEffect, &look->bloodEffect}) {
            // The projectile is required, but an effect may be unnamed and then has no template or
            // pool to check.
            if (!name->empty()) {
                EXPECT_TRUE(world.App().Templates().Contains(*name)) << *name;
                EXPECT_FALSE(Pool(*name).UnusedPooledObjects().empty()) << *name;
            }
        }
        EXPECT_TRUE(Pool(look->projectile).UnusedPooledObjects()[0]->GetComponent<RangedProjectile>());
    }
    // Catches problems that were logged during the loads without making a task fail.
    EXPECT_TRUE(world.Logs().Lines(engine::LogLevel::Error).empty()) << ::testing::PrintToString(world.Logs().Lines());
}

}  // namespace

namespace {

TEST_F(ProjectilesViewLoaderTest, IsBoundAsTheGameSceneBindsItWithTheSceneLookTable) {
    // The child container takes the factory and the engine systems from the fixture's container
    // and adds the scene's own bindings.
    auto scene = engine::di::Container::Create(container);
    // FromComponentInHierarchy searches this scene and finds the fixture's Providers object, whose
    // parents are already set. The check of the projectile's parent below depends on that.
    scene->SetHierarchy(world.ActiveScene());
    scene->Bind<GRVN::Services::Assets::IAssetReferenceService>().FromInstance(assets);
    scene->BindInterfacesTo<GRVN::Tests::Projectiles::FakeGameSceneProviders>().FromComponentInHierarchy().AsSingle();
    auto table = std::static_pointer_cast<const GRVN::Utils::AssetReferenceTable>(
        catalog->Find(ProjectileLooks::LOOK_TABLE_ID)->load());
    // The table and its id are passed as explicit arguments, while the remaining dependencies come
    // from the bindings.
    scene->BindInterfacesTo<ProjectilesViewLoader>()
        .WithArguments(table, std::string(ProjectileLooks::LOOK_TABLE_ID))
        .AsSingle()
        .NonLazy();
    scene->CreateEagerSingletons();

    const auto bound = scene->Resolve<GRVN::Game::Characters::Attacks::Projectiles::IProjectilesViewLoader>();
    ASSERT_NE(bound, nullptr);
    engine::Task<std::shared_ptr<ProjectileViewSettings>> load = bound->Load("pellet", 1, 4);
    for (int32_t frame = 0; frame < 100 && !load.IsCompleted(); ++frame) {
        Frame();
    }
    ASSERT_TRUE(load.IsCompletedSuccessfully());
    ASSERT_NE(load.Result(), nullptr);
    EXPECT_EQ(Pool(load.Result()->projectile).UnusedPooledObjects()[0]->GetTransform().Parent(),
              &projectiles->GetTransform());
    // The loader is disposed through one of the interfaces it was bound to. The fixture's own
    // loader has loaded nothing in this test, so the count of zero speaks for the bound loader
    // alone.
    scene->Resolve<engine::di::IDisposable>()->Dispose();
    EXPECT_EQ(assets->KeptReferenceCount(), 0u);
}

}  // namespace
