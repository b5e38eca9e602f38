/*
 * Runs the factory's Create on three template references that cannot give a guard and checks the
 * result, the last logged error and the Guards node passed in. A table of cases drives one body,
 * which starts Create, steps the scene and reads the finished task. The cases share one scene
 * world, so an object left by one would be counted in the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/GameModes/ChasingMoney/Guards/TemplateBotGuardFactory.h"
#include "engine/testing/LogCapture.h"
#include "src/Game/GameModes/ChasingMoney/Guards/GuardSceneWorld.h"
#include "src/Support/LogLines.h"

namespace GRVN::Game::GameModes::ChasingMoney::Guards {
namespace {

// A missing reference yields nothing at once; a template that loads nothing, or makes no guard,
// is logged and hands back its reference for the caller to release, leaving no object behind.
TEST(TemplateBotGuardFactoryTest, MissingUnloadableAndGuardlessTemplatesAreLoggedAndYieldNoGuard) {
    Tests::GuardSceneWorld world;
    constexpr const char* NOT_A_GUARD = "Tests/NotAGuard";
    // This registration builds an object with no BotGuard on it, and the catalog entry below under
    // the same name lets the reference load, so the failure comes after loading.
    world.scene.world().App().Templates().Register(NOT_A_GUARD,
                                                   [](engine::GameObject& root) { root.SetName("NotAGuard"); });
    world.scene.characters.services->Catalog()->Register<engine::assets::ObjectTemplate>(NOT_A_GUARD, [] {
        return std::make_shared<engine::assets::ObjectTemplate>(engine::assets::ObjectTemplate{NOT_A_GUARD});
    });
    world.Carrier("Carrier_0", world.pathPoints[0]);
    struct Case {
        const char* name;
        GuardSkinsSettings skins;
        std::string message;
        bool referenceBack;
    };
    const std::vector<Case> cases = {
        {"no template reference", {}, TemplateBotGuardFactory::MISSING_REFERENCE_MESSAGE, false},
        {"a template that loads nothing",
         {engine::assets::AssetReference{"Characters/Nowhere"}},
         TemplateBotGuardFactory::NOT_LOADED_MESSAGE,
         true},
        {"a template without a guard",
         {engine::assets::AssetReference{NOT_A_GUARD}},
         "[GameInstaller] CreateBotGuard: the template Tests/NotAGuard has no BotGuard",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, so an error from an earlier case cannot stand in for a missing
        // one.
        const engine::testing::LogCapture logs;
        engine::Task<SpawnedGuard> task =
            world.MakeFactory(c.skins)->Create("Carrier_0", world.pathPoints[0], world.scene.sceneProviders->Guards());
        world.scene.Frame(3);
        // An ASSERT, since the lines below need the result of a finished task.
        ASSERT_TRUE(task.IsCompletedSuccessfully());
        EXPECT_FALSE(task.Result().guard);
        EXPECT_EQ(task.Result().assetReference.IsValid(), c.referenceBack);
        // The asset system may log the load's own failure first.
        const std::vector<std::string> errors = Tests::ErrorMessages(logs);
        // Calling back() on an empty vector is undefined, hence the check; with logging off no
        // error is expected.
        EXPECT_EQ(errors.empty() ? "" : errors.back(), GRVNLogger::LogsEnabled() ? c.message : "");
        EXPECT_EQ(world.scene.sceneProviders->Guards()->ChildCount(), 0u);
    }
}

}  // namespace
}  // namespace GRVN::Game::GameModes::ChasingMoney::Guards
