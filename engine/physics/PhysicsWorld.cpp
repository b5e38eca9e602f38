#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/ComponentLifecycle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"

namespace engine::physics {
namespace {

// What a Bullet object's user index 2 names; its user index is the slot in that table.
constexpr int KIND_COLLIDER = 1;
constexpr int KIND_BODY = 2;
// Manifold points nearer than this count as touching for contact and trigger events.
constexpr float CONTACT_DISTANCE = 0.01f;
// Lets a hit at exactly the closest distance so far through, so ties go to the lower id.
constexpr float TIE_SLACK = 1.0f + 1e-6f;
constexpr float INSIDE_EPSILON = 1e-5f;
constexpr float MIN_MASS = 1e-4f;

btVector3 ToBt(const glm::vec3& v) {
    return btVector3(v.x, v.y, v.z);
}

glm::vec3 ToGlm(const btVector3& v) {
    return glm::vec3(v.x(), v.y(), v.z());
}

btQuaternion ToBt(const glm::quat& q) {
    return btQuaternion(q.x, q.y, q.z, q.w);
}

glm::quat ToGlm(const btQuaternion& q) {
    return glm::quat(q.w(), q.x(), q.y(), q.z());
}

btTransform PoseOf(const Transform& transform) {
    return btTransform(ToBt(transform.Rotation()), ToBt(transform.Position()));
}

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

bool Nearer(const Candidate& a, const Candidate& b) {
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

std::pair<int64_t, int64_t> IdPair(int64_t a, int64_t b) {
    return a < b ? std::make_pair(a, b) : std::make_pair(b, a);
}

bool PairKeyLess(const PairRecord& x, const PairRecord& y) {
    return x.idA != y.idA ? x.idA < y.idA : x.idB < y.idB;
}

}  // namespace

struct PhysicsWorld::Impl {
    class PairFilter : public btOverlapFilterCallback {
    public:
        explicit PairFilter(Impl& impl) : m_impl(impl) {}
        bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
            return m_impl.PairAllowed(*static_cast<const btCollisionObject*>(proxy0->m_clientObject),
                                      *static_cast<const btCollisionObject*>(proxy1->m_clientObject));
        }

    private:
        Impl& m_impl;
    };

    explicit Impl(PhysicsWorld& owner)
        : self(owner),
          dispatcher(&configuration),
          filter(*this),
          world(&dispatcher, &broadphase, &solver, &configuration),
          querySphere(1.0f) {
        world.getPairCache()->setOverlapFilterCallback(&filter);
        world.getSolverInfo().m_numIterations = 10;
        queryObject.setCollisionShape(&querySphere);
        layerMatrix.fill(0xFFFFFFFFu);
    }

    ~Impl() {
        for (auto& joint : joints) {
            if (joint.constraint) {
                world.removeConstraint(joint.constraint.get());
            }
        }
        for (auto& body : bodies) {
            if (body.live && body.rigid && body.rigid->isInWorld()) {
                world.removeRigidBody(body.rigid.get());
            }
        }
        for (auto& entry : colliders) {
            if (entry.live && entry.own) {
                world.removeCollisionObject(entry.own.get());
            }
        }
    }

    // --- filtering -------------------------------------------------------------------------

    struct Side {
        int32_t layer = 0;
        int32_t body = -1;
        bool detect = true;
        const btCollisionObject* object = nullptr;
    };

    Side SideOf(const btCollisionObject& object) const {
        Side side;
        side.object = &object;
        if (object.getUserIndex2() == KIND_BODY) {
            const BodyEntry& body = bodies[object.getUserIndex()];
            side.body = object.getUserIndex();
            side.layer = body.object ? body.object->Layer() : 0;
            side.detect = body.body->DetectCollisions();
        } else {
            const ColliderEntry& entry = colliders[object.getUserIndex()];
            side.layer = entry.layer;
            side.body = entry.body;
            side.detect = entry.body < 0 || bodies[entry.body].body->DetectCollisions();
        }
        return side;
    }

    template <typename Visit>
    void ForEachId(const btCollisionObject& object, Visit&& visit) const {
        if (object.getUserIndex2() == KIND_BODY) {
            for (int32_t slot : bodies[object.getUserIndex()].parts) {
                visit(colliders[slot].id);
            }
        } else {
            visit(colliders[object.getUserIndex()].id);
        }
    }

    bool PairAllowed(const btCollisionObject& a, const btCollisionObject& b) const {
        const Side sa = SideOf(a);
        const Side sb = SideOf(b);
        if (sa.body < 0 && sb.body < 0) {
            return false;
        }
        if (sa.body == sb.body || !sa.detect || !sb.detect) {
            return false;
        }
        if (!LayersCollide(sa.layer, sb.layer)) {
            return false;
        }
        if (!ignored.empty()) {
            bool ignoredPair = false;
            ForEachId(a, [&](int64_t ida) {
                ForEachId(b, [&](int64_t idb) { ignoredPair = ignoredPair || ignored.count(IdPair(ida, idb)) > 0; });
            });
            if (ignoredPair) {
                return false;
            }
        }
        return true;
    }

    bool LayersCollide(int32_t a, int32_t b) const {
        if (a < 0 || a >= LAYER_COUNT || b < 0 || b >= LAYER_COUNT) {
            return true;
        }
        return (layerMatrix[a] >> b) & 1u;
    }

    // --- slots -------------------------------------------------------------------------------

    int32_t NewColliderSlot() {
        for (std::size_t i = 0; i < colliders.size(); ++i) {
            if (!colliders[i].live) {
                colliders[i] = ColliderEntry{};
                return static_cast<int32_t>(i);
            }
        }
        colliders.emplace_back();
        return static_cast<int32_t>(colliders.size() - 1);
    }

    int32_t NewBodySlot() {
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            if (!bodies[i].live) {
                bodies[i] = BodyEntry{};
                return static_cast<int32_t>(i);
            }
        }
        bodies.emplace_back();
        return static_cast<int32_t>(bodies.size() - 1);
    }

    // The nearest body in this world on the collider's object or an ancestor.
    int32_t NearestBody(Collider& collider) const {
        for (Transform* node = &collider.GetTransform(); node; node = node->Parent()) {
            for (const auto& component : node->GetGameObject().Components()) {
                auto* body = dynamic_cast<Rigidbody*>(component.get());
                if (body && body->m_world == &self && !body->IsDestroyed()) {
                    return body->m_slot;
                }
            }
        }
        return -1;
    }

    // --- shapes ------------------------------------------------------------------------------

