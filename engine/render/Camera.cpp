#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"

namespace engine::render {

Camera::~Camera() {
    Leave();
}

void Camera::Construct(std::shared_ptr<RenderSystem> renderSystem) {
    Leave();
    m_system = renderSystem;
    if (IsActiveAndEnabled()) {
        Join();
    }
}

void Camera::OnEnable() {
    Join();
}

void Camera::OnDisable() {
    Leave();
}

void Camera::Join() {
    if (auto system = m_system.lock()) {
        system->Add(*this);
    }
}

void Camera::Leave() {
    if (auto system = m_system.lock()) {
        system->Remove(*this);
    }
}

void Camera::SetClipPlanes(float nearPlane, float farPlane) {
    m_near = nearPlane;
    m_far = farPlane;
}

glm::mat4 Camera::ViewMatrix() const {
    const Transform& transform = GetTransform();
    // The world's +x right, +y up, +z forward turns into the projection's view space (+x
    // right, +y up, looking down -z) by flipping z; a look-at from the eye would instead keep
    // the handedness and mirror the picture left to right.
    const glm::mat4 cameraToWorld =
        glm::translate(glm::mat4(1.0f), transform.Position()) * glm::mat4_cast(transform.Rotation());
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(cameraToWorld);
}

glm::mat4 Camera::ProjectionMatrix() const {
    return glm::perspective(glm::radians(m_fieldOfView), m_aspect, m_near, m_far);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& worldPoint) const {
    const glm::vec4 clip = ProjectionMatrix() * ViewMatrix() * glm::vec4(worldPoint, 1.0f);
    const float depth = glm::dot(worldPoint - GetTransform().Position(), GetTransform().Forward());
    if (clip.w == 0.0f) {
        return {0.5f, 0.5f, depth};
    }
    const glm::vec3 ndc = glm::vec3(clip) / clip.w;
    return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, depth};
}

}  // namespace engine::render
