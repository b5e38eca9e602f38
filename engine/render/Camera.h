#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/di/Injectable.h"
#include "engine/di/Optional.h"
#include "engine/math/Ray.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderSystem.h"

namespace engine::render {

// A perspective camera looking along its object's forward (+z). While enabled and active, and
// once it has its render system (Construct, injected before Awake when it comes through the
// container), it takes part in the system's visibility pass.
//
// Screen points are those of platform::Screen: pixels from the lower-left corner. A camera
// given the screen (Construct) covers it: its pixel size is the screen's and its aspect the
// screen's width over height, read when asked. Without one it covers PixelSize(), which
// SetPixelSize sets together with the aspect.
class Camera : public di::Injectable<Camera, Behaviour> {
public:
    static constexpr float DEFAULT_PIXEL_WIDTH = 1920.0f;
    static constexpr float DEFAULT_PIXEL_HEIGHT = 1080.0f;

    ~Camera() override;

    void Construct(std::shared_ptr<RenderSystem> renderSystem, di::Optional<platform::Screen> screen = {});

    float FieldOfView() const { return m_fieldOfView; }
    void SetFieldOfView(float degrees) { m_fieldOfView = degrees; }
    float NearClipPlane() const { return m_near; }
    float FarClipPlane() const { return m_far; }
    void SetClipPlanes(float nearPlane, float farPlane);
    // Width over height of the view.
    float Aspect() const;
    // Without a screen only.
    void SetAspect(float aspect) { m_aspect = aspect; }
    glm::vec2 PixelSize() const;
    void SetPixelSize(const glm::vec2& size);

    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix() const;
    // x and y from 0 to 1 across the view (bottom left is 0,0); z is the distance in front of
    // the camera along its forward, negative behind it.
    glm::vec3 WorldToViewportPoint(const glm::vec3& worldPoint) const;
    // The same in screen points: x and y in pixels from the lower-left corner, z the distance
    // in front of the camera (negative behind it, where x and y mean nothing).
    glm::vec3 WorldToScreenPoint(const glm::vec3& worldPoint) const;
    // The ray from the near plane through the viewport point (0..1 across, bottom left 0,0),
    // or through the screen point, away from the camera; points off the view give rays
    // outside it.
    math::Ray ViewportPointToRay(const glm::vec2& viewportPoint) const;
    math::Ray ScreenPointToRay(const glm::vec2& screenPoint) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderSystem;

    void Join();
    void Leave();

    std::weak_ptr<RenderSystem> m_system;
    std::shared_ptr<const platform::Screen> m_screen;
    bool m_inSystem = false;
    float m_fieldOfView = 60.0f;
    float m_near = 0.3f;
    float m_far = 1000.0f;
    float m_aspect = DEFAULT_PIXEL_WIDTH / DEFAULT_PIXEL_HEIGHT;
    glm::vec2 m_pixelSize{DEFAULT_PIXEL_WIDTH, DEFAULT_PIXEL_HEIGHT};
};

}  // namespace engine::render
