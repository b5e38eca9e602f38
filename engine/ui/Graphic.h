#pragma once

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"

namespace engine::ui {

// Something a canvas draws in its object's rect. Only raycast targets catch pointers; the
// others let them through to what lies below.
class Graphic : public Behaviour {
public:
    // Red, green, blue, alpha, each 0..1.
    const glm::vec4& Color() const { return m_color; }
    void SetColor(const glm::vec4& color) { m_color = color; }
    bool RaycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool raycastTarget) { m_raycastTarget = raycastTarget; }

private:
    glm::vec4 m_color{1.0f};
    bool m_raycastTarget = true;
};

}  // namespace engine::ui
