/*
 * Moves the brain's object to the live virtual camera, at once or through a timed blend. Only a
 * brain in the system's list gets the pass, so Construct and the enable hooks keep that
 * membership. Apply settles whether the camera changed before it works out a pose, and the output
 * Write stores is where an interrupted blend starts again.
 */
#include "engine/cameras/CameraBrain.h"

#include "engine/cameras/VirtualCamera.h"
#include "engine/cameras/VirtualCameraSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace engine::cameras {
namespace {

// The slope is zero at both ends, so motion starts and stops softly: 0.25 gives 0.0625 * 2.5 =
// 0.156, and 0.5 gives 0.5.
float EaseInOut(float t) {
    return t * t * (3.0f - 2.0f * t);
}

}  // namespace

CameraBrain::~CameraBrain() {
    Leave();
}

void CameraBrain::Construct(std::shared_ptr<VirtualCameraSystem> system) {
    // Must run while m_system still points to the old system; after the assignment the brain could
    // no longer leave that list.
    Leave();
    m_system = system;
    if (IsActiveAndEnabled()) {
        Join();
    }
}

void CameraBrain::OnEnable() {
    Join();
}

void CameraBrain::OnDisable() {
    Leave();
}

void CameraBrain::Join() {
    if (auto system = m_system.lock()) {
        system->Add(*this);
    }
}

void CameraBrain::Leave() {
    if (auto system = m_system.lock()) {
        system->Remove(*this);
    }
}

void CameraBrain::Apply(VirtualCamera* live, float deltaTime) {
    if (!live) {
        return;
    }
    if (live != m_active.Get()) {
        if (!m_hasOutput || m_blendSeconds <= 0.0f) {
            m_blending = false;
            m_blendFrom = {};
        } else {
            // Mid-blend, or from a camera already gone, the blend starts where the brain is.
            VirtualCamera* previous = m_blending ? nullptr : m_active.Get();
            m_blendFrom = previous ? m_active : Ref<VirtualCamera>();
            m_blendFromPose = previous ? previous->State() : m_output;
            m_blending = true;
            m_blendElapsed = 0.0f;
        }
        m_active = live->GetRefAs<VirtualCamera>();
    }
    CameraPose pose = live->State();
    if (m_blending) {
        if (const VirtualCamera* from = m_blendFrom.Get()) {
            m_blendFromPose = from->State();
        }
        m_blendElapsed += deltaTime;
        // Also ends a blend whose length was set to 0 meanwhile, so the division below never
        // divides by zero.
        if (m_blendElapsed >= m_blendSeconds) {
            m_blending = false;
            m_blendFrom = {};
        } else {
            pose = CameraPose::Lerp(m_blendFromPose, pose, EaseInOut(m_blendElapsed / m_blendSeconds));
        }
    }
    Write(pose);
    m_hasOutput = true;
}

void CameraBrain::Write(const CameraPose& pose) {
    m_output = pose;
    GetTransform().SetPositionAndRotation(pose.position, pose.rotation);
    if (auto camera = GetGameObject().GetComponent<render::Camera>()) {
        camera->SetFieldOfView(pose.fieldOfView);
    }
}

}  // namespace engine::cameras
