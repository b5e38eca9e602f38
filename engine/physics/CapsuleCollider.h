#pragma once

#include "engine/physics/Collider.h"

namespace engine::physics {

// A capsule along the object's y axis around `Center`: `Height` is the full length, caps
// included, and is read as at least two radii.
class CapsuleCollider : public Collider {
public:
    float Radius() const { return m_radius; }
    void SetRadius(float radius);
    float Height() const { return m_height; }
    void SetHeight(float height);
    ColliderShape Shape() const override;

private:
    float m_radius = 0.5f;
    float m_height = 2.0f;
};

}  // namespace engine::physics
