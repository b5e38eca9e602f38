#pragma once

#include <utility>
#include <vector>

#include "Game/Scene/ICamerasProvider.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/render/Camera.h"

namespace GRVN::Tests {

// A cameras provider whose main camera is the one it was given (or none, for an empty handle),
// without virtual cameras.
class FixedCamerasProvider final : public Game::Scene::ICamerasProvider {
public:
    explicit FixedCamerasProvider(engine::Ref<engine::render::Camera> camera) : m_camera(std::move(camera)) {}

    engine::Ref<engine::render::Camera> MainCamera() const override { return m_camera; }
    VirtualCameraRef CharacterCamera() const override { return {}; }
    VirtualCameraRef QuorvelCharacterCamera() const override { return {}; }
    VirtualCameraRef StormglintCharacterCamera() const override { return {}; }
    VirtualCameraRef VehicleCamera() const override { return {}; }
    VirtualCameraRef DeathCharacterCamera() const override { return {}; }
    const std::vector<VirtualCameraRef>& AllCharacterCameras() const override { return m_noCameras; }

private:
    engine::Ref<engine::render::Camera> m_camera;
    std::vector<VirtualCameraRef> m_noCameras;
};

}  // namespace GRVN::Tests
