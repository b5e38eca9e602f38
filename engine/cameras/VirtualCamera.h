#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>

#include "engine/cameras/CameraPose.h"
#include "engine/cameras/VirtualCameraSystem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/TransformRef.h"
#include "engine/di/Injectable.h"

namespace engine::cameras {

// A camera placement that a CameraBrain can take: it follows one transform at an offset and
// turns to look at another. While enabled and active, and once it has its system (Construct,
// injected before Awake when it comes through the container), it takes part in the choice of
// the live camera (see VirtualCameraSystem) and its pose is worked out at FramePhase::Cameras,
// live or not, so that a camera becoming live is already where it belongs.
//
// The pose is written to the camera's own object, which is how it is read:
// - with a follow target, the position is the target's position plus FollowOffset (in world
//   axes), reached with FollowDamping; without one the object keeps the position it has;
// - with a look-at target, the rotation faces the target's position from that position; without
//   one the object keeps its rotation.
// A target whose object is destroyed counts as none, so the camera holds its last pose.
class VirtualCamera : public di::Injectable<VirtualCamera, Behaviour> {
public:
    ~VirtualCamera() override;

    void Construct(std::shared_ptr<VirtualCameraSystem> system);

    // Higher wins; negative values take part like any other. A change of value counts as a
    // fresh activation for the tie between equal priorities; setting the same value does not.
    int32_t Priority() const { return m_priority; }
    void SetPriority(int32_t priority);

    const TransformRef& Follow() const { return m_follow; }
    void SetFollow(TransformRef target) { m_follow = std::move(target); }
    const TransformRef& LookAt() const { return m_lookAt; }
    void SetLookAt(TransformRef target) { m_lookAt = std::move(target); }

    const glm::vec3& FollowOffset() const { return m_followOffset; }
    void SetFollowOffset(const glm::vec3& offset) { m_followOffset = offset; }
    // Seconds in which the remaining gap to the followed point shrinks by a factor e; 0 keeps
    // the camera rigidly on it. The first pose after the camera is enabled is taken at once.
    float FollowDamping() const { return m_followDamping; }
    void SetFollowDamping(float seconds) { m_followDamping = seconds < 0.0f ? 0.0f : seconds; }

    // Vertical, in degrees; the brain gives it to its camera.
    float FieldOfView() const { return m_fieldOfView; }
    void SetFieldOfView(float degrees) { m_fieldOfView = degrees; }

    // The pose of the last camera pass (the object's pose before the first one).
    CameraPose State() const;
    // Grows with every enable and every change of priority, over all virtual cameras of the
    // system; the larger one wins a tie.
    uint64_t ActivationStamp() const { return m_activationStamp; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class VirtualCameraSystem;

    // The camera pass: moves the object by `deltaTime` seconds toward its targets.
    void UpdatePose(float deltaTime);
    void Join();
    void Leave();

    std::weak_ptr<VirtualCameraSystem> m_system;
    bool m_inSystem = false;
    bool m_hasPose = false;
    int32_t m_priority = 10;
    uint64_t m_activationStamp = 0;
    TransformRef m_follow;
    TransformRef m_lookAt;
    glm::vec3 m_followOffset{0.0f};
    float m_followDamping = 0.0f;
    float m_fieldOfView = 60.0f;
};

}  // namespace engine::cameras
