/*
 * Works out where a virtual camera stands and looks, and stores the result in its object's
 * transform, from which State reads it back. Joining needs both a system and the enabled state, so
 * Construct and OnEnable each try it, and whichever comes second succeeds.
 */
#include "engine/cameras/VirtualCamera.h"

#include <cmath>

#include "engine/cameras/VirtualCameraSystem.h"
#include "engine/core/Transform.h"
#include "engine/math/MathUtils.h"

namespace engine::cameras {

VirtualCamera::~VirtualCamera() {
    Leave();
}

void VirtualCamera::Construct(std::shared_ptr<VirtualCameraSystem> system) {
    Leave();
    m_system = system;
    if (IsActiveAndEnabled()) {
        Join();
    }
}

void VirtualCamera::SetPriority(int32_t priority) {
    if (priority == m_priority) {
        return;
    }
    m_priority = priority;
    if (auto system = m_system.lock()) {
        // While the camera is disabled this stamp is provisional: joining the system gives it a
        // newer one.
        m_activationStamp = system->NextStamp();
    }
}

CameraPose VirtualCamera::State() const {
    const Transform& transform = GetTransform();
    return {transform.Position(), transform.Rotation(), m_fieldOfView};
}

void VirtualCamera::OnEnable() {
    m_hasPose = false;
    Join();
}

void VirtualCamera::OnDisable() {
    Leave();
}

void VirtualCamera::Join() {
    if (auto system = m_system.lock()) {
        system->Add(*this);
    }
}

void VirtualCamera::Leave() {
    if (auto system = m_system.lock()) {
        system->Remove(*this);
    }
}

void VirtualCamera::UpdatePose(float deltaTime) {
    Transform& transform = GetTransform();
    glm::vec3 position = transform.Position();
    if (const Transform* follow = m_follow.Get()) {
        const glm::vec3 wanted = follow->Position() + m_followOffset;
        if (!m_hasPose || m_followDamping <= 0.0f) {
            position = wanted;
        } else {
            // The share depends on elapsed time, not on frame count: with damping 0.5, a step of
            // 0.5 s covers 1 - 1/e, about 63% of the gap, as do two steps of 0.25 s toward a
            // resting target.
            position += (wanted - position) * (1.0f - std::exp(-deltaTime / m_followDamping));
        }
    }
    glm::quat rotation = transform.Rotation();
    if (const Transform* lookAt = m_lookAt.Get()) {
        const glm::vec3 toTarget = lookAt->Position() - position;
        // Closer than about 1e-6 units there is no usable direction, so the rotation stays.
        if (glm::dot(toTarget, toTarget) > 1e-12f) {
            rotation = math::LookRotation(toTarget);
        }
    }
    // Set even without a follow target, so one assigned later is approached with damping instead
    // of a jump.
    m_hasPose = true;
    transform.SetPositionAndRotation(position, rotation);
}

}  // namespace engine::cameras
