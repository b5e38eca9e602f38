#pragma once

#include <glm/glm.hpp>

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace engine::physics {

class Collider;

// One collider hit by a ray or a sphere cast. `gameObject` is the object of the collider's
// rigid body when it has one (a child collider reports its body's object), else the
// collider's own object.
struct RaycastHit {
    Ref<Collider> collider;
    Ref<GameObject> gameObject;
    glm::vec3 point{0.0f};
    // Unit length, pointing out of the collider's surface.
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
};

}  // namespace engine::physics
