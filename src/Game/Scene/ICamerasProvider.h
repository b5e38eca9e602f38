#pragma once

#include "engine/core/Ref.h"

namespace engine::render {
class Camera;
}

namespace GRVN::Game::Scene {

// The game scene's cameras.
class ICamerasProvider {
public:
    virtual ~ICamerasProvider() = default;

    // The camera through which the match is seen; set for the whole life of a game scene.
    virtual engine::Ref<engine::render::Camera> MainCamera() const = 0;
};

}  // namespace GRVN::Game::Scene
