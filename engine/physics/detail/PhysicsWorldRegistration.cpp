// Colliders, bodies and joints entering and leaving the world, their slots, and the shapes
// built for colliders.

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/PhysicsWorldImpl.h"

namespace engine::physics {

// Brings colliders, bodies and joints into and out of the world, keeping entries, component slots
// and Bullet objects in step. Components and Bullet objects remember slot numbers, so entries are
// not shifted: a dead one is reset and reused before the table grows. AddCollider builds a shape,
// finds the nearest body, then joins that body's shape or gets a static object of its own. Adding
// or removing a body sends its colliders through RemoveCollider and AddCollider again, so
// ownership is settled in one place. AddJoint ends in AttachJoints, which needs both Bullet bodies
// to exist.
int32_t PhysicsWorld::Impl::NewColliderSlot() {
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        if (!colliders[i].live) {
            colliders[i] = detail::ColliderEntry{};
            return static_cast<int32_t>(i);
        }
    }
    colliders.emplace_back();
    return static_cast<int32_t>(colliders.size() - 1);
}

// Growing the table can move its entries, so a reference to a body entry taken before this call
// may dangle. The callers of both slot methods take their reference afterwards.
int32_t PhysicsWorld::Impl::NewBodySlot() {
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        if (!bodies[i].live) {
            bodies[i] = detail::BodyEntry{};
            return static_cast<int32_t>(i);
        }
    }
    bodies.emplace_back();
    return static_cast<int32_t>(bodies.size() - 1);
}

// Starts at the collider's own object and climbs, so a body on the object itself wins over one on
// a parent. Bodies that are destroyed or not registered in this world are passed over, and -1
// means the collider stands alone.
int32_t PhysicsWorld::Impl::NearestBody(Collider& collider) const {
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

// Mesh data is appended, so the entry must be freshly reset. The shape stays null when a mesh has
// no usable triangle, and callers have to check for that.
void PhysicsWorld::Impl::BuildShape(detail::ColliderEntry& entry, const ColliderShape& shape,
                                    const glm::vec3& lossyScale) {
    const glm::vec3 scale = glm::abs(lossyScale);
    entry.type = shape.type;
    // The offset keeps the sign of the scale while the sizes use its absolute value. Center x = 1
    // under scale -2 lands at -2, on the mirrored side, and the extents stay positive.
    entry.offset = btTransform(btQuaternion::getIdentity(), detail::ToBt(shape.center * lossyScale));
    switch (shape.type) {
        case ColliderShapeType::Box: {
            // Bullet wants half sizes. Size 2 under scale -3 gives 2 * 3 * 0.5 = 3, and the lower
            // bound keeps a zero size from collapsing the box.
            const glm::vec3 half = glm::max(glm::abs(shape.size) * scale * 0.5f, glm::vec3(detail::MIN_MASS));
            entry.halfExtents = detail::ToBt(half);
            entry.shape = std::make_unique<btBoxShape>(entry.halfExtents);
            break;
        }
        case ColliderShapeType::Sphere: {
            // A sphere cannot be stretched, so the largest axis decides. Radius 0.5 under scale
            // (1, 2, 3) becomes 1.5.
            entry.radius = std::max(std::abs(shape.radius) * std::max({scale.x, scale.y, scale.z}), detail::MIN_MASS);
            entry.shape = std::make_unique<btSphereShape>(entry.radius);
            break;
        }
        case ColliderShapeType::Capsule: {
            entry.radius = std::max(std::abs(shape.radius) * std::max(scale.x, scale.z), detail::MIN_MASS);
            const float height = std::abs(shape.height) * scale.y;
            // The height includes both caps, so the radius is taken off each half. Height 4 with
            // radius 0.5 leaves a half segment of 1.5. A height below the diameter is clamped to
            // 0, which makes the capsule a sphere.
            entry.halfSegment = std::max(0.0f, height * 0.5f - entry.radius);
            entry.shape = std::make_unique<btCapsuleShape>(entry.radius, entry.halfSegment * 2.0f);
            break;
        }
        case ColliderShapeType::Mesh: {
            // The center is baked into the vertices below, so an offset here would apply it twice.
            entry.offset = btTransform::getIdentity();
            const std::vector<glm::vec3>& vertices = *shape.vertices;
            const std::vector<int32_t>& indices = *shape.indices;
            for (const glm::vec3& vertex : vertices) {
                const glm::vec3 scaled = (vertex + shape.center) * lossyScale;
                entry.meshVertices.insert(entry.meshVertices.end(), {scaled.x, scaled.y, scaled.z});
            }
            const auto count = static_cast<int32_t>(vertices.size());
            // One or two indices left over at the end are ignored: 7 indices make 2 triangles.
            for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
                // A triangle with an index outside the vertex list is dropped whole, since Bullet
                // would read past the vertex buffer without checking.
                if (std::all_of(indices.begin() + static_cast<std::ptrdiff_t>(i),
                                indices.begin() + static_cast<std::ptrdiff_t>(i + 3),
                                [count](int32_t index) { return index >= 0 && index < count; })) {
                    entry.meshIndices.insert(entry.meshIndices.end(), {indices[i], indices[i + 1], indices[i + 2]});
                }
            }
            if (entry.meshIndices.empty()) {
                return;
            }
            // Bullet keeps pointers into the two vectors and copies nothing. They must not be
            // resized or freed while the shape is in use, although moving the entry keeps their
            // buffers in place.
            entry.meshData = std::make_unique<btTriangleIndexVertexArray>(
                static_cast<int>(entry.meshIndices.size() / 3), entry.meshIndices.data(),
                static_cast<int>(3 * sizeof(int)), count, entry.meshVertices.data(),
                static_cast<int>(3 * sizeof(btScalar)));
            entry.shape = std::make_unique<btBvhTriangleMeshShape>(entry.meshData.get(), true);
            break;
        }
    }
}

