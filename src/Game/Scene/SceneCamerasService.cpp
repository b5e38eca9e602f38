/*
 * Answers camera queries and commands by passing them on to a scene component that may be
 * destroyed first. Each method asks the weak handle for the component anew and keeps the pointer
 * for that one call, so a component lost between two calls shows as null and never as a stale
 * pointer.
 */
#include "Game/Scene/SceneCamerasService.h"

#include "engine/cameras/VirtualCamera.h"
#include "engine/render/Camera.h"

namespace GRVN::Game::Scene {

engine::Ref<engine::render::Camera> SceneCamerasService::MainCamera() const {
    const auto* provider = m_provider.Get();
    return provider ? provider->MainCamera() : engine::Ref<engine::render::Camera>();
}

ICamerasProvider::VirtualCameraRef SceneCamerasService::CharacterCamera() const {
    const auto* provider = m_provider.Get();
    return provider ? provider->CharacterCamera() : VirtualCameraRef();
}

ICamerasProvider::VirtualCameraRef SceneCamerasService::QuorvelCharacterCamera() const {
    const auto* provider = m_provider.Get();
    return provider ? provider->QuorvelCharacterCamera() : VirtualCameraRef();
}

ICamerasProvider::VirtualCameraRef SceneCamerasService::StormglintCharacterCamera() const {
    const auto* provider = m_provider.Get();
    return provider ? provider->StormglintCharacterCamera() : VirtualCameraRef();
}

ICamerasProvider::VirtualCameraRef SceneCamerasService::VehicleCamera() const {
    const auto* provider = m_provider.Get();
    return provider ? provider->VehicleCamera() : VirtualCameraRef();
}

ICamerasProvider::VirtualCameraRef SceneCamerasService::DeathCharacterCamera() const {
    const auto* provider = m_provider.Get();
    return provider ? provider->DeathCharacterCamera() : VirtualCameraRef();
}

// The result is a reference, so the fallback has to be a member: a list made here would be gone
// before the caller read it. Nothing adds to m_none, so it stays empty.
const std::vector<ICamerasProvider::VirtualCameraRef>& SceneCamerasService::AllCharacterCameras() const {
    const auto* provider = m_provider.Get();
    return provider ? provider->AllCharacterCameras() : m_none;
}

// A camera set while the component is gone is dropped and not kept for later.
void SceneCamerasService::SetCharacterCamera(engine::Ref<engine::cameras::VirtualCamera> camera) {
    if (auto* provider = m_provider.Get()) {
        provider->SetCharacterCamera(std::move(camera));
    }
}

void SceneCamerasService::Initialize() {
    if (auto* provider = m_provider.Get()) {
        provider->Initialize();
    }
}

void SceneCamerasService::Dispose() {
    if (auto* provider = m_provider.Get()) {
        provider->Dispose();
    }
}

}  // namespace GRVN::Game::Scene
