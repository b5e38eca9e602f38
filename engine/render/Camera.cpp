/*
 * Keeps a camera registered with the render system while it is enabled, and converts points
 * between world, viewport and screen. Conversions go through the view and projection matrices,
 * which are rebuilt on each call from the transform and lens settings. Viewport points run from 0
 * to 1 across the picture; screen points are those scaled by the pixel size.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderSystem.h"

namespace engine::render {

Camera::~Camera() {
    Leave();
}

void Camera::Construct(std::shared_ptr<RenderSystem> renderSystem, di::Optional<platform::Screen> screen) {
    // Leaves the old system before the pointer is replaced, since afterwards it could no longer be
    // reached. A camera enabled before this call had no system to join, so it joins below.
    Leave();
    m_system = renderSystem;
    m_screen = std::move(screen);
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
    // Does nothing once the system is gone. It can run twice, from OnDisable and then the
    // destructor, so Remove has to accept a camera already removed.
    if (auto system = m_system.lock()) {
        system->Remove(*this);
    }
}

void Camera::SetClipPlanes(float nearPlane, float farPlane) {
    m_near = nearPlane;
    m_far = farPlane;
}

float Camera::Aspect() const {
    // The screen wins over the stored aspect: 1080 by 1920 gives 0.5625. A zero height falls back,
    // avoiding a division by zero.
    if (m_screen && m_screen->Height() > 0) {
        return static_cast<float>(m_screen->Width()) / static_cast<float>(m_screen->Height());
    }
    return m_aspect;
}

glm::vec2 Camera::PixelSize() const {
    return m_screen ? m_screen->Size() : m_pixelSize;
}

void Camera::SetPixelSize(const glm::vec2& size) {
    m_pixelSize = size;
    if (size.y > 0.0f) {
        m_aspect = size.x / size.y;
    }
}

glm::mat4 Camera::ViewMatrix() const {
    const Transform& transform = GetTransform();
    // The world's +x right, +y up, +z forward turns into the projection's view space (+x
    // right, +y up, looking down -z) by flipping z; a look-at from the eye would instead keep
    // the handedness and mirror the picture left to right.
    const glm::mat4 cameraToWorld =
        glm::translate(glm::mat4(1.0f), transform.Position()) * glm::mat4_cast(transform.Rotation());
    // For an unrotated camera at the origin, a point at z = 5 ahead lands at z = -5. The
    // transform's scale is left out.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(cameraToWorld);
}

glm::mat4 Camera::ProjectionMatrix() const {
    return glm::perspective(glm::radians(m_fieldOfView), Aspect(), m_near, m_far);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& worldPoint) const {
    const glm::vec4 clip = ProjectionMatrix() * ViewMatrix() * glm::vec4(worldPoint, 1.0f);
    const float depth = glm::dot(worldPoint - GetTransform().Position(), GetTransform().Forward());
    // A point in the camera's own plane cannot be divided by w, so it is placed at the centre.
    if (clip.w == 0.0f) {
        return {0.5f, 0.5f, depth};
    }
    const glm::vec3 ndc = glm::vec3(clip) / clip.w;
    // Maps -1..1 to 0..1, so 0 becomes 0.5. Behind the camera x and y come out mirrored; check for
    // a negative depth.
    return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, depth};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& worldPoint) const {
    const glm::vec3 viewport = WorldToViewportPoint(worldPoint);
    const glm::vec2 pixels = PixelSize();
    return {viewport.x * pixels.x, viewport.y * pixels.y, viewport.z};
}

math::Ray Camera::ViewportPointToRay(const glm::vec2& viewportPoint) const {
    const glm::mat4 clipToWorld = glm::inverse(ProjectionMatrix() * ViewMatrix());
    const glm::vec2 ndc = viewportPoint * 2.0f - 1.0f;
    const glm::vec4 nearPoint = clipToWorld * glm::vec4(ndc, -1.0f, 1.0f);
    const glm::vec4 farPoint = clipToWorld * glm::vec4(ndc, 1.0f, 1.0f);
    const glm::vec3 origin = glm::vec3(nearPoint) / nearPoint.w;
    // The direction passed on spans near to far plane and is not normalized here.
    return {origin, glm::vec3(farPoint) / farPoint.w - origin};
}

math::Ray Camera::ScreenPointToRay(const glm::vec2& screenPoint) const {
    const glm::vec2 pixels = PixelSize();
    // Without a usable size the ray goes through the centre instead of dividing by zero.
    if (pixels.x <= 0.0f || pixels.y <= 0.0f) {
        return ViewportPointToRay(glm::vec2(0.5f));
    }
    return ViewportPointToRay(screenPoint / pixels);
}

}  // namespace engine::render
