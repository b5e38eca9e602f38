/*
 * Checks how the civilian and police factories fail when a skin has no template or its template
 * loads nothing. Each case starts a creation inside a street scene, lets frames pass until the
 * task ends, then compares the empty character, the returned asset reference and the last logged
 * error. The scene is shared by the cases, while the log capture is new for each.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Game/Characters/NPC/Civilians/TemplateBotCivilianFactory.h"
#include "Game/Characters/NPC/Police/TemplateBotPoliceFactory.h"
#include "engine/core/Random.h"
#include "engine/testing/LogCapture.h"
#include "src/Game/Characters/NPC/StreetSceneWorld.h"
#include "src/Support/LogLines.h"

namespace GRVN::Game::Characters::NPC {
namespace {

using Civilians::CivilianSkinType;
using Police::PoliceSkinType;
using Spawner::SpawnedStreetCharacter;

// Has to stay unknown to the asset catalog; with a loadable template under this name the two
// unloadable cases would fail.
const engine::assets::AssetReference NOWHERE{"Characters/Nowhere"};

SpawnedStreetCharacter Made(Tests::StreetSceneWorld& scene, engine::Task<SpawnedStreetCharacter>& task) {
    // Creation is asynchronous and gets three frames to finish. A task that has not completed is
    // reported here and gives an empty character, so Result() is read only after success.
    scene.Frame(3);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    return task.IsCompletedSuccessfully() ? task.Result() : SpawnedStreetCharacter{};
}

// A skin with no template is logged with the skin's name and yields nothing; a template that
// loads nothing is logged with the chosen skin's name and hands back its reference to release.
TEST(StreetCharacterFactoriesTest, MissingAndUnloadableTemplatesAreLoggedWithTheSkinsName) {
    Tests::StreetSceneWorld scene;
    const std::weak_ptr<engine::di::Container> owner = scene.characters.container;
    auto random = std::make_shared<engine::Random>(1);
    struct Case {
        const char* name;
        // Wrapped in a function so that creation starts inside the loop, once that case's log
        // capture exists.
        std::function<engine::Task<SpawnedStreetCharacter>()> create;
        std::string message;
        bool referenceBack;
    };
    const Civilians::CivilianSkinsSettings noCivilians;
    // FemaleCoat is the sole entry, so the request for Unknown below can pick nothing else and the
    // logged name does not depend on the random seed.
    const Civilians::CivilianSkinsSettings unloadableCivilians{{{CivilianSkinType::FemaleCoat, NOWHERE}}};
    const Police::PoliceSkinsSettings noPolice;
    const Police::PoliceSkinsSettings unloadablePolice{{{PoliceSkinType::SWAT, NOWHERE}}, {}};
    const std::vector<Case> cases = {
        {"civilian skin without a template",
         [&] {
             return Civilians::TemplateBotCivilianFactory(owner, scene.characters.assets, noCivilians, random)
                 .Create(CivilianSkinType::MaleHoodie, glm::vec3(0.0f), {});
         },
         "[GameInstaller] CreateBotCivilian: no template reference for civilianSkinType: MaleHoodie", false},
        {"civilian template that loads nothing",
         [&] {
             return Civilians::TemplateBotCivilianFactory(owner, scene.characters.assets, unloadableCivilians, random)
                 .Create(CivilianSkinType::Unknown, glm::vec3(0.0f), {});
         },
         "[GameInstaller] CreateBotCivilian: task.Result is null for civilianSkinType: FemaleCoat", true},
        {"police level without a skin",
         [&] {
             // With no skin settings there is no skin to name, so the expected message carries the
             // police level.
             return Police::TemplateBotPoliceFactory(owner, scene.characters.assets, noPolice, random)
                 .Create(2, glm::vec3(0.0f), {});
         },
         "[GameInstaller] CreateBotPolice: no template reference for police level 2", false},
        {"police template that loads nothing",
         [&] {
             return Police::TemplateBotPoliceFactory(owner, scene.characters.assets, unloadablePolice, random)
                 .Create(1, glm::vec3(0.0f), {});
         },
         "[GameInstaller] CreateBotPolice: task.Result is null for policeSkinType: SWAT", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::testing::LogCapture logs;
        engine::Task<SpawnedStreetCharacter> task = c.create();
        const SpawnedStreetCharacter made = Made(scene, task);
        EXPECT_FALSE(made.character);
        EXPECT_EQ(made.assetReference.IsValid(), c.referenceBack);
        // The asset system may log the load's own failure first.
        const std::vector<std::string> errors = Tests::ErrorMessages(logs);
        // Only the last error is compared, as earlier ones may come from the load. With logging
        // off both sides are empty strings; with it on, a factory that logged nothing gives an
        // empty string and fails the case.
        EXPECT_EQ(errors.empty() ? "" : errors.back(), GRVNLogger::LogsEnabled() ? c.message : "");
    }
}

}  // namespace
}  // namespace GRVN::Game::Characters::NPC