    void BuildShape(ColliderEntry& entry, const ColliderShape& shape, const glm::vec3& lossyScale) {
        const glm::vec3 scale = glm::abs(lossyScale);
        entry.type = shape.type;
        entry.offset = btTransform(btQuaternion::getIdentity(), ToBt(shape.center * lossyScale));
        switch (shape.type) {
            case ColliderShapeType::Box: {
                const glm::vec3 half = glm::max(glm::abs(shape.size) * scale * 0.5f, glm::vec3(MIN_MASS));
                entry.halfExtents = ToBt(half);
                entry.shape = std::make_unique<btBoxShape>(entry.halfExtents);
                break;
            }
            case ColliderShapeType::Sphere: {
                entry.radius = std::max(std::abs(shape.radius) * std::max({scale.x, scale.y, scale.z}), MIN_MASS);
                entry.shape = std::make_unique<btSphereShape>(entry.radius);
                break;
            }
            case ColliderShapeType::Capsule: {
                entry.radius = std::max(std::abs(shape.radius) * std::max(scale.x, scale.z), MIN_MASS);
                const float height = std::abs(shape.height) * scale.y;
                entry.halfSegment = std::max(0.0f, height * 0.5f - entry.radius);
                entry.shape = std::make_unique<btCapsuleShape>(entry.radius, entry.halfSegment * 2.0f);
                break;
            }
            case ColliderShapeType::Mesh: {
                entry.offset = btTransform::getIdentity();
                const std::vector<glm::vec3>& vertices = *shape.vertices;
                const std::vector<int32_t>& indices = *shape.indices;
                for (const glm::vec3& vertex : vertices) {
                    const glm::vec3 scaled = (vertex + shape.center) * lossyScale;
                    entry.meshVertices.insert(entry.meshVertices.end(), {scaled.x, scaled.y, scaled.z});
                }
                const auto count = static_cast<int32_t>(vertices.size());
                for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
                    if (std::all_of(indices.begin() + static_cast<std::ptrdiff_t>(i),
                                    indices.begin() + static_cast<std::ptrdiff_t>(i + 3),
                                    [count](int32_t index) { return index >= 0 && index < count; })) {
                        entry.meshIndices.insert(entry.meshIndices.end(), {indices[i], indices[i + 1], indices[i + 2]});
                    }
                }
                if (entry.meshIndices.empty()) {
                    return;
                }
                entry.meshData = std::make_unique<btTriangleIndexVertexArray>(
                    static_cast<int>(entry.meshIndices.size() / 3), entry.meshIndices.data(),
                    static_cast<int>(3 * sizeof(int)), count, entry.meshVertices.data(),
                    static_cast<int>(3 * sizeof(btScalar)));
                entry.shape = std::make_unique<btBvhTriangleMeshShape>(entry.meshData.get(), true);
                break;
            }
        }
    }

    btTransform ColliderPose(const ColliderEntry& entry) const {
        if (entry.own) {
            return entry.own->getWorldTransform();
        }
        const BodyEntry& body = bodies[entry.body];
        if (!body.compound) {
            return body.rigid->getWorldTransform();
        }
        return body.rigid->getWorldTransform() * body.compound->getChildTransform(entry.child);
    }

    bool Contains(const ColliderEntry& entry, const glm::vec3& point) const {
        if (entry.type == ColliderShapeType::Mesh) {
            return false;
        }
        const btVector3 local = ColliderPose(entry).invXform(ToBt(point));
        switch (entry.type) {
            case ColliderShapeType::Box:
                return std::abs(local.x()) <= entry.halfExtents.x() + INSIDE_EPSILON &&
                       std::abs(local.y()) <= entry.halfExtents.y() + INSIDE_EPSILON &&
                       std::abs(local.z()) <= entry.halfExtents.z() + INSIDE_EPSILON;
            case ColliderShapeType::Sphere:
                return local.length() <= entry.radius + INSIDE_EPSILON;
            case ColliderShapeType::Capsule: {
                const btVector3 axis(0, std::clamp(local.y(), -entry.halfSegment, entry.halfSegment), 0);
                return (local - axis).length() <= entry.radius + INSIDE_EPSILON;
            }
            case ColliderShapeType::Mesh:
                break;
        }
        return false;
    }

    // The world-space front normal of a mesh triangle.
    glm::vec3 TriangleNormal(const ColliderEntry& entry, int triangle) const {
        if (triangle < 0 || static_cast<std::size_t>(triangle) * 3 + 2 >= entry.meshIndices.size()) {
            return glm::vec3(0.0f);
        }
        auto vertex = [&](int corner) {
            const auto index = static_cast<std::size_t>(
                entry.meshIndices[static_cast<std::size_t>(triangle) * 3 + static_cast<std::size_t>(corner)]);
            return btVector3(entry.meshVertices[index * 3], entry.meshVertices[index * 3 + 1],
                             entry.meshVertices[index * 3 + 2]);
        };
        const btVector3 normal = (vertex(1) - vertex(0)).cross(vertex(2) - vertex(0));
        return ToGlm(ColliderPose(entry).getBasis() * normal);
    }

    // --- bodies ------------------------------------------------------------------------------

    // Takes out the constraints on a body whose Bullet body is about to go.
    void DetachJoints(int32_t bodySlot) {
        for (auto& joint : joints) {
            if (joint.constraint && (joint.bodyA == bodySlot || joint.bodyB == bodySlot)) {
                world.removeConstraint(joint.constraint.get());
                joint.constraint.reset();
            }
        }
    }

    int32_t BodySlotOf(const Rigidbody* body) const {
        return body && body->m_world == &self && !body->IsDestroyed() && bodies[body->m_slot].rigid ? body->m_slot : -1;
    }

    // Makes the constraints of joints whose two bodies are both in the world.
    void AttachJoints() {
        for (auto& joint : joints) {
            if (!joint.live || joint.constraint) {
                continue;
            }
            const int32_t a = BodySlotOf(joint.joint->GetGameObject().GetComponent<Rigidbody>().Get());
            const int32_t b = BodySlotOf(joint.joint->ConnectedBody().Get());
            if (a < 0 || b < 0 || a == b) {
                continue;
            }
            btRigidBody& rigidA = *bodies[a].rigid;
            btRigidBody& rigidB = *bodies[b].rigid;
            const btVector3 anchor = ToBt(joint.joint->GetTransform().TransformPoint(joint.joint->Anchor()));
            joint.constraint =
                std::make_unique<btPoint2PointConstraint>(rigidA, rigidB, rigidA.getWorldTransform().invXform(anchor),
                                                          rigidB.getWorldTransform().invXform(anchor));
            joint.bodyA = a;
            joint.bodyB = b;
            world.addConstraint(joint.constraint.get(), true);
        }
    }

    void RebuildBody(int32_t slot) {
        DetachJoints(slot);
        RebuildBodyShape(slot);
        AttachJoints();
    }

    void RebuildBodyShape(int32_t slot) {
        BodyEntry& body = bodies[slot];
        btVector3 velocity = ToBt(body.body->m_velocity);
        btVector3 angular = ToBt(body.body->m_angularVelocity);
        if (body.rigid) {
            velocity = body.rigid->getLinearVelocity();
            angular = body.rigid->getAngularVelocity();
            if (body.rigid->isInWorld()) {
                world.removeRigidBody(body.rigid.get());
            }
            body.rigid.reset();
        }
        body.compound.reset();
        if (body.parts.empty()) {
            return;
        }
        const btTransform pose = PoseOf(*body.transform);
        const btTransform toBody = pose.inverse();
        btCollisionShape* shape = nullptr;
        if (body.parts.size() == 1) {
            ColliderEntry& entry = colliders[body.parts[0]];
            entry.child = 0;
            body.offset = toBody * (PoseOf(*entry.transform) * entry.offset);
            shape = entry.shape.get();
        } else {
            body.offset = btTransform::getIdentity();
            body.compound = std::make_unique<btCompoundShape>();
            for (std::size_t i = 0; i < body.parts.size(); ++i) {
                ColliderEntry& entry = colliders[body.parts[i]];
                entry.child = static_cast<int32_t>(i);
                body.compound->addChildShape(toBody * (PoseOf(*entry.transform) * entry.offset), entry.shape.get());
            }
            shape = body.compound.get();
        }
        const bool kinematic = body.body->IsKinematic();
        const float mass = kinematic ? 0.0f : std::max(body.body->Mass(), MIN_MASS);
        btVector3 inertia(0, 0, 0);
        if (!kinematic) {
            shape->calculateLocalInertia(mass, inertia);
        }
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
        info.m_startWorldTransform = pose * body.offset;
        body.rigid = std::make_unique<btRigidBody>(info);
        body.rigid->setUserIndex(slot);
        body.rigid->setUserIndex2(KIND_BODY);
        body.version = body.transform->Version();
        body.lastPosition = body.transform->Position();
        body.kinematicVelocity = glm::vec3(0.0f);
        ApplySettings(slot);
        world.addRigidBody(body.rigid.get());
        ApplyGravity(body);
        if (!kinematic) {
            body.rigid->setLinearVelocity(velocity);
            body.rigid->setAngularVelocity(angular);
        }
    }

    void ApplySettings(int32_t slot) {
        BodyEntry& body = bodies[slot];
        if (!body.rigid) {
            return;
        }
        btRigidBody& rigid = *body.rigid;
        int flags = rigid.getCollisionFlags() &
                    ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        if (body.body->IsKinematic()) {
            flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        }
        if (!body.body->DetectCollisions()) {
            flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        }
        rigid.setCollisionFlags(flags);
        if (body.body->IsKinematic()) {
            rigid.forceActivationState(DISABLE_DEACTIVATION);
        } else {
            rigid.forceActivationState(ACTIVE_TAG);
            rigid.setDeactivationTime(0);
        }
        rigid.setSleepingThresholds(body.body->LinearSleepThreshold(), body.body->AngularSleepThreshold());
        if (body.body->DetectionMode() == CollisionDetectionMode::Continuous) {
            btVector3 min;
            btVector3 max;
            rigid.getCollisionShape()->getAabb(btTransform::getIdentity(), min, max);
            const btVector3 size = max - min;
            const float extent = std::max(std::min({size.x(), size.y(), size.z()}), MIN_MASS);
            rigid.setCcdMotionThreshold(extent * 0.5f);
            rigid.setCcdSweptSphereRadius(extent * 0.4f);
        } else {
            rigid.setCcdMotionThreshold(0);
            rigid.setCcdSweptSphereRadius(0);
        }
        ApplyGravity(body);
    }

    void ApplyGravity(BodyEntry& body) {
        if (!body.rigid || !body.rigid->isInWorld()) {
            return;
        }
        const bool use = body.body->UseGravity() && !body.body->IsKinematic();
        body.rigid->setFlags(use ? 0 : BT_DISABLE_WORLD_GRAVITY);
        body.rigid->setGravity(use ? ToBt(self.m_gravity) : btVector3(0, 0, 0));
    }

    // Re-adds every Bullet object, so the pair cache asks the filter again.
    void ReaddAll() {
        for (auto& body : bodies) {
            if (body.live && body.rigid && body.rigid->isInWorld()) {
                world.removeRigidBody(body.rigid.get());
                world.addRigidBody(body.rigid.get());
                ApplyGravity(body);
            }
        }
        for (auto& entry : colliders) {
            if (entry.live && entry.own) {
                world.removeCollisionObject(entry.own.get());
                world.addCollisionObject(entry.own.get());
            }
        }
    }

    // --- sync --------------------------------------------------------------------------------

    void Sync(bool forStep) {
        for (auto& body : bodies) {
            if (!body.live || !body.rigid) {
                continue;
            }
            const uint64_t version = body.transform->Version();
            const bool moved = version != body.version;
            if (moved) {
                const btTransform pose = PoseOf(*body.transform) * body.offset;
                body.rigid->setWorldTransform(pose);
                if (!body.body->IsKinematic()) {
                    // A teleport: the next step starts from here with no swept motion.
                    body.rigid->setInterpolationWorldTransform(pose);
                    body.rigid->activate(true);
                }
                world.updateSingleAabb(body.rigid.get());
                body.version = version;
            }
            if (forStep) {
                if (body.body->IsKinematic()) {
                    const glm::vec3 position = body.transform->Position();
                    body.kinematicVelocity = (position - body.lastPosition) / FIXED_DELTA;
                    body.lastPosition = position;
                    body.stepVelocity = body.kinematicVelocity;
                } else {
                    body.stepVelocity =
                        body.rigid->isActive() ? ToGlm(body.rigid->getLinearVelocity()) : glm::vec3(0.0f);
                }
            }
        }
        if (syncListDirty) {
            syncList.clear();
            for (std::size_t i = 0; i < colliders.size(); ++i) {
                if (colliders[i].live && colliders[i].own) {
                    syncList.push_back({colliders[i].transform, colliders[i].version, static_cast<int32_t>(i)});
                }
            }
            syncListDirty = false;
        }
        for (SyncItem& item : syncList) {
            const uint64_t version = item.transform->Version();
            if (version != item.version) {
                ColliderEntry& entry = colliders[item.slot];
                entry.own->setWorldTransform(PoseOf(*entry.transform) * entry.offset);
                world.updateSingleAabb(entry.own.get());
                entry.version = version;
                item.version = version;
            }
        }
    }

    void WriteBack() {
        for (auto& body : bodies) {
            if (!body.live || !body.rigid || body.body->IsKinematic() || !body.rigid->isActive()) {
                continue;
            }
            const btTransform pose = body.rigid->getWorldTransform() * body.offset.inverse();
            body.transform->SetPositionAndRotation(ToGlm(pose.getOrigin()), ToGlm(pose.getRotation()));
            body.version = body.transform->Version();
        }
    }

    // --- queries -----------------------------------------------------------------------------

    // The collider a Bullet hit names: an own object, or a child of a body's compound.
    int32_t Resolve(const btCollisionObject* object, int childIndex) const {
        if (!object || object == &queryObject) {
            return -1;
        }
        if (object->getUserIndex2() == KIND_COLLIDER) {
            return object->getUserIndex();
        }
        const BodyEntry& body = bodies[object->getUserIndex()];
        if (!body.compound) {
            return body.parts.empty() ? -1 : body.parts[0];
        }
        if (childIndex >= 0 && static_cast<std::size_t>(childIndex) < body.parts.size()) {
            return body.parts[static_cast<std::size_t>(childIndex)];
        }
        return body.parts.size() == 1 ? body.parts[0] : -1;
    }

    bool Accepts(const ColliderEntry& entry, const QueryFilter& query) const {
        if (!entry.live || ((query.layerMask >> (entry.layer & 31)) & 1u) == 0u) {
            return false;
        }
        if (entry.trigger && !query.hitTriggers) {
            return false;
        }
        if (entry.body >= 0 && !bodies[entry.body].body->DetectCollisions()) {
            return false;
        }
        return !query.ignoreHierarchy || !entry.transform->IsChildOf(query.ignoreHierarchy->GetTransform());
    }

    // Whether a broadphase candidate can hold an acceptable collider, to skip narrow phase work.
    bool MayAccept(const btBroadphaseProxy* proxy, const QueryFilter& query) const {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (object == &queryObject) {
            return false;
        }
        return object->getUserIndex2() != KIND_COLLIDER || Accepts(colliders[object->getUserIndex()], query);
    }

    // The collider a ray or sweep hit stands for, or -1 when the query must not report it: no
    // collider of ours, filtered out, holding the query's origin, or a mesh face seen from behind.
    int32_t AcceptedHit(const btCollisionObject* object, int child, const QueryFilter& query,
                        const math::Ray& ray) const {
        const int32_t slot = Resolve(object, child);
        if (slot < 0) {
            return -1;
        }
        const ColliderEntry& entry = colliders[slot];
        if (!Accepts(entry, query) || Contains(entry, ray.Origin())) {
            return -1;
        }
        if (entry.type == ColliderShapeType::Mesh && glm::dot(TriangleNormal(entry, child), ray.Direction()) >= 0.0f) {
            return -1;
        }
        return slot;
    }

    static btVector3 WorldNormal(const btVector3& normal, bool inWorldSpace, const btCollisionObject& object) {
        return inWorldSpace ? normal : object.getWorldTransform().getBasis() * normal;
    }

    // What the ray and sweep collectors share: the query, the hits kept so far, and how a hit
    // becomes a candidate.
    struct HitCollection {
        HitCollection(const Impl& impl, const QueryFilter& query, const math::Ray& ray, float length, bool closest)
            : m_impl(impl), m_query(query), m_ray(ray), m_length(length), m_closest(closest) {}

        // Keeps the hit of collider `slot` at `fraction` of the query's length; returns the
        // fraction Bullet may still look up to.
        btScalar Report(int32_t slot, btScalar fraction, const glm::vec3& point, const glm::vec3& normal,
                        btScalar limit) {
            Candidate candidate;
            candidate.slot = slot;
            candidate.id = m_impl.colliders[slot].id;
            candidate.distance = fraction * m_length;
            candidate.point = point;
            candidate.normal = normal;
            return m_impl.Offer(candidate, fraction, m_closest, limit, m_best, m_hasBest);
        }

        const Impl& m_impl;
        const QueryFilter& m_query;
        const math::Ray& m_ray;
        float m_length;
        bool m_closest;
        Candidate m_best;
        bool m_hasBest = false;
    };

    struct RayCollector : public btCollisionWorld::RayResultCallback, public HitCollection {
        RayCollector(const Impl& impl, const QueryFilter& query, const math::Ray& ray, float length, bool closest)
            : HitCollection(impl, query, ray, length, closest) {
            m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
        }
        bool needsCollision(btBroadphaseProxy* proxy) const override { return m_impl.MayAccept(proxy, m_query); }
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
            const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
            const int32_t slot = m_impl.AcceptedHit(result.m_collisionObject, child, m_query, m_ray);
            if (slot < 0) {
                return m_closestHitFraction;
            }
            const btVector3 normal =
                WorldNormal(result.m_hitNormalLocal, normalInWorldSpace, *result.m_collisionObject);
            return Report(slot, result.m_hitFraction, m_ray.GetPoint(result.m_hitFraction * m_length),
                          glm::normalize(ToGlm(normal)), m_closestHitFraction);
        }
    };

    struct SweepCollector : public btCollisionWorld::ConvexResultCallback, public HitCollection {
        SweepCollector(const Impl& impl, const QueryFilter& query, const math::Ray& ray, float length, bool closest)
            : HitCollection(impl, query, ray, length, closest) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override { return m_impl.MayAccept(proxy, m_query); }
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
            const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
            const int32_t slot = m_impl.AcceptedHit(result.m_hitCollisionObject, child, m_query, m_ray);
            if (slot < 0) {
                return m_closestHitFraction;
            }
            const btVector3 normal =
                WorldNormal(result.m_hitNormalLocal, normalInWorldSpace, *result.m_hitCollisionObject);
            if (m_skipReceding && normal.dot(ToBt(m_ray.Direction())) >= 0.0f) {
                return m_closestHitFraction;
            }
            return Report(slot, result.m_hitFraction, ToGlm(result.m_hitPointLocal),
                          normal.fuzzyZero() ? -m_ray.Direction() : glm::normalize(ToGlm(normal)),
                          m_closestHitFraction);
        }

        // Skips what the sweep moves away from (or along), for sliding.
        bool m_skipReceding = false;
    };

    struct OverlapCollector : public btCollisionWorld::ContactResultCallback {
        OverlapCollector(const Impl& impl, const QueryFilter& query) : m_impl(impl), m_query(query) {
            m_closestDistanceThreshold = TOUCH_TOLERANCE;
        }
        bool needsCollision(btBroadphaseProxy* proxy) const override { return m_impl.MayAccept(proxy, m_query); }
        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int /*part0*/,
                                 int index0, const btCollisionObjectWrapper* second, int /*part1*/,
                                 int index1) override {
            if (point.getDistance() > TOUCH_TOLERANCE) {
                return 0;
            }
            const bool firstIsQuery = first->getCollisionObject() == &m_impl.queryObject;
            const int32_t slot = firstIsQuery ? m_impl.Resolve(second->getCollisionObject(), index1)
                                              : m_impl.Resolve(first->getCollisionObject(), index0);
            if (slot >= 0 && m_impl.Accepts(m_impl.colliders[slot], m_query)) {
                m_impl.found.push_back(slot);
            }
            return 0;
        }

        const Impl& m_impl;
        const QueryFilter& m_query;
    };

    // Keeps the candidate; returns the fraction Bullet may still look up to.
    btScalar Offer(const Candidate& candidate, btScalar fraction, bool closest, btScalar limit, Candidate& best,
                   bool& hasBest) const {
        if (!closest) {
            candidates.push_back(candidate);
            return limit;
        }
        if (!hasBest || Nearer(candidate, best)) {
            best = candidate;
            hasBest = true;
        }
        return std::min(limit, fraction * TIE_SLACK);
    }

    // Colliders the query sphere touches, unordered and possibly repeated, into `found`.
    void OverlapInto(const glm::vec3& center, float radius, const QueryFilter& query) {
        found.clear();
        querySphere.setUnscaledRadius(radius);
        queryObject.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
        OverlapCollector collector(*this, query);
        world.contactTest(&queryObject, collector);
    }

    void SortUnique(std::vector<int32_t>& slots) const {
        std::sort(slots.begin(), slots.end(),
                  [this](int32_t a, int32_t b) { return colliders[a].id < colliders[b].id; });
        slots.erase(std::unique(slots.begin(), slots.end()), slots.end());
    }

    // One candidate per collider (its nearest, a start overlap first), in hit order.
    void FinishCandidates() const {
        std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
            if (a.id != b.id) {
                return a.id < b.id;
            }
            return a.rank != b.rank ? a.rank < b.rank : a.distance < b.distance;
        });
        candidates.erase(std::unique(candidates.begin(), candidates.end(),
                                     [](const Candidate& a, const Candidate& b) { return a.id == b.id; }),
                         candidates.end());
        std::sort(candidates.begin(), candidates.end(), Nearer);
    }

    void Fill(RaycastHit& hit, const Candidate& candidate) const {
        const ColliderEntry& entry = colliders[candidate.slot];
        hit.collider = entry.ref;
        hit.gameObject = entry.body >= 0 ? bodies[entry.body].object : entry.object;
        hit.point = candidate.point;
        hit.normal = candidate.normal;
        hit.distance = candidate.distance;
    }

    // The sphere cast's start overlaps as candidates at distance 0.
    void StartOverlaps(const math::Ray& ray, float radius, const QueryFilter& query) {
        OverlapInto(ray.Origin(), radius, query);
        for (int32_t slot : found) {
            const ColliderEntry& entry = colliders[slot];
            if (Contains(entry, ray.Origin())) {
                continue;
            }
            Candidate candidate;
            candidate.slot = slot;
            candidate.id = entry.id;
            candidate.distance = 0.0f;
            candidate.rank = 0;
            candidate.point = ray.Origin();
            candidate.normal = -ray.Direction();
            candidates.push_back(candidate);
        }
    }

    void Sweep(const math::Ray& ray, float radius, float maxDistance, SweepCollector& collector) {
        querySphere.setUnscaledRadius(radius);
        const btTransform from(btQuaternion::getIdentity(), ToBt(ray.Origin()));
        const btTransform to(btQuaternion::getIdentity(), ToBt(ray.GetPoint(maxDistance)));
        world.convexSweepTest(&querySphere, from, to, collector);
    }

    // --- contacts ----------------------------------------------------------------------------

    glm::vec3 VelocityOf(const ColliderEntry& entry) const {
        return entry.body >= 0 ? bodies[entry.body].stepVelocity : glm::vec3(0.0f);
    }

    void CollectContacts() {
        current.clear();
        const int manifolds = dispatcher.getNumManifolds();
        for (int m = 0; m < manifolds; ++m) {
            const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
            for (int p = 0; p < manifold->getNumContacts(); ++p) {
                const btManifoldPoint& point = manifold->getContactPoint(p);
                if (point.getDistance() > CONTACT_DISTANCE) {
                    continue;
                }
                int32_t slotA = Resolve(manifold->getBody0(), point.m_index0);
                int32_t slotB = Resolve(manifold->getBody1(), point.m_index1);
                if (slotA < 0 || slotB < 0 || slotA == slotB) {
                    continue;
                }
                glm::vec3 normal = ToGlm(point.m_normalWorldOnB);
                if (colliders[slotA].id > colliders[slotB].id) {
                    std::swap(slotA, slotB);
                    normal = -normal;
                }
                PairRecord record;
                record.idA = colliders[slotA].id;
                record.idB = colliders[slotB].id;
                record.slotA = slotA;
                record.slotB = slotB;
                ContactPoint& contact = record.contacts[0];
                contact.point = ToGlm((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
                contact.normal = normal;
                contact.separation = point.getDistance();
                record.contactCount = 1;
                current.push_back(std::move(record));
            }
        }
        std::stable_sort(current.begin(), current.end(), PairKeyLess);
        // Merge the points of one pair (several manifold points, or a body's several children).
        std::size_t write = 0;
        for (std::size_t read = 0; read < current.size(); ++read) {
            if (write > 0 && current[write - 1].idA == current[read].idA &&
                current[write - 1].idB == current[read].idB) {
                PairRecord& into = current[write - 1];
                if (into.contactCount < Collision::MAX_CONTACTS) {
                    into.contacts[static_cast<std::size_t>(into.contactCount++)] = current[read].contacts[0];
                }
                continue;
            }
            if (write != read) {
                current[write] = std::move(current[read]);
            }
            ++write;
        }
        current.resize(write);
        for (PairRecord& record : current) {
            const ColliderEntry& a = colliders[record.slotA];
            const ColliderEntry& b = colliders[record.slotB];
            record.a = a.ref;
            record.b = b.ref;
            record.trigger = a.trigger || b.trigger;
            record.velocityA = VelocityOf(a);
            record.velocityB = VelocityOf(b);
        }
    }

    void BuildEvents() {
        events.clear();
        std::size_t i = 0;
        std::size_t j = 0;
        while (i < previous.size() || j < current.size()) {
            if (j == current.size() || (i < previous.size() && PairKeyLess(previous[i], current[j]))) {
                events.push_back({EventKind::Exit, previous[i]});
                events.back().pair.contactCount = 0;
                ++i;
            } else if (i == previous.size() || PairKeyLess(current[j], previous[i])) {
                events.push_back({EventKind::Enter, current[j]});
                ++j;
            } else {
                events.push_back({EventKind::Stay, current[j]});
                ++i;
                ++j;
            }
        }
        std::swap(previous, current);
    }

    static bool StillThere(const Ref<Collider>& collider, int64_t id, const PhysicsWorld& owner) {
        const Collider* alive = collider.Get();
        return alive && !alive->IsDestroyed() && alive->m_world == &owner && alive->m_id == id &&
               alive->IsActiveAndEnabled();
    }

    void Dispatch() {
        for (std::size_t e = 0; e < events.size(); ++e) {
            const PendingEvent& event = events[e];
            for (int side = 0; side < 2; ++side) {
                if (!StillThere(event.pair.a, event.pair.idA, self) ||
                    !StillThere(event.pair.b, event.pair.idB, self)) {
                    break;
                }
                Deliver(event, side == 0);
            }
        }
        events.clear();
    }

    void Deliver(const PendingEvent& event, bool toA) {
        Collider& receiver = *(toA ? event.pair.a : event.pair.b).Get();
        Collider& other = *(toA ? event.pair.b : event.pair.a).Get();
        const ColliderEntry& receiverEntry = colliders[receiver.m_slot];
        const ColliderEntry& otherEntry = colliders[other.m_slot];
        Collision collision;
        if (!event.pair.trigger) {
            collision.thisCollider = toA ? event.pair.a : event.pair.b;
            collision.collider = toA ? event.pair.b : event.pair.a;
            if (otherEntry.body >= 0) {
                collision.rigidbody = bodies[otherEntry.body].ref;
                collision.gameObject = bodies[otherEntry.body].object;
            } else {
                collision.gameObject = otherEntry.object;
            }
            collision.relativeVelocity =
                toA ? event.pair.velocityB - event.pair.velocityA : event.pair.velocityA - event.pair.velocityB;
            collision.contactCount = event.pair.contactCount;
            for (int32_t c = 0; c < event.pair.contactCount; ++c) {
                ContactPoint contact = event.pair.contacts[static_cast<std::size_t>(c)];
                if (!toA) {
                    contact.normal = -contact.normal;
                }
                collision.contacts[static_cast<std::size_t>(c)] = contact;
            }
        }
        // Keep the objects alive for the call: a hook may destroy them (freed at end of frame).
        const Ref<GameObject> own = receiverEntry.object;
        const Ref<GameObject> bodyObject =
            receiverEntry.body >= 0 ? bodies[receiverEntry.body].object : Ref<GameObject>();
        const Ref<Collider> otherRef = collision.collider ? collision.collider : (toA ? event.pair.b : event.pair.a);
        DeliverTo(own, event, collision, otherRef);
        if (bodyObject && !(bodyObject == own)) {
            DeliverTo(bodyObject, event, collision, otherRef);
        }
    }

    void DeliverTo(const Ref<GameObject>& objectRef, const PendingEvent& event, const Collision& collision,
                   const Ref<Collider>& otherRef) {
        GameObject* object = objectRef.Get();
        if (!object || !object->ActiveInHierarchy()) {
            return;
        }
        const std::size_t count = object->Components().size();
        for (std::size_t i = 0; i < count && i < object->Components().size(); ++i) {
            const std::shared_ptr<Component> component = object->Components()[i];
            if (event.pair.trigger) {
                Collider* other = otherRef.Get();
                if (!other) {
                    return;
                }
                switch (event.kind) {
                    case EventKind::Enter:
                        ComponentLifecycle::TriggerEnter(*component, *other);
                        break;
                    case EventKind::Stay:
                        ComponentLifecycle::TriggerStay(*component, *other);
                        break;
                    case EventKind::Exit:
                        ComponentLifecycle::TriggerExit(*component, *other);
                        break;
                }
            } else {
                switch (event.kind) {
                    case EventKind::Enter:
                        ComponentLifecycle::CollisionEnter(*component, collision);
                        break;
                    case EventKind::Stay:
                        ComponentLifecycle::CollisionStay(*component, collision);
                        break;
                    case EventKind::Exit:
                        ComponentLifecycle::CollisionExit(*component, collision);
                        break;
                }
            }
        }
    }

    // A collider leaving the world ends its pairs without events.
    void DropPairsOf(int64_t id) {
        std::erase_if(previous, [id](const PairRecord& record) { return record.idA == id || record.idB == id; });
    }

    PhysicsWorld& self;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher;
    PairFilter filter;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world;
    btSphereShape querySphere;
    btCollisionObject queryObject;

    std::vector<ColliderEntry> colliders;
    std::vector<BodyEntry> bodies;
    std::vector<JointEntry> joints;
    std::array<uint32_t, LAYER_COUNT> layerMatrix{};
    std::set<std::pair<int64_t, int64_t>> ignored;
    int64_t nextId = 0;
    std::vector<SyncItem> syncList;
    // Set when a collider with its own object enters or leaves the world.
    bool syncListDirty = true;

    // Scratch buffers reused by every query and step.
    mutable std::vector<Candidate> candidates;
    mutable std::vector<int32_t> found;
    std::vector<PairRecord> previous;
    std::vector<PairRecord> current;
    std::vector<PendingEvent> events;
};

PhysicsWorld::PhysicsWorld(Application& application)
    : m_application(application), m_impl(std::make_unique<Impl>(*this)) {
    m_impl->world.setGravity(ToBt(m_gravity));
    m_application.AddPhaseCallback(FramePhase::FixedStep, Delegate<>::From(this, &PhysicsWorld::Step));
}

PhysicsWorld::~PhysicsWorld() {
    m_application.RemovePhaseCallback(FramePhase::FixedStep, Delegate<>::From(this, &PhysicsWorld::Step));
    for (auto& entry : m_impl->colliders) {
        if (entry.live) {
            entry.collider->m_world = nullptr;
            entry.collider->m_slot = -1;
        }
    }
    for (auto& body : m_impl->bodies) {
        if (body.live) {
            body.body->m_world = nullptr;
            body.body->m_slot = -1;
        }
    }
    for (auto& joint : m_impl->joints) {
        if (joint.live) {
            joint.joint->m_world = nullptr;
            joint.joint->m_slot = -1;
        }
    }
}

void PhysicsWorld::AddJoint(Joint& joint) {
    if (joint.m_world == this || joint.IsDestroyed() || !joint.IsActiveAndEnabled()) {
        return;
    }
    Impl& impl = *m_impl;
    std::size_t slot = 0;
    while (slot < impl.joints.size() && impl.joints[slot].live) {
        ++slot;
    }
    if (slot == impl.joints.size()) {
        impl.joints.emplace_back();
    }
    impl.joints[slot] = JointEntry{};
    impl.joints[slot].joint = &joint;
    impl.joints[slot].live = true;
    joint.m_world = this;
    joint.m_slot = static_cast<int32_t>(slot);
    impl.AttachJoints();
}

void PhysicsWorld::RemoveJoint(Joint& joint) {
    if (joint.m_world != this) {
        return;
    }
    JointEntry& entry = m_impl->joints[static_cast<std::size_t>(joint.m_slot)];
    if (entry.constraint) {
        m_impl->world.removeConstraint(entry.constraint.get());
    }
    entry = JointEntry{};
    joint.m_world = nullptr;
    joint.m_slot = -1;
}

void PhysicsWorld::SetGravity(const glm::vec3& gravity) {
    m_gravity = gravity;
    m_impl->world.setGravity(ToBt(gravity));
    for (auto& body : m_impl->bodies) {
        if (body.live) {
            m_impl->ApplyGravity(body);
        }
    }
}

void PhysicsWorld::SetLayerCollision(int32_t layerA, int32_t layerB, bool collide) {
    if (layerA < 0 || layerA >= LAYER_COUNT || layerB < 0 || layerB >= LAYER_COUNT ||
        GetLayerCollision(layerA, layerB) == collide) {
        return;
    }
    auto set = [&](int32_t row, int32_t column) {
        if (collide) {
            m_impl->layerMatrix[row] |= 1u << column;
        } else {
            m_impl->layerMatrix[row] &= ~(1u << column);
        }
    };
    set(layerA, layerB);
    set(layerB, layerA);
    m_impl->ReaddAll();
}

bool PhysicsWorld::GetLayerCollision(int32_t layerA, int32_t layerB) const {
    return m_impl->LayersCollide(layerA, layerB);
}

int64_t PhysicsWorld::EnsureId(Collider& collider) {
    if (collider.m_id == 0) {
        collider.m_id = ++m_impl->nextId;
    }
    return collider.m_id;
}

void PhysicsWorld::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    const std::pair<int64_t, int64_t> key = IdPair(EnsureId(a), EnsureId(b));
    const bool changed = ignore ? m_impl->ignored.insert(key).second : m_impl->ignored.erase(key) > 0;
    if (changed) {
        m_impl->ReaddAll();
    }
}

