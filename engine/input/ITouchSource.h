#pragma once

#include <cstdint>

namespace engine::input {

class TouchInput;

// Feeds touches: polled once per frame in the Input stage, before that frame's touches are
// settled. It reports through TouchInput's Press, Move and Release.
class ITouchSource {
public:
    virtual ~ITouchSource() = default;
    virtual void Poll(TouchInput& input, int64_t frame) = 0;
};

}  // namespace engine::input
