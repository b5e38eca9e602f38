#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "Game/Scene/CamerasTemplate.h"
#include "Game/Scene/PlayerCameraSwitcher.h"
#include "src/Game/Scene/CamerasSceneFixture.h"

namespace {

using GRVN::Game::Characters::InputHandler::InputControlMode;
using GRVN::Game::Scene::CamerasTemplate;
using GRVN::Game::Scene::PlayerCameraSwitcher;

TEST(PlayerCameraSwitcherTest, InitializeTakesTheCurrentSchemeAndDisposeStopsFollowingIt) {
    GRVN::Tests::CamerasSceneFixture scene;
    scene.inputMode->SetMode(InputControlMode::Stormglint);
    scene.switcher->Initialize();
    scene.switcher->Initialize();
    EXPECT_EQ(scene.LiveCamera(), CamerasTemplate::STORMGLINT_CAMERA);
    EXPECT_EQ(scene.provider->CharacterCamera(), scene.provider->StormglintCharacterCamera());

    scene.switcher->Dispose();
    scene.inputMode->SetMode(InputControlMode::Quorvel);
    EXPECT_EQ(scene.LiveCamera(), CamerasTemplate::STORMGLINT_CAMERA);
}

// The camera chosen by index from the in-memory store: only an int that is a new, valid index
// of the character cameras is taken.
TEST(PlayerCameraSwitcherTest, StoredCameraIndexIsRangeChecked) {
    struct Case {
        const char* name;
        std::any stored;
        int32_t index;
        const char* live;
    };
    const std::vector<Case> cases = {
        {"nothing stored", std::any(), 0, CamerasTemplate::QUORVEL_CAMERA},
        {"the second camera", std::any(int32_t{1}), 1, CamerasTemplate::STORMGLINT_CAMERA},
        {"past the end", std::any(int32_t{2}), 0, CamerasTemplate::QUORVEL_CAMERA},
        {"negative", std::any(int32_t{-1}), 0, CamerasTemplate::QUORVEL_CAMERA},
        {"not an int", std::any(std::string("1")), 0, CamerasTemplate::QUORVEL_CAMERA},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GRVN::Tests::CamerasSceneFixture scene;
        scene.switcher->Initialize();
        scene.memory->SetData(PlayerCameraSwitcher::SELECTED_CAMERA_CONTROL_KEY, c.stored);
        scene.switcher->ApplySelectedCameraControl();
        EXPECT_EQ(scene.switcher->CurrentCameraIndex(), c.index);
        EXPECT_EQ(scene.LiveCamera(), c.live);
        scene.switcher->Dispose();
    }
}

TEST(PlayerCameraSwitcherTest, StoredIndexEqualToTheLastOneTakenChangesNothing) {
    GRVN::Tests::CamerasSceneFixture scene;
    scene.inputMode->SetMode(InputControlMode::Stormglint);
    scene.switcher->Initialize();
    // Index 0 is the switcher's starting index, so it is not taken although the scheme's
    // camera is the other one.
    scene.memory->SetData(PlayerCameraSwitcher::SELECTED_CAMERA_CONTROL_KEY, int32_t{0});
    scene.switcher->ApplySelectedCameraControl();
    EXPECT_EQ(scene.LiveCamera(), CamerasTemplate::STORMGLINT_CAMERA);
    scene.switcher->Dispose();
}

}  // namespace
