// A body's Bullet rigid body: its shape made of its colliders, its settings, its velocities and
// forces, and re-adding every object when the filter's answers change.

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/PhysicsWorldImpl.h"

namespace engine::physics {

// Constraints refer to the Bullet bodies they join, so they must go before RebuildBodyShape
// destroys this one. They are made again once the new body exists.
void PhysicsWorld::Impl::RebuildBody(int32_t slot) {
    DetachJoints(slot);
    RebuildBodyShape(slot);
    AttachJoints();
}

void PhysicsWorld::Impl::RebuildBodyShape(int32_t slot) {
    detail::BodyEntry& body = bodies[slot];
    // The stored velocities serve a body that had no Bullet body yet. Otherwise the live ones
    // replace them, so a rebuild in mid-flight does not stop a dynamic body.
    btVector3 velocity = detail::ToBt(body.body->m_velocity);
    btVector3 angular = detail::ToBt(body.body->m_angularVelocity);
    if (body.rigid) {
        velocity = body.rigid->getLinearVelocity();
        angular = body.rigid->getAngularVelocity();
        if (body.rigid->isInWorld()) {
            world.removeRigidBody(body.rigid.get());
        }
        body.rigid.reset();
    }
    body.compound.reset();
    // Without colliders there is no Bullet body. The entry stays with a null `rigid`, which the
    // other methods here check for.
    if (body.parts.empty()) {
        return;
    }
    const btTransform pose = detail::PoseOf(*body.transform);
    const btTransform toBody = pose.inverse();
    btCollisionShape* shape = nullptr;
    // With one collider the Bullet body sits at the shape's own pose, and the offset records the
    // difference. A sphere centered 1 unit above the object's origin gives an offset of 1 up, so
    // the Bullet body, and with it the center of mass, lies at the sphere's center.
    if (body.parts.size() == 1) {
        detail::ColliderEntry& entry = colliders[body.parts[0]];
        entry.child = 0;
        body.offset = toBody * (detail::PoseOf(*entry.transform) * entry.offset);
        shape = entry.shape.get();
    } else {
        // A compound keeps the Bullet body at the object's pose and puts the offsets into its
        // children, so the center of mass is the object's origin.
        body.offset = btTransform::getIdentity();
        body.compound = std::make_unique<btCompoundShape>();
        for (std::size_t i = 0; i < body.parts.size(); ++i) {
            detail::ColliderEntry& entry = colliders[body.parts[i]];
            // The child index must equal the collider's place in `parts`.
            entry.child = static_cast<int32_t>(i);
            body.compound->addChildShape(toBody * (detail::PoseOf(*entry.transform) * entry.offset), entry.shape.get());
        }
        shape = body.compound.get();
    }
    const bool kinematic = body.body->IsKinematic();
    // Bullet takes a mass of 0 as immovable, which a kinematic body needs. A dynamic body set to 0
    // or less gets MIN_MASS instead, so it still moves.
    const float mass = kinematic ? 0.0f : std::max(body.body->Mass(), detail::MIN_MASS);
    btVector3 inertia(0, 0, 0);
    if (!kinematic) {
        shape->calculateLocalInertia(mass, inertia);
    }
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    info.m_startWorldTransform = pose * body.offset;
    body.rigid = std::make_unique<btRigidBody>(info);
    body.rigid->setUserIndex(slot);
    body.rigid->setUserIndex2(detail::KIND_BODY);
    // Version and position are taken from the pose just used and the kinematic velocity is
    // cleared, so the rebuild itself does not count as motion.
    body.version = body.transform->Version();
    body.lastPosition = body.transform->Position();
    body.kinematicVelocity = glm::vec3(0.0f);
    // The flags must be set before the add, because Bullet chooses the default collision filter
    // from them. Gravity comes after it, because addRigidBody writes the world's gravity into
    // dynamic bodies; the ApplyGravity call inside ApplySettings returns early here, as the body
    // is not in the world yet.
    ApplySettings(slot);
    world.addRigidBody(body.rigid.get());
    ApplyGravity(body);
    if (!kinematic) {
        body.rigid->setLinearVelocity(velocity);
        body.rigid->setAngularVelocity(angular);
    }
}

// Brings an existing Bullet body in line with its component's settings without rebuilding it. As a
// side effect a sleeping dynamic body wakes.
void PhysicsWorld::Impl::ApplySettings(int32_t slot) {
    detail::BodyEntry& body = bodies[slot];
    if (!body.rigid) {
        return;
    }
    btRigidBody& rigid = *body.rigid;
    // Clears just the two flags decided below, so that switching a setting off takes effect and
    // Bullet's own flags, such as the static one for zero mass, survive.
    int flags = rigid.getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (body.body->IsKinematic()) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    }
    if (!body.body->DetectCollisions()) {
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    }
    rigid.setCollisionFlags(flags);
    // The state is forced because setActivationState refuses to leave DISABLE_DEACTIVATION.
    if (body.body->IsKinematic()) {
        rigid.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        rigid.forceActivationState(ACTIVE_TAG);
        rigid.setDeactivationTime(0);
    }
    rigid.setSleepingThresholds(body.body->LinearSleepThreshold(), body.body->AngularSleepThreshold());
    // The sweep is sized by the thinnest side of the shape's bounds. Bounds of 0.2 by 1 by 3 give
    // an extent of 0.2, so a step longer than 0.1 is swept with a sphere of radius 0.08. The lower
    // limit keeps the threshold above 0, which would turn the sweep off.
    if (body.body->DetectionMode() == CollisionDetectionMode::Continuous) {
        btVector3 min;
        btVector3 max;
        rigid.getCollisionShape()->getAabb(btTransform::getIdentity(), min, max);
        const btVector3 size = max - min;
        const float extent = std::max(std::min({size.x(), size.y(), size.z()}), detail::MIN_MASS);
        rigid.setCcdMotionThreshold(extent * 0.5f);
        rigid.setCcdSweptSphereRadius(extent * 0.4f);
    } else {
        rigid.setCcdMotionThreshold(0);
        rigid.setCcdSweptSphereRadius(0);
    }
    ApplyGravity(body);
}

