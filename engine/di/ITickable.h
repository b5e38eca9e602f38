#pragma once

namespace engine::di {

// Tick runs every frame at FramePhase::Tick (after Update), in binding order, the project
// container's before the scenes'.
class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

}  // namespace engine::di
