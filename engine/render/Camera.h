#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/di/Injectable.h"
#include "engine/render/RenderSystem.h"

namespace engine::render {

// A perspective camera looking along its object's forward (+z). While enabled and active, and
// once it has its render system (Construct, injected before Awake when it comes through the
// container), it takes part in the system's visibility pass.
class Camera : public di::Injectable<Camera, Behaviour> {
public:
    ~Camera() override;

    void Construct(std::shared_ptr<RenderSystem> renderSystem);

    float FieldOfView() const { return m_fieldOfView; }
    void SetFieldOfView(float degrees) { m_fieldOfView = degrees; }
    float NearClipPlane() const { return m_near; }
    float FarClipPlane() const { return m_far; }
    void SetClipPlanes(float nearPlane, float farPlane);
    // Width over height of the view.
    float Aspect() const { return m_aspect; }
    void SetAspect(float aspect) { m_aspect = aspect; }

    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix() const;
    // x and y from 0 to 1 across the view (bottom left is 0,0); z is the distance in front of
    // the camera along its forward, negative behind it.
    glm::vec3 WorldToViewportPoint(const glm::vec3& worldPoint) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderSystem;

    void Join();
    void Leave();

    std::weak_ptr<RenderSystem> m_system;
    bool m_inSystem = false;
    float m_fieldOfView = 60.0f;
    float m_near = 0.3f;
    float m_far = 1000.0f;
    float m_aspect = 16.0f / 9.0f;
};

}  // namespace engine::render
