/*
 * Keeps the lists of participating cameras and brains and runs both in one pass per frame. All
 * cameras move before the live one is handed to the brains, so a brain copies this frame's pose
 * and not the last one. The lists hold plain pointers, which is why components must leave before
 * they are destroyed.
 */
#include "engine/cameras/VirtualCameraSystem.h"

#include <algorithm>
#include <memory>

#include "engine/cameras/CameraBrain.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/Application.h"
#include "engine/core/Delegate.h"

namespace engine::cameras {

VirtualCameraSystem::VirtualCameraSystem(Application& application) : m_application(application) {
    m_application.AddPhaseCallback(FramePhase::Cameras, Delegate<>::From(this, &VirtualCameraSystem::UpdateCameras));
}

VirtualCameraSystem::~VirtualCameraSystem() {
    m_application.RemovePhaseCallback(FramePhase::Cameras, Delegate<>::From(this, &VirtualCameraSystem::UpdateCameras));
    for (VirtualCamera* camera : m_cameras) {
        // Once the system is gone, a component's own Leave finds nothing to lock; a mark left set
        // would make Add of a later system return early.
        camera->m_inSystem = false;
    }
    for (CameraBrain* brain : m_brains) {
        brain->m_inSystem = false;
    }
}

void VirtualCameraSystem::UpdateCameras() {
    const Time& time = m_application.GetTime();
    // Read once so that damping and blends share one step; an extra call within the same frame
    // advances both by that step again.
    const float deltaTime = m_ignoreTimeScale ? time.UnscaledDeltaTime() : time.DeltaTime();
    // The pass calls no game code, so the lists cannot change under it.
    for (VirtualCamera* camera : m_cameras) {
        camera->UpdatePose(deltaTime);
    }
    VirtualCamera* live = FindLive();
    for (CameraBrain* brain : m_brains) {
        brain->Apply(live, deltaTime);
    }
}

Ref<VirtualCamera> VirtualCameraSystem::LiveCamera() const {
    VirtualCamera* live = FindLive();
    if (!live) {
        return {};
    }
    return live->GetRefAs<VirtualCamera>();
}

// One scan in which a later entry wins only by being strictly better: with priority and stamp
// 10/3, 10/5 and 5/9, the second is live, as the stamp counts only between equal priorities. An
// empty list gives null.
VirtualCamera* VirtualCameraSystem::FindLive() const {
    VirtualCamera* live = nullptr;
    for (VirtualCamera* camera : m_cameras) {
        if (!live || camera->m_priority > live->m_priority ||
            (camera->m_priority == live->m_priority && camera->m_activationStamp > live->m_activationStamp)) {
            live = camera;
        }
    }
    return live;
}

void VirtualCameraSystem::Add(VirtualCamera& camera) {
    // A second entry would move the camera twice per pass, and returning before NextStamp keeps a
    // repeated Add from winning ties.
    if (camera.m_inSystem) {
        return;
    }
    camera.m_inSystem = true;
    camera.m_activationStamp = NextStamp();
    m_cameras.push_back(&camera);
}

void VirtualCameraSystem::Remove(VirtualCamera& camera) {
    const auto found = std::find(m_cameras.begin(), m_cameras.end(), &camera);
    if (found != m_cameras.end()) {
        m_cameras.erase(found);
    }
    camera.m_inSystem = false;
}

void VirtualCameraSystem::Add(CameraBrain& brain) {
    if (brain.m_inSystem) {
        return;
    }
    brain.m_inSystem = true;
    m_brains.push_back(&brain);
}

void VirtualCameraSystem::Remove(CameraBrain& brain) {
    const auto found = std::find(m_brains.begin(), m_brains.end(), &brain);
    if (found != m_brains.end()) {
        m_brains.erase(found);
    }
    brain.m_inSystem = false;
}

}  // namespace engine::cameras
