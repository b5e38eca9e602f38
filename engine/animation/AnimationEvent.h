#pragma once

#include <functional>
#include <string>

namespace engine::animation {

// A call at a time of a clip. With `callback` set, playback calls it; otherwise it calls the
// handlers registered under `functionName` on the playing Animation component.
struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    std::function<void()> callback;
};

}  // namespace engine::animation
