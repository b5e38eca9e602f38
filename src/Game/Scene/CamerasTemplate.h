#pragma once

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class TemplateRegistry;
}  // namespace engine

namespace GRVN::Game::Scene {

class CamerasProvider;

// The game scene's cameras object: on the given root a CamerasProvider, below it the main
// camera (tagged as the main one, with the brain that moves it) and the virtual cameras: one
// character camera per control scheme, the vehicle camera and the death camera. The components
// take their engine services and the bus when the scene's container injects them.
class CamerasTemplate {
public:
    static constexpr const char* NAME = "Cameras";
    static constexpr const char* MAIN_CAMERA = "Main Camera";
    static constexpr const char* QUORVEL_CAMERA = "CM Quorvel";
    static constexpr const char* STORMGLINT_CAMERA = "CM Stormglint";
    static constexpr const char* VEHICLE_CAMERA = "CM Vehicle";
    static constexpr const char* DEATH_CAMERA = "CM Death";
    // The vehicle camera's priority, below every character camera: nothing raises it yet.
    static constexpr int32_t VEHICLE_CAMERA_PRIORITY = -10;
    // The death camera waits below the character cameras until the local player dies.
    static constexpr int32_t DEATH_CAMERA_PRIORITY = -1;

    // Builds on `root` (which becomes the cameras object) and returns its provider.
    static engine::Ref<CamerasProvider> Build(engine::GameObject& root);
    static void Register(engine::TemplateRegistry& templates);
};

}  // namespace GRVN::Game::Scene
