#pragma once

#include <memory>
#include <vector>

#include "Game/Characters/InputHandler/InputControlModeService.h"
#include "Game/Scene/CamerasProvider.h"
#include "Game/Scene/CamerasTemplate.h"
#include "Game/Scene/PlayerCameraSwitcher.h"
#include "QModules/EventsManager/EventBus.h"
#include "Services/Persistency/Memory/MemoryPersistencyService.h"
#include "engine/cameras/CameraBrain.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/cameras/VirtualCameraSystem.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/World.h"

namespace GRVN::Tests {

// The cameras object of a game scene as the template builds it, its components given the
// engine's camera and render systems and the bus as the scene's container would, with the
// provider initialised and a camera switcher over it (initialised by the test).
struct CamerasSceneFixture {
    engine::testing::World world;
    std::shared_ptr<engine::cameras::VirtualCameraSystem> cameraSystem =
        std::make_shared<engine::cameras::VirtualCameraSystem>(world.App());
    std::shared_ptr<engine::render::RenderSystem> rendering =
        std::make_shared<engine::render::RenderSystem>(world.App());
    std::shared_ptr<QModules::EventsManager::EventBus> bus = std::make_shared<QModules::EventsManager::EventBus>();
    std::shared_ptr<Services::Persistency::Memory::MemoryPersistencyService> memory =
        std::make_shared<Services::Persistency::Memory::MemoryPersistencyService>();
    std::shared_ptr<Game::Characters::InputHandler::InputControlModeService> inputMode =
        std::make_shared<Game::Characters::InputHandler::InputControlModeService>();
    engine::Ref<engine::GameObject> root = world.CreateGameObject(Game::Scene::CamerasTemplate::NAME);
    engine::Ref<Game::Scene::CamerasProvider> provider = Game::Scene::CamerasTemplate::Build(*root);
    std::shared_ptr<Game::Scene::CamerasProvider> providerService = provider.Weak().lock();
    std::shared_ptr<Game::Scene::PlayerCameraSwitcher> switcher =
        std::make_shared<Game::Scene::PlayerCameraSwitcher>(memory, providerService, providerService, inputMode);

    CamerasSceneFixture() {
        std::vector<engine::Ref<engine::cameras::VirtualCamera>> cameras;
        root->GetComponentsInChildren(cameras, true);
        for (const auto& camera : cameras) {
            camera->Construct(cameraSystem);
        }
        root->GetComponentInChildren<engine::cameras::CameraBrain>(true)->Construct(cameraSystem);
        root->GetComponentInChildren<engine::render::Camera>(true)->Construct(rendering);
        provider->Construct(bus);
        provider->Initialize();
    }

    // The live virtual camera's object name; empty when none is live.
    std::string LiveCamera() const {
        engine::Ref<engine::cameras::VirtualCamera> live = cameraSystem->LiveCamera();
        return live ? live->GetGameObject().Name() : std::string();
    }
};

}  // namespace GRVN::Tests
