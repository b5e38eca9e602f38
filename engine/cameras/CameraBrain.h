#pragma once

#include <memory>

#include "engine/cameras/CameraPose.h"
#include "engine/cameras/VirtualCameraSystem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/di/Injectable.h"

namespace engine::cameras {

class VirtualCamera;

// Sits on the object of a rendering camera (engine::render::Camera) and moves that object to
// the live virtual camera at FramePhase::Cameras, giving the camera its field of view too; see
// VirtualCameraSystem for which camera is live and which clock the blends use.
//
// The first live camera is taken at once. When the live camera changes, the brain blends from
// where it is toward the new one over DefaultBlend seconds, eased in and out; the new camera
// keeps moving during the blend, and so does the old one while it still exists and is enabled
// (after that the blend starts from its last pose). A change during a blend starts a new blend
// from the pose the brain had reached. With no live camera the brain leaves its object alone.
class CameraBrain : public di::Injectable<CameraBrain, Behaviour> {
public:
    static constexpr float DEFAULT_BLEND_SECONDS = 1.0f;

    ~CameraBrain() override;

    void Construct(std::shared_ptr<VirtualCameraSystem> system);

    // 0 or less cuts.
    float DefaultBlend() const { return m_blendSeconds; }
    void SetDefaultBlend(float seconds) { m_blendSeconds = seconds; }

    // The virtual camera the brain went to last (the one it blends toward); empty before the
    // first pass that had a live camera.
    Ref<VirtualCamera> ActiveCamera() const { return m_active; }
    bool IsBlending() const { return m_blending; }
    // The pose the brain gave its object at the last pass.
    const CameraPose& OutputPose() const { return m_output; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class VirtualCameraSystem;

    // The camera pass, after every virtual camera took its pose.
    void Apply(VirtualCamera* live, float deltaTime);
    void Write(const CameraPose& pose);
    void Join();
    void Leave();

    std::weak_ptr<VirtualCameraSystem> m_system;
    bool m_inSystem = false;
    float m_blendSeconds = DEFAULT_BLEND_SECONDS;
    Ref<VirtualCamera> m_active;
    // The camera blended away from, while it lasts, and the pose it had last.
    Ref<VirtualCamera> m_blendFrom;
    CameraPose m_blendFromPose;
    bool m_hasOutput = false;
    bool m_blending = false;
    float m_blendElapsed = 0.0f;
    CameraPose m_output;
};

}  // namespace engine::cameras
