/*
 * Converts vectors, rotations and poses between glm and Bullet by copying their components.
 */
#pragma once

// Conversions between our math types and Bullet's. Private to engine/physics.

#include <btBulletDynamicsCommon.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"

namespace engine::physics::detail {

inline btVector3 ToBt(const glm::vec3& v) {
    return btVector3(v.x, v.y, v.z);
}

inline glm::vec3 ToGlm(const btVector3& v) {
    return glm::vec3(v.x(), v.y(), v.z());
}

inline btQuaternion ToBt(const glm::quat& q) {
    return btQuaternion(q.x, q.y, q.z, q.w);
}

// glm's constructor takes w first while Bullet's takes it last, so the order differs from the
// opposite conversion.
inline glm::quat ToGlm(const btQuaternion& q) {
    return glm::quat(q.w(), q.x(), q.y(), q.z());
}

// Scale is left out, since a btTransform pose is rotation and position; shapes must carry it
// themselves.
inline btTransform PoseOf(const Transform& transform) {
    return btTransform(ToBt(transform.Rotation()), ToBt(transform.Position()));
}

}  // namespace engine::physics::detail
