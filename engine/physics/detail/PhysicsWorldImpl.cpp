// The world's Bullet objects and the pair filter that decides which colliders may touch.

#include "engine/physics/detail/PhysicsWorldImpl.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

namespace engine::physics {

// Sets up the Bullet world so that candidate pairs go through PairAllowed, and takes the world's
// objects out again at the end. When the broadphase finds two overlapping boxes, PairFilter hands
// both objects to PairAllowed, which reduces each to a Side and compares body, detection switch,
// layer and ignored ids. SideOf reads the slot and kind kept in an object's user indices, so both
// must be set before the object enters the world.
PhysicsWorld::Impl::Impl(PhysicsWorld& owner)
    : self(owner),
      dispatcher(&configuration),
      filter(*this),
      world(&dispatcher, &broadphase, &solver, &configuration),
      querySphere(1.0f) {
    world.getPairCache()->setOverlapFilterCallback(&filter);
    world.getSolverInfo().m_numIterations = 10;
    queryObject.setCollisionShape(&querySphere);
    // All bits set means that every layer pair collides until the matrix is changed.
    layerMatrix.fill(0xFFFFFFFFu);
}

// The entry tables are declared after the world and so are destroyed before it. Without these
// removals the world's destructor would walk freed objects. Constraints go first because they
// refer to bodies.
PhysicsWorld::Impl::~Impl() {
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

PhysicsWorld::Impl::Side PhysicsWorld::Impl::SideOf(const btCollisionObject& object) const {
    Side side;
    side.object = &object;
    if (object.getUserIndex2() == detail::KIND_BODY) {
        const detail::BodyEntry& body = bodies[object.getUserIndex()];
        side.body = object.getUserIndex();
        side.layer = body.object ? body.object->Layer() : 0;
        side.detect = body.body->DetectCollisions();
    } else {
        // A trigger or mesh under a body has its own object but still reports that body, so it
        // does not pair with the body it belongs to.
        const detail::ColliderEntry& entry = colliders[object.getUserIndex()];
        side.layer = entry.layer;
        side.body = entry.body;
        side.detect = entry.body < 0 || bodies[entry.body].body->DetectCollisions();
    }
    return side;
}

bool PhysicsWorld::Impl::PairAllowed(const btCollisionObject& a, const btCollisionObject& b) const {
    const Side sa = SideOf(a);
    const Side sb = SideOf(b);
    // Two bodiless colliders cannot move each other. Ruling them out here also means that equal
    // body numbers below name one real body, not -1 twice.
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
            ForEachId(b,
                      [&](int64_t idb) { ignoredPair = ignoredPair || ignored.count(detail::IdPair(ida, idb)) > 0; });
        });
        if (ignoredPair) {
            return false;
        }
    }
    return true;
}

}  // namespace engine::physics
