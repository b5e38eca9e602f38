#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine::assets {
class Resources;
}

namespace engine::animation {

class AnimatorController;

// The animator controllers of the packaged resources, each read once and shared by every
// animator that uses it: a template instantiated many times (street characters, pooled bodies)
// reads and checks its controller's file only the first time. A path that does not load is
// logged once (see AnimatorController::Load) and gives null from then on. Main thread only.
class AnimatorControllerLibrary {
public:
    explicit AnimatorControllerLibrary(std::shared_ptr<const assets::Resources> resources);

    // The controller at `path` in the resources, or null.
    std::shared_ptr<const AnimatorController> Get(std::string_view path);

private:
    std::shared_ptr<const assets::Resources> m_resources;
    std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> m_controllers;
};

}  // namespace engine::animation