// The constraint goes but the joint entry stays live, so a later AttachJoints can build it again.
void PhysicsWorld::Impl::DetachJoints(int32_t bodySlot) {
    for (auto& joint : joints) {
        if (joint.constraint && (joint.bodyA == bodySlot || joint.bodyB == bodySlot)) {
            world.removeConstraint(joint.constraint.get());
            joint.constraint.reset();
        }
    }
}

void PhysicsWorld::Impl::AttachJoints() {
    for (auto& joint : joints) {
        // Joints that already have a constraint are skipped, so this can be called again whenever
        // a body may have become available.
        if (!joint.live || joint.constraint) {
            continue;
        }
        const int32_t a = BodySlotOf(joint.joint->GetGameObject().GetComponent<Rigidbody>().Get());
        const int32_t b = BodySlotOf(joint.joint->ConnectedBody().Get());
        // A missing body, or one without a Bullet body yet, gives -1 and leaves the joint waiting.
        // A joint from a body to itself would constrain nothing.
        if (a < 0 || b < 0 || a == b) {
            continue;
        }
        btRigidBody& rigidA = *bodies[a].rigid;
        btRigidBody& rigidB = *bodies[b].rigid;
        const btVector3 anchor = detail::ToBt(joint.joint->GetTransform().TransformPoint(joint.joint->Anchor()));
        // One world anchor is expressed in the local space of both bodies, so the two pivots
        // coincide at creation and the joint starts without a pull.
        joint.constraint = std::make_unique<btPoint2PointConstraint>(
            rigidA, rigidB, rigidA.getWorldTransform().invXform(anchor), rigidB.getWorldTransform().invXform(anchor));
        // DetachJoints finds the constraint through these slots when either body goes.
        joint.bodyA = a;
        joint.bodyB = b;
        // The flag turns off collision between the two linked bodies.
        world.addConstraint(joint.constraint.get(), true);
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
    impl.joints[slot] = detail::JointEntry{};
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
    detail::JointEntry& entry = m_impl->joints[static_cast<std::size_t>(joint.m_slot)];
    if (entry.constraint) {
        // The world holds a plain pointer, so the constraint must be taken out before the reset
        // below destroys it.
        m_impl->world.removeConstraint(entry.constraint.get());
    }
    entry = detail::JointEntry{};
    joint.m_world = nullptr;
    joint.m_slot = -1;
}

void PhysicsWorld::AddCollider(Collider& collider) {
    if (collider.m_world == this || !collider.IsActiveAndEnabled() || collider.IsDestroyed()) {
        return;
    }
    Impl& impl = *m_impl;
    const int32_t slot = impl.NewColliderSlot();
    detail::ColliderEntry& entry = impl.colliders[slot];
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
    // A collider without a shape is still registered, so RemoveCollider works on it, but it has no
    // Bullet object and nothing can touch it.
    if (!entry.shape) {
        return;
    }
    // Solid primitive shapes become parts of the body's own shape. Triggers need a response flag
    // of their own, and Bullet's triangle mesh shape does not support moving bodies, so both get a
    // separate object. The parts list holds the first kind, while the attached list holds both.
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
    entry.own->setWorldTransform(detail::PoseOf(*entry.transform) * entry.offset);
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (entry.trigger || !collider.PushesBodies()) {
        // Contacts are still found and can be reported, but the solver applies no push.
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    }
    entry.own->setCollisionFlags(flags);
    // A trigger must stay awake to be tested against sleeping bodies.
    entry.own->forceActivationState(entry.trigger ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    // The indices must be set before the object is added, because the broadphase can call the pair
    // filter during the add, and the filter looks up the entry through them.
    entry.own->setUserIndex(slot);
    entry.own->setUserIndex2(detail::KIND_COLLIDER);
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
    detail::ColliderEntry& entry = impl.colliders[slot];
    if (entry.own) {
        // Taken out before the entry is reset, since the reset destroys the object while the world
        // would still point at it.
        impl.world.removeCollisionObject(entry.own.get());
        impl.syncListDirty = true;
    }
    const int32_t bodySlot = entry.body;
    bool wasPart = false;
    if (bodySlot >= 0) {
        detail::BodyEntry& body = impl.bodies[bodySlot];
        // Just a collider that was part of the body's shape forces a rebuild. Triggers and meshes
        // leave that shape unchanged.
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
    entry = detail::ColliderEntry{};
}

void PhysicsWorld::AddBody(Rigidbody& body) {
    if (body.m_world == this || body.IsDestroyed() || !body.IsActiveAndEnabled()) {
        return;
    }
    Impl& impl = *m_impl;
    const int32_t slot = impl.NewBodySlot();
    detail::BodyEntry& entry = impl.bodies[slot];
    entry.live = true;
    entry.body = &body;
    entry.ref = body.GetRefAs<Rigidbody>();
    entry.object = body.GetGameObject().GetRef();
    entry.transform = &body.GetTransform();
    // Set before the loop below, because NearestBody accepts a body only if it is registered in
    // this world.
    body.m_world = this;
    body.m_slot = slot;
    // Colliders already in the world below this body now belong to it.
    std::vector<Ref<Collider>> below;
    body.GetGameObject().GetComponentsInChildren<Collider>(below);
    for (const Ref<Collider>& collider : below) {
        if (collider && collider->m_world == this) {
            // Removal clears the collider's world, without which AddCollider would return at once.
            // A collider with a nearer body of its own goes back to that one.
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
    // Constraints refer to the Bullet body, so they have to go while it still exists.
    impl.DetachJoints(slot);
    detail::BodyEntry& entry = impl.bodies[slot];
    if (entry.rigid) {
        // Saves the motion in the component, because the Bullet body holding it is destroyed with
        // the entry.
        body.m_velocity = detail::ToGlm(entry.rigid->getLinearVelocity());
        body.m_angularVelocity = detail::ToGlm(entry.rigid->getAngularVelocity());
        if (entry.rigid->isInWorld()) {
            impl.world.removeRigidBody(entry.rigid.get());
        }
    }
    // The list is moved out because the entry is reset before the colliders return. They are then
    // remembered by pointer, since adding them again may give them other slots.
    std::vector<int32_t> attached = std::move(entry.attached);
    entry.parts.clear();
    std::vector<Collider*> moving;
    moving.reserve(attached.size());
    for (int32_t colliderSlot : attached) {
        moving.push_back(impl.colliders[colliderSlot].collider);
    }
    // Cleared before the colliders are added again, so that NearestBody passes over this body and
    // finds the next one up, or none.
    body.m_world = nullptr;
    body.m_slot = -1;
    for (Collider* collider : moving) {
        // Its entry still names this body; remove it before the body's slot goes.
        impl.colliders[collider->m_slot].body = -1;
        RemoveCollider(*collider);
    }
    entry = detail::BodyEntry{};
    for (Collider* collider : moving) {
        // AddCollider repeats its own checks, so a collider that is inactive or destroyed by now
        // stays out of the world.
        AddCollider(*collider);
    }
}

}  // namespace engine::physics
