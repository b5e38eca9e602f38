#pragma once

#include <functional>

namespace engine {

class Scene;

// Builds a scene's objects; registered by name in the build list. It runs with the scene
// already active when the load makes it so, and before the scene's objects wake.
using SceneBuilder = std::function<void(Scene&)>;

}  // namespace engine
