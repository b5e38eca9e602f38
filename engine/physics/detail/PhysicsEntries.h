#pragma once

// What the physics world keeps per collider, body, joint, query hit and contact pair. Private to
// engine/physics: no public header includes it.

#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/Collision.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace engine::physics {
class Collider;
class Joint;
class Rigidbody;
}  // namespace engine::physics

namespace engine::physics::detail {

// What a Bullet object's user index 2 names; its user index is the slot in that table.
constexpr int KIND_COLLIDER = 1;
constexpr int KIND_BODY = 2;
// Manifold points nearer than this count as touching for contact and trigger events.
constexpr float CONTACT_DISTANCE = 0.01f;
// Lets a hit at exactly the closest distance so far through, so ties go to the lower id.
constexpr float TIE_SLACK = 1.0f + 1e-6f;
constexpr float INSIDE_EPSILON = 1e-5f;
constexpr float MIN_MASS = 1e-4f;

struct ColliderEntry {
    Collider* collider = nullptr;
    Ref<Collider> ref;
    Ref<GameObject> object;
    Transform* transform = nullptr;
    int64_t id = 0;
    int32_t layer = 0;
    bool trigger = false;
    ColliderShapeType type = ColliderShapeType::Box;
    // The scaled geometry, for the inside test.
    btVector3 halfExtents{0, 0, 0};
    float radius = 0.0f;
    float halfSegment = 0.0f;
    // From the collider's object's pose to the shape's (the scaled center).
    btTransform offset = btTransform::getIdentity();
    std::unique_ptr<btCollisionShape> shape;
    std::vector<btScalar> meshVertices;
    std::vector<int> meshIndices;
    std::unique_ptr<btTriangleIndexVertexArray> meshData;
    // Its own Bullet object when static, a trigger or a mesh; null while part of a body's shape.
    std::unique_ptr<btCollisionObject> own;
    int32_t body = -1;
    int32_t child = -1;
    uint64_t version = 0;
    bool live = false;
};

struct BodyEntry {
    Rigidbody* body = nullptr;
    Ref<Rigidbody> ref;
    Ref<GameObject> object;
    Transform* transform = nullptr;
    // Null for a body of one collider, which uses that collider's shape itself: Bullet sweeps
    // only convex shapes for continuous detection.
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> rigid;
    // From the object's pose to the Bullet body's.
    btTransform offset = btTransform::getIdentity();
    // Collider slots in the compound, in child order.
    std::vector<int32_t> parts;
    // Every collider slot that moves with the body (parts and triggers).
    std::vector<int32_t> attached;
    uint64_t version = 0;
    glm::vec3 lastPosition{0.0f};
    glm::vec3 kinematicVelocity{0.0f};
    glm::vec3 stepVelocity{0.0f};
    bool live = false;
};

struct JointEntry {
    Joint* joint = nullptr;
    // The bodies the constraint was made between, while it exists.
    int32_t bodyA = -1;
    int32_t bodyB = -1;
    std::unique_ptr<btPoint2PointConstraint> constraint;
    bool live = false;
};

struct Candidate {
    int32_t slot = -1;
    int64_t id = 0;
    float distance = 0.0f;
    // 0 for a sphere cast's start overlap, which wins over a swept hit of the same collider.
    int32_t rank = 1;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
};

inline bool Nearer(const Candidate& a, const Candidate& b) {
    if (a.distance != b.distance) {
        return a.distance < b.distance;
    }
    return a.id < b.id;
}

struct PairRecord {
    int64_t idA = 0;
    int64_t idB = 0;
    int32_t slotA = -1;
    int32_t slotB = -1;
    Ref<Collider> a;
    Ref<Collider> b;
    bool trigger = false;
    glm::vec3 velocityA{0.0f};
    glm::vec3 velocityB{0.0f};
    // Normals point from B towards A.
    std::array<ContactPoint, Collision::MAX_CONTACTS> contacts{};
    int32_t contactCount = 0;
};

// A collider with its own Bullet object, in the compact list the pre-query check walks.
struct SyncItem {
    const Transform* transform = nullptr;
    uint64_t version = 0;
    int32_t slot = -1;
};

enum class EventKind : int32_t { Enter = 0, Stay = 1, Exit = 2 };

struct PendingEvent {
    EventKind kind = EventKind::Enter;
    PairRecord pair;
};

inline std::pair<int64_t, int64_t> IdPair(int64_t a, int64_t b) {
    return a < b ? std::make_pair(a, b) : std::make_pair(b, a);
}

inline bool PairKeyLess(const PairRecord& x, const PairRecord& y) {
    return x.idA != y.idA ? x.idA < y.idA : x.idB < y.idB;
}

}  // namespace engine::physics::detail
