#pragma once

#include <utility>

#include "Game/Scene/ICamerasProvider.h"
#include "engine/render/Camera.h"

namespace GRVN::Tests {

// A cameras provider whose main camera is the one it was given (or none, for an empty handle).
class FixedCamerasProvider final : public Game::Scene::ICamerasProvider {
public:
    explicit FixedCamerasProvider(engine::Ref<engine::render::Camera> camera) : m_camera(std::move(camera)) {}

    engine::Ref<engine::render::Camera> MainCamera() const override { return m_camera; }

private:
    engine::Ref<engine::render::Camera> m_camera;
};

}  // namespace GRVN::Tests
