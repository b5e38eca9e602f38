#pragma once

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"

namespace engine::render {

// A perspective camera looking along its object's forward (+z).
class Camera : public Behaviour {
public:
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

private:
    float m_fieldOfView = 60.0f;
    float m_near = 0.3f;
    float m_far = 1000.0f;
    float m_aspect = 16.0f / 9.0f;
};

}  // namespace engine::render