void PhysicsWorld::Impl::ApplyGravity(detail::BodyEntry& body) {
    // Outside the world there is no point in setting gravity, since adding the body can overwrite
    // it; callers apply it again after the add.
    if (!body.rigid || !body.rigid->isInWorld()) {
        return;
    }
    const bool use = body.body->UseGravity() && !body.body->IsKinematic();
    // The flag stops Bullet from giving the body the world's gravity when it is added again or the
    // world's gravity changes.
    body.rigid->setFlags(use ? 0 : BT_DISABLE_WORLD_GRAVITY);
    body.rigid->setGravity(use ? detail::ToBt(self.m_gravity) : btVector3(0, 0, 0));
}

// Bullet asks the filter when a pair is formed and then keeps the pair, so objects have to leave
// and return for new answers to count.
void PhysicsWorld::Impl::ReaddAll() {
    for (auto& body : bodies) {
        if (body.live && body.rigid && body.rigid->isInWorld()) {
            Readd(*body.rigid);
        }
    }
    for (auto& entry : colliders) {
        if (entry.live && entry.own) {
            Readd(*entry.own);
        }
    }
}

// Keeps the same Bullet object with its velocity, unlike RebuildBody. Rigid bodies use their own
// remove and add calls, then get their gravity back.
void PhysicsWorld::Impl::Readd(btCollisionObject& object) {
    if (object.getUserIndex2() == detail::KIND_BODY) {
        detail::BodyEntry& body = bodies[object.getUserIndex()];
        world.removeRigidBody(body.rigid.get());
        world.addRigidBody(body.rigid.get());
        ApplyGravity(body);
    } else {
        world.removeCollisionObject(&object);
        world.addCollisionObject(&object);
    }
}

