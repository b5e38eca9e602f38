#pragma once

namespace engine::di {

// LateTick runs every frame at FramePhase::LateTick (after LateUpdate), in binding order,
// the project container's before the scenes'.
class ILateTickable {
public:
    virtual ~ILateTickable() = default;
    virtual void LateTick() = 0;
};

}  // namespace engine::di
