/*
 * Returns the one camera given at construction from every call to MainCamera, so a test decides
 * which camera the code under test looks through.
 */
#pragma once

#include <utility>

#include "Game/Scene/ICamerasProvider.h"
#include "engine/render/Camera.h"

namespace GRVN::Tests::Projectiles {

class FakeCamerasProvider : public Game::Scene::ICamerasProvider {
public:
    explicit FakeCamerasProvider(engine::Ref<engine::render::Camera> camera) : m_camera(std::move(camera)) {}

    engine::Ref<engine::render::Camera> MainCamera() const override { return m_camera; }

private:
    engine::Ref<engine::render::Camera> m_camera;
};

}  // namespace GRVN::Tests::Projectiles
