#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace engine::physics {

class Collider;
class Rigidbody;

struct ContactPoint {
    glm::vec3 point{0.0f};
    // From the other collider towards the receiver.
    glm::vec3 normal{0.0f};
    // Negative while the colliders overlap.
    float separation = 0.0f;
};

// One contact pair as seen by one of its two sides (the receiver). "Other" is the far side.
struct Collision {
    static constexpr int32_t MAX_CONTACTS = 4;

    Ref<Collider> thisCollider;
    Ref<Collider> collider;
    // The other collider's body, empty when it is static.
    Ref<Rigidbody> rigidbody;
    // The other collider's body's object, or its own object when static.
    Ref<GameObject> gameObject;
    // The other side's velocity minus the receiver's, both from before the step.
    glm::vec3 relativeVelocity{0.0f};
    std::array<ContactPoint, MAX_CONTACTS> contacts{};
    // Zero on exit.
    int32_t contactCount = 0;
};

}  // namespace engine::physics
