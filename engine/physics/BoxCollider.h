#pragma once

#include <glm/glm.hpp>

#include "engine/physics/Collider.h"

namespace engine::physics {

// A box of `Size` (full lengths, before the object's scale) around `Center`.
class BoxCollider : public Collider {
public:
    const glm::vec3& Size() const { return m_size; }
    void SetSize(const glm::vec3& size);
    ColliderShape Shape() const override;

private:
    glm::vec3 m_size{1.0f};
};

}  // namespace engine::physics
