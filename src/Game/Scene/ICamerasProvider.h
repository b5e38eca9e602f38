#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace engine::cameras {
class VirtualCamera;
}
namespace engine::render {
class Camera;
}

namespace GRVN::Game::Scene {

// The game scene's cameras: the camera the match is seen through and the virtual cameras that
// place it. Which virtual camera is live follows their priorities (engine::cameras); any of them
// may be empty in a scene that has none.
class ICamerasProvider {
public:
    using VirtualCameraRef = engine::Ref<engine::cameras::VirtualCamera>;

    virtual ~ICamerasProvider() = default;

    // The camera through which the match is seen; set for the whole life of a game scene.
    virtual engine::Ref<engine::render::Camera> MainCamera() const = 0;
    // The character camera of the current control scheme, as the camera switcher chose it.
    virtual VirtualCameraRef CharacterCamera() const = 0;
    virtual VirtualCameraRef QuorvelCharacterCamera() const = 0;
    virtual VirtualCameraRef StormglintCharacterCamera() const = 0;
    virtual VirtualCameraRef VehicleCamera() const = 0;
    virtual VirtualCameraRef DeathCharacterCamera() const = 0;
    // Every character camera, both schemes' included, in the scene's order.
    virtual const std::vector<VirtualCameraRef>& AllCharacterCameras() const = 0;
};

}  // namespace GRVN::Game::Scene
