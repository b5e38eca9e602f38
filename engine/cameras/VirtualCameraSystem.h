#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class Application;
}

namespace engine::cameras {

class CameraBrain;
class VirtualCamera;

// Runs the virtual cameras and the brains once a frame at FramePhase::Cameras, after the late
// ticks and before rendering: first every enabled virtual camera takes its pose, then every
// enabled brain moves its camera to the live one (blending when the live one changed).
//
// The live camera is the enabled, active virtual camera of the highest priority; among equal
// priorities the one enabled or re-prioritised last (the larger ActivationStamp). There is
// none while no virtual camera is enabled.
//
// The clock: damping and blends advance by the scaled frame time (Time::DeltaTime), so they
// stand still at time scale 0; with SetIgnoreTimeScale(true) they advance by the unscaled frame
// time instead. Main thread only. When the system goes before its components, they stay out
// of every pass from then on.
class VirtualCameraSystem {
public:
    explicit VirtualCameraSystem(Application& application);
    ~VirtualCameraSystem();
    VirtualCameraSystem(const VirtualCameraSystem&) = delete;
    VirtualCameraSystem& operator=(const VirtualCameraSystem&) = delete;

    // The camera phase runs this; tests and tools may run it at other times too.
    void UpdateCameras();

    Ref<VirtualCamera> LiveCamera() const;

    bool IgnoreTimeScale() const { return m_ignoreTimeScale; }
    void SetIgnoreTimeScale(bool ignore) { m_ignoreTimeScale = ignore; }

    std::size_t CameraCount() const { return m_cameras.size(); }
    std::size_t BrainCount() const { return m_brains.size(); }

private:
    friend class CameraBrain;
    friend class VirtualCamera;

    uint64_t NextStamp() { return ++m_lastStamp; }
    VirtualCamera* FindLive() const;

    // Adding twice or removing what is not in the list does nothing.
    void Add(VirtualCamera& camera);
    void Remove(VirtualCamera& camera);
    void Add(CameraBrain& brain);
    void Remove(CameraBrain& brain);

    Application& m_application;
    // Components remove themselves on disable, and the system clears their marks when it goes,
    // so no entry outlives its component.
    std::vector<VirtualCamera*> m_cameras;
    std::vector<CameraBrain*> m_brains;
    uint64_t m_lastStamp = 0;
    bool m_ignoreTimeScale = false;
};

}  // namespace engine::cameras