bool PhysicsWorld::IsCollisionIgnored(const Collider& a, const Collider& b) const {
    return a.m_id != 0 && b.m_id != 0 && m_impl->ignored.count(IdPair(a.m_id, b.m_id)) > 0;
}

void PhysicsWorld::ForgetCollider(const Collider& collider) {
    std::erase_if(m_impl->ignored, [id = collider.m_id](const std::pair<int64_t, int64_t>& key) {
        return key.first == id || key.second == id;
    });
}

void PhysicsWorld::AddCollider(Collider& collider) {
    if (collider.m_world == this || !collider.IsActiveAndEnabled() || collider.IsDestroyed()) {
        return;
    }
    Impl& impl = *m_impl;
    const int32_t slot = impl.NewColliderSlot();
    ColliderEntry& entry = impl.colliders[slot];
    entry.live = true;
    entry.collider = &collider;
    entry.ref = collider.GetRefAs<Collider>();
    entry.object = collider.GetGameObject().GetRef();
    entry.transform = &collider.GetTransform();
    entry.id = EnsureId(collider);
    entry.layer = collider.GetGameObject().Layer();
    entry.trigger = collider.IsTrigger();
    impl.BuildShape(entry, collider.Shape(), entry.transform->LossyScale());
    collider.m_world = this;
    collider.m_slot = slot;
    entry.body = impl.NearestBody(collider);
    if (!entry.shape) {
        return;
    }
    if (entry.body >= 0 && !entry.trigger && entry.type != ColliderShapeType::Mesh) {
        impl.bodies[entry.body].parts.push_back(slot);
        impl.bodies[entry.body].attached.push_back(slot);
        impl.RebuildBody(entry.body);
        return;
    }
    if (entry.body >= 0) {
        impl.bodies[entry.body].attached.push_back(slot);
    }
    entry.own = std::make_unique<btCollisionObject>();
    entry.own->setCollisionShape(entry.shape.get());
    entry.own->setWorldTransform(PoseOf(*entry.transform) * entry.offset);
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (entry.trigger || !collider.PushesBodies()) {
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    }
    entry.own->setCollisionFlags(flags);
    // A trigger must stay awake to be tested against sleeping bodies.
    entry.own->forceActivationState(entry.trigger ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    entry.own->setUserIndex(slot);
    entry.own->setUserIndex2(KIND_COLLIDER);
    entry.version = entry.transform->Version();
    impl.world.addCollisionObject(entry.own.get());
    impl.syncListDirty = true;
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    if (collider.m_world != this) {
        return;
    }
    Impl& impl = *m_impl;
    const int32_t slot = collider.m_slot;
    ColliderEntry& entry = impl.colliders[slot];
    if (entry.own) {
        impl.world.removeCollisionObject(entry.own.get());
        impl.syncListDirty = true;
    }
    const int32_t bodySlot = entry.body;
    bool wasPart = false;
    if (bodySlot >= 0) {
        BodyEntry& body = impl.bodies[bodySlot];
        wasPart = std::erase(body.parts, slot) > 0;
        std::erase(body.attached, slot);
    }
    impl.DropPairsOf(entry.id);
    collider.m_world = nullptr;
    collider.m_slot = -1;
    if (wasPart) {
        // Rebuilding the compound reads the remaining parts only; this entry's shape goes after.
        impl.RebuildBody(bodySlot);
    }
    entry = ColliderEntry{};
}

void PhysicsWorld::AddBody(Rigidbody& body) {
    if (body.m_world == this || body.IsDestroyed() || !body.IsActiveAndEnabled()) {
        return;
    }
    Impl& impl = *m_impl;
    const int32_t slot = impl.NewBodySlot();
    BodyEntry& entry = impl.bodies[slot];
    entry.live = true;
    entry.body = &body;
    entry.ref = body.GetRefAs<Rigidbody>();
    entry.object = body.GetGameObject().GetRef();
    entry.transform = &body.GetTransform();
    body.m_world = this;
    body.m_slot = slot;
    // Colliders already in the world below this body now belong to it.
    std::vector<Ref<Collider>> below;
    body.GetGameObject().GetComponentsInChildren<Collider>(below);
    for (const Ref<Collider>& collider : below) {
        if (collider && collider->m_world == this) {
            RemoveCollider(*collider);
            AddCollider(*collider);
        }
    }
}

void PhysicsWorld::RemoveBody(Rigidbody& body) {
    if (body.m_world != this) {
        return;
    }
    Impl& impl = *m_impl;
    const int32_t slot = body.m_slot;
    impl.DetachJoints(slot);
    BodyEntry& entry = impl.bodies[slot];
    if (entry.rigid) {
        body.m_velocity = ToGlm(entry.rigid->getLinearVelocity());
        body.m_angularVelocity = ToGlm(entry.rigid->getAngularVelocity());
        if (entry.rigid->isInWorld()) {
            impl.world.removeRigidBody(entry.rigid.get());
        }
    }
    std::vector<int32_t> attached = std::move(entry.attached);
    entry.parts.clear();
    std::vector<Collider*> moving;
    moving.reserve(attached.size());
    for (int32_t colliderSlot : attached) {
        moving.push_back(impl.colliders[colliderSlot].collider);
    }
    body.m_world = nullptr;
    body.m_slot = -1;
    for (Collider* collider : moving) {
        // Its entry still names this body; remove it before the body's slot goes.
        impl.colliders[collider->m_slot].body = -1;
        RemoveCollider(*collider);
    }
    entry = BodyEntry{};
    for (Collider* collider : moving) {
        AddCollider(*collider);
    }
}

void PhysicsWorld::ReaddBody(Rigidbody& body) {
    if (body.m_world == this) {
        m_impl->RebuildBody(body.m_slot);
    }
}

void PhysicsWorld::ApplyBodySettings(Rigidbody& body) {
    if (body.m_world == this) {
        m_impl->ApplySettings(body.m_slot);
    }
}

glm::vec3 PhysicsWorld::BodyVelocity(const Rigidbody& body) const {
    const BodyEntry& entry = m_impl->bodies[body.m_slot];
    if (!entry.rigid) {
        return body.m_velocity;
    }
    if (body.IsKinematic()) {
        return entry.kinematicVelocity;
    }
    return entry.rigid->isActive() ? ToGlm(entry.rigid->getLinearVelocity()) : glm::vec3(0.0f);
}

glm::vec3 PhysicsWorld::BodyAngularVelocity(const Rigidbody& body) const {
    const BodyEntry& entry = m_impl->bodies[body.m_slot];
    if (!entry.rigid) {
        return body.m_angularVelocity;
    }
    return entry.rigid->isActive() && !body.IsKinematic() ? ToGlm(entry.rigid->getAngularVelocity()) : glm::vec3(0.0f);
}

void PhysicsWorld::SetBodyVelocity(Rigidbody& body, const glm::vec3& velocity, bool angular) {
    BodyEntry& entry = m_impl->bodies[body.m_slot];
    if (!entry.rigid || body.IsKinematic()) {
        return;
    }
    if (angular) {
        entry.rigid->setAngularVelocity(ToBt(velocity));
    } else {
        entry.rigid->setLinearVelocity(ToBt(velocity));
    }
    entry.rigid->activate(true);
}

void PhysicsWorld::AddBodyForce(Rigidbody& body, const glm::vec3& force, int32_t mode) {
    BodyEntry& entry = m_impl->bodies[body.m_slot];
    if (!entry.rigid || body.IsKinematic()) {
        return;
    }
    switch (static_cast<ForceMode>(mode)) {
        case ForceMode::Force:
            entry.rigid->applyCentralForce(ToBt(force));
            break;
        case ForceMode::Impulse:
            entry.rigid->applyCentralImpulse(ToBt(force));
            break;
        case ForceMode::VelocityChange:
            entry.rigid->setLinearVelocity(entry.rigid->getLinearVelocity() + ToBt(force));
            break;
    }
    entry.rigid->activate(true);
}

bool PhysicsWorld::BodySleeping(const Rigidbody& body) const {
    const BodyEntry& entry = m_impl->bodies[body.m_slot];
    return entry.rigid && entry.rigid->getActivationState() == ISLAND_SLEEPING;
}

void PhysicsWorld::WakeBody(Rigidbody& body) {
    if (BodyEntry& entry = m_impl->bodies[body.m_slot]; entry.rigid) {
        entry.rigid->activate(true);
    }
}

Ref<Rigidbody> PhysicsWorld::BodyOf(const Collider& collider) const {
    const ColliderEntry& entry = m_impl->colliders[collider.m_slot];
    return entry.body >= 0 ? m_impl->bodies[entry.body].ref : Ref<Rigidbody>();
}

void PhysicsWorld::Step() {
    Impl& impl = *m_impl;
    impl.Sync(true);
    impl.world.stepSimulation(FIXED_DELTA, 0, FIXED_DELTA);
    impl.WriteBack();
    impl.CollectContacts();
    impl.BuildEvents();
    impl.Dispatch();
}

bool PhysicsWorld::SweepCapsule(const Collider& self, const glm::vec3& center, float radius, float halfSegment,
                                const glm::vec3& motion, RaycastHit& hit) {
    const float length = glm::length(motion);
    if (!(length > 0.0f)) {
        return false;
    }
    Impl& impl = *m_impl;
    impl.Sync(false);
    QueryFilter filter;
    filter.layerMask = 0;
    const int32_t layer = self.GetGameObject().Layer();
    for (int32_t other = 0; other < LAYER_COUNT; ++other) {
        if (impl.LayersCollide(layer, other)) {
            filter.layerMask |= 1u << other;
        }
    }
    filter.ignoreHierarchy = &self.GetGameObject();
    const math::Ray ray(center, motion);
    Impl::SweepCollector collector(impl, filter, ray, length, true);
    collector.m_skipReceding = true;
    btCapsuleShape capsule(radius, halfSegment * 2.0f);
    const btTransform from(btQuaternion::getIdentity(), ToBt(center));
    const btTransform to(btQuaternion::getIdentity(), ToBt(center + motion));
    impl.world.convexSweepTest(&capsule, from, to, collector);
    if (!collector.m_hasBest) {
        return false;
    }
    impl.Fill(hit, collector.m_best);
    return true;
}

bool PhysicsWorld::Raycast(const math::Ray& ray, float maxDistance, RaycastHit& hit, const QueryFilter& filter) {
    if (!(maxDistance > 0.0f) || ray.Direction() == glm::vec3(0.0f)) {
        return false;
    }
    Impl& impl = *m_impl;
    impl.Sync(false);
    Impl::RayCollector collector(impl, filter, ray, maxDistance, true);
    impl.world.rayTest(ToBt(ray.Origin()), ToBt(ray.GetPoint(maxDistance)), collector);
    if (!collector.m_hasBest) {
        return false;
    }
    impl.Fill(hit, collector.m_best);
    return true;
}

std::size_t PhysicsWorld::RaycastAll(const math::Ray& ray, float maxDistance, std::span<RaycastHit> hits,
                                     const QueryFilter& filter) {
    if (!(maxDistance > 0.0f) || ray.Direction() == glm::vec3(0.0f) || hits.empty()) {
        return 0;
    }
    Impl& impl = *m_impl;
    impl.Sync(false);
    impl.candidates.clear();
    Impl::RayCollector collector(impl, filter, ray, maxDistance, false);
    impl.world.rayTest(ToBt(ray.Origin()), ToBt(ray.GetPoint(maxDistance)), collector);
    impl.FinishCandidates();
    const std::size_t count = std::min(hits.size(), impl.candidates.size());
    for (std::size_t i = 0; i < count; ++i) {
        impl.Fill(hits[i], impl.candidates[i]);
    }
    return count;
}

bool PhysicsWorld::SphereCast(const math::Ray& ray, float radius, float maxDistance, RaycastHit& hit,
                              const QueryFilter& filter) {
    if (!(maxDistance > 0.0f) || !(radius > 0.0f) || ray.Direction() == glm::vec3(0.0f)) {
        return false;
    }
    Impl& impl = *m_impl;
    impl.Sync(false);
    impl.candidates.clear();
    impl.StartOverlaps(ray, radius, filter);
    if (!impl.candidates.empty()) {
        impl.FinishCandidates();
        impl.Fill(hit, impl.candidates.front());
        return true;
    }
    Impl::SweepCollector collector(impl, filter, ray, maxDistance, true);
    impl.Sweep(ray, radius, maxDistance, collector);
    if (!collector.m_hasBest) {
        return false;
    }
    impl.Fill(hit, collector.m_best);
    return true;
}

std::size_t PhysicsWorld::SphereCastAll(const math::Ray& ray, float radius, float maxDistance,
                                        std::span<RaycastHit> hits, const QueryFilter& filter) {
    if (!(maxDistance > 0.0f) || !(radius > 0.0f) || ray.Direction() == glm::vec3(0.0f) || hits.empty()) {
        return 0;
    }
    Impl& impl = *m_impl;
    impl.Sync(false);
    impl.candidates.clear();
    impl.StartOverlaps(ray, radius, filter);
    Impl::SweepCollector collector(impl, filter, ray, maxDistance, false);
    impl.Sweep(ray, radius, maxDistance, collector);
    impl.FinishCandidates();
    const std::size_t count = std::min(hits.size(), impl.candidates.size());
    for (std::size_t i = 0; i < count; ++i) {
        impl.Fill(hits[i], impl.candidates[i]);
    }
    return count;
}

std::size_t PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius, std::span<Ref<Collider>> colliders,
                                        const QueryFilter& filter) {
    if (!(radius > 0.0f) || colliders.empty()) {
        return 0;
    }
    Impl& impl = *m_impl;
    impl.Sync(false);
    impl.OverlapInto(center, radius, filter);
    impl.SortUnique(impl.found);
    const std::size_t count = std::min(colliders.size(), impl.found.size());
    for (std::size_t i = 0; i < count; ++i) {
        colliders[i] = impl.colliders[impl.found[i]].ref;
    }
    return count;
}

}  // namespace engine::physics
