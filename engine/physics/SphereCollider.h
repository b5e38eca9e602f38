#pragma once

#include "engine/physics/Collider.h"

namespace engine::physics {

// A sphere around `Center`; the object's largest scale axis scales the radius.
class SphereCollider : public Collider {
public:
    float Radius() const { return m_radius; }
    void SetRadius(float radius);
    ColliderShape Shape() const override;

private:
    float m_radius = 0.5f;
};

}  // namespace engine::physics