// Finds the Bullet object that stands for a collider: its own, or else that of the body it is part
// of. Null if the collider is in another world or that object is not in the world.
btCollisionObject* PhysicsWorld::Impl::ObjectInWorld(const Collider& collider) {
    if (collider.m_world != &self || collider.m_slot < 0) {
        return nullptr;
    }
    const detail::ColliderEntry& entry = colliders[collider.m_slot];
    btCollisionObject* object = nullptr;
    if (entry.own) {
        object = entry.own.get();
    } else if (entry.body >= 0) {
        object = bodies[entry.body].rigid.get();
    }
    // Bullet clears the handle when the object leaves the world.
    return object && object->getBroadphaseHandle() ? object : nullptr;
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

// The slot is used unchecked, so the body must be in this world; Rigidbody tests m_world before
// calling.
glm::vec3 PhysicsWorld::BodyVelocity(const Rigidbody& body) const {
    const detail::BodyEntry& entry = m_impl->bodies[body.m_slot];
    if (!entry.rigid) {
        return body.m_velocity;
    }
    if (body.IsKinematic()) {
        return entry.kinematicVelocity;
    }
    // Bullet can leave a small velocity on a sleeping body, so it is read as 0.
    return entry.rigid->isActive() ? detail::ToGlm(entry.rigid->getLinearVelocity()) : glm::vec3(0.0f);
}

glm::vec3 PhysicsWorld::BodyAngularVelocity(const Rigidbody& body) const {
    const detail::BodyEntry& entry = m_impl->bodies[body.m_slot];
    if (!entry.rigid) {
        return body.m_angularVelocity;
    }
    return entry.rigid->isActive() && !body.IsKinematic() ? detail::ToGlm(entry.rigid->getAngularVelocity())
                                                          : glm::vec3(0.0f);
}

void PhysicsWorld::SetBodyVelocity(Rigidbody& body, const glm::vec3& velocity, bool angular) {
    detail::BodyEntry& entry = m_impl->bodies[body.m_slot];
    // Nothing reaches Bullet in these cases; the value stays in the component's field, which the
    // caller has already written.
    if (!entry.rigid || body.IsKinematic()) {
        return;
    }
    if (angular) {
        entry.rigid->setAngularVelocity(detail::ToBt(velocity));
    } else {
        entry.rigid->setLinearVelocity(detail::ToBt(velocity));
    }
    // Bullet does not wake a body when its velocity is set, and a sleeping one would not move.
    entry.rigid->activate(true);
}

// The mode travels as an integer because ForceMode is declared in Rigidbody.h, which itself
// includes PhysicsWorld.h. The push acts at the center of mass and adds no spin. With a mass of 2,
// an impulse of 10 adds 5 m/s, while a velocity change of 10 adds 10 m/s.
void PhysicsWorld::AddBodyForce(Rigidbody& body, const glm::vec3& force, int32_t mode) {
    detail::BodyEntry& entry = m_impl->bodies[body.m_slot];
    if (!entry.rigid || body.IsKinematic()) {
        return;
    }
    switch (static_cast<ForceMode>(mode)) {
        case ForceMode::Force:
            entry.rigid->applyCentralForce(detail::ToBt(force));
            break;
        case ForceMode::Impulse:
            entry.rigid->applyCentralImpulse(detail::ToBt(force));
            break;
        case ForceMode::VelocityChange:
            entry.rigid->setLinearVelocity(entry.rigid->getLinearVelocity() + detail::ToBt(force));
            break;
    }
    entry.rigid->activate(true);
}

bool PhysicsWorld::BodySleeping(const Rigidbody& body) const {
    const detail::BodyEntry& entry = m_impl->bodies[body.m_slot];
    // A kinematic body is held in DISABLE_DEACTIVATION and so does not count as sleeping.
    return entry.rigid && entry.rigid->getActivationState() == ISLAND_SLEEPING;
}

void PhysicsWorld::WakeBody(Rigidbody& body) {
    if (detail::BodyEntry& entry = m_impl->bodies[body.m_slot]; entry.rigid) {
        entry.rigid->activate(true);
    }
}

// Empty for a static collider. The collider must hold a valid slot in this world.
Ref<Rigidbody> PhysicsWorld::BodyOf(const Collider& collider) const {
    const detail::ColliderEntry& entry = m_impl->colliders[collider.m_slot];
    return entry.body >= 0 ? m_impl->bodies[entry.body].ref : Ref<Rigidbody>();
}

}  // namespace engine::physics
