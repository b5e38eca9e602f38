/*
 * Checks how camera priorities and targets decide which virtual camera is live. Each test builds
 * its own CamerasSceneFixture, which has already initialised the provider, and initialises the
 * switcher itself. In the first test, input mode changes and death or return events alter
 * priorities, and a frame is stepped before the live camera is read. In the second, target events
 * sent over the bus reach the virtual cameras, and the main camera is then compared with its
 * follow target plus offset.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Game/Characters/Main/Events/MainCharacterDiedEvent.h"
#include "Game/Characters/Main/Events/MainCharacterRespawnedEvent.h"
#include "Game/Scene/CamerasTemplate.h"
#include "Game/Scene/Events/SetCameraFollowAndLookAtEvent.h"
#include "Game/Scene/PlayerCameraSwitcher.h"
#include "engine/render/RenderSystem.h"
#include "src/Game/Scene/CamerasSceneFixture.h"

namespace {

using GRVN::Game::Characters::InputHandler::InputControlMode;
using GRVN::Game::Characters::Main::Events::MainCharacterDiedEvent;
using GRVN::Game::Characters::Main::Events::MainCharacterRespawnedEvent;
using GRVN::Game::Scene::CamerasTemplate;
using GRVN::Game::Scene::Events::SetCameraFollowAndLookAtEvent;
using QModules::EventsManager::IEventBus;

constexpr int32_t DEATH_PRIORITY = 10000;

// Both refs are dereferenced, so neither may be empty, and the event points at the transforms of
// the objects themselves.
SetCameraFollowAndLookAtEvent Targets(const engine::Ref<engine::GameObject>& follow,
                                      const engine::Ref<engine::GameObject>& lookAt) {
    SetCameraFollowAndLookAtEvent event;
    event.followTransform = &follow->GetTransform();
    event.lookAtTransform = &lookAt->GetTransform();
    return event;
}
constexpr int32_t RESPAWNED_PRIORITY = -1;

// The live camera through a control-scheme switch and a death: the scheme's character camera at
// 100, the other at 0, the death camera raised to 10000 on the local player's death and lowered
// to -1 on its return (what the game controller does on these events, done here by listeners of
// the same events).
TEST(CamerasProviderTest, PrioritiesThroughASchemeSwitchAndADeath) {
    GRVN::Tests::CamerasSceneFixture scene;
    auto* provider = scene.provider.Get();
    // The listeners below capture this local by reference, so it has to exist for as long as
    // events are sent.
    auto death = provider->DeathCharacterCamera();
    const auto onDied = IEventBus::Callback<MainCharacterDiedEvent>(
        [&death](const MainCharacterDiedEvent&) { death->SetPriority(DEATH_PRIORITY); });
    const auto onRespawned = IEventBus::Callback<MainCharacterRespawnedEvent>(
        [&death](const MainCharacterRespawnedEvent&) { death->SetPriority(RESPAWNED_PRIORITY); });
    scene.bus->AddListener<MainCharacterDiedEvent>(onDied);
    scene.bus->AddListener<MainCharacterRespawnedEvent>(onRespawned);
    scene.switcher->Initialize();

    struct Step {
        const char* name;
        std::function<void()> act;
        int32_t quorvel;
        int32_t stormglint;
        int32_t death;
        const char* live;
    };
    // The steps build on each other and cannot be reordered. In "switch scheme while dead" Quorvel
    // rises to 100 and Stormglint falls to 0, yet 10000 still beats 100 and the death camera stays
    // live. "come back" drops death to -1, below both character cameras, so Quorvel at 100 wins.
    const std::vector<Step> steps = {
        {"start in the first scheme", [] {}, 100, 0, -1, CamerasTemplate::QUORVEL_CAMERA},
        {"switch scheme", [&] { scene.inputMode->SetMode(InputControlMode::Stormglint); }, 0, 100, -1,
         CamerasTemplate::STORMGLINT_CAMERA},
        {"die", [&] { scene.bus->Send(MainCharacterDiedEvent{}); }, 0, 100, 10000, CamerasTemplate::DEATH_CAMERA},
        {"switch scheme while dead", [&] { scene.inputMode->SetMode(InputControlMode::Quorvel); }, 100, 0, 10000,
         CamerasTemplate::DEATH_CAMERA},
        {"come back", [&] { scene.bus->Send(MainCharacterRespawnedEvent{}); }, 100, 0, -1,
         CamerasTemplate::QUORVEL_CAMERA},
        {"die again", [&] { scene.bus->Send(MainCharacterDiedEvent{}); }, 100, 0, 10000, CamerasTemplate::DEATH_CAMERA},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        // The live camera is read after a frame has run with the new priorities.
        scene.world.StepFrames(1);
        EXPECT_EQ(provider->QuorvelCharacterCamera()->Priority(), step.quorvel);
        EXPECT_EQ(provider->StormglintCharacterCamera()->Priority(), step.stormglint);
        EXPECT_EQ(death->Priority(), step.death);
        EXPECT_EQ(scene.LiveCamera(), step.live);
        EXPECT_EQ(provider->VehicleCamera()->Priority(), CamerasTemplate::VEHICLE_CAMERA_PRIORITY);
    }
    // The last scheme set was Quorvel, so the current character camera has to be that one, even
    // though the death camera is live.
    EXPECT_EQ(provider->CharacterCamera(), provider->QuorvelCharacterCamera());
    scene.switcher->Dispose();
}

// Every virtual camera, the vehicle and death cameras included, takes the targets of the
// latest event; the main camera is the scene's tagged one and follows the live camera.
TEST(CamerasProviderTest, RetargetsEveryVirtualCameraOnTheEvent) {
    GRVN::Tests::CamerasSceneFixture scene;
    scene.switcher->Initialize();
    auto player = scene.world.CreateGameObject("player");
    auto ragdoll = scene.world.CreateGameObject("ragdoll tracker");
    ragdoll->GetTransform().SetPosition({4.0f, 0.0f, 4.0f});
    auto* provider = scene.provider.Get();
    // A copy, so the two cameras pushed below do not end up in the provider's own list.
    std::vector<GRVN::Game::Scene::ICamerasProvider::VirtualCameraRef> all = provider->AllCharacterCameras();
    all.push_back(provider->VehicleCamera());
    all.push_back(provider->DeathCharacterCamera());
    ASSERT_EQ(all.size(), 4u);

    scene.bus->Send(Targets(player, player));
    // Follow and look-at differ here, so a camera that swapped them or kept the first event's
    // targets fails the loop.
    scene.bus->Send(Targets(ragdoll, player));
    for (const auto& camera : all) {
        SCOPED_TRACE(camera->GetGameObject().Name());
        EXPECT_EQ(camera->Follow().Get(), &ragdoll->GetTransform());
        EXPECT_EQ(camera->LookAt().Get(), &player->GetTransform());
    }

    scene.world.StepFrames(1);
    EXPECT_EQ(scene.rendering->MainCamera(), provider->MainCamera());
    // The follow target is never rotated, so the expected point is simply (4, 0, 4) plus the
    // offset.
    const glm::vec3 expected = ragdoll->GetTransform().Position() + provider->QuorvelCharacterCamera()->FollowOffset();
    EXPECT_NEAR(glm::distance(provider->MainCamera()->GetTransform().Position(), expected), 0.0f, 1e-4f);

    // After Dispose the provider no longer listens.
    provider->Dispose();
    // A provider still listening would move the follow target back to the player.
    scene.bus->Send(Targets(player, player));
    EXPECT_EQ(provider->DeathCharacterCamera()->Follow().Get(), &ragdoll->GetTransform());
    scene.switcher->Dispose();
}

}  // namespace
