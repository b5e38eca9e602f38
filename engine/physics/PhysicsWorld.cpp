/*
 * Ties the simulation to the application's fixed step and keeps the rules on what may collide: a
 * symmetric layer matrix and a set of ignored collider pairs. A change to either is stored first
 * and then pushed into the simulation, which would otherwise keep the pairs it has already found.
 * Ignored pairs are keyed by collider id, so they last while a collider leaves and re-enters the
 * world, until ForgetCollider drops them.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Application.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/PhysicsWorldImpl.h"

namespace engine::physics {

PhysicsWorld::PhysicsWorld(Application& application)
    : m_application(application), m_impl(std::make_unique<Impl>(*this)) {
    m_impl->world.setGravity(detail::ToBt(m_gravity));
    m_application.AddPhaseCallback(FramePhase::FixedStep, Delegate<>::From(this, &PhysicsWorld::Step));
}

// Unhooks the step first, then clears the back pointers of all that is still registered, because
// OnDisable in colliders and joints goes by m_world and would otherwise call into a destroyed
// world.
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

void PhysicsWorld::SetGravity(const glm::vec3& gravity) {
    m_gravity = gravity;
    m_impl->world.setGravity(detail::ToBt(gravity));
    // Bullet keeps a gravity per body, so bodies already added are updated one by one.
    for (auto& body : m_impl->bodies) {
        if (body.live) {
            m_impl->ApplyGravity(body);
        }
    }
}

void PhysicsWorld::SetLayerCollision(int32_t layerA, int32_t layerB, bool collide) {
    // The range test comes first, so a bad layer never reaches the matrix. An unchanged pair stops
    // here and saves re-adding everything.
    if (layerA < 0 || layerA >= LAYER_COUNT || layerB < 0 || layerB >= LAYER_COUNT ||
        GetLayerCollision(layerA, layerB) == collide) {
        return;
    }
    // Writes one direction only: for layers 3 and 5 the two calls change bit 5 of row 3 and bit 3
    // of row 5.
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
    // A pair can be ignored before either collider has entered a world, so the id may be given
    // here first; once given it stays.
    if (collider.m_id == 0) {
        collider.m_id = ++m_impl->nextId;
    }
    return collider.m_id;
}

void PhysicsWorld::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    const std::pair<int64_t, int64_t> key = detail::IdPair(EnsureId(a), EnsureId(b));
    const bool changed = ignore ? m_impl->ignored.insert(key).second : m_impl->ignored.erase(key) > 0;
    if (!changed) {
        return;
    }
    btCollisionObject* objectA = m_impl->ObjectInWorld(a);
    btCollisionObject* objectB = m_impl->ObjectInWorld(b);
    // A collider out of the world is paired afresh, through the filter, when it comes back.
    if (!objectA || !objectB || objectA == objectB) {
        return;
    }
    // The filter is asked when a pair is made, so one already made has to be taken out by hand.
    if (ignore) {
        m_impl->world.getPairCache()->removeOverlappingPair(
            objectA->getBroadphaseHandle(), objectB->getBroadphaseHandle(), m_impl->world.getDispatcher());
    } else {
        // Pairs are only looked for as objects move or enter, so the one entering again finds
        // the other now.
        m_impl->Readd(*objectA);
    }
}

bool PhysicsWorld::IsCollisionIgnored(const Collider& a, const Collider& b) const {
    return a.m_id != 0 && b.m_id != 0 && m_impl->ignored.count(detail::IdPair(a.m_id, b.m_id)) > 0;
}

void PhysicsWorld::ForgetCollider(const Collider& collider) {
    // The id may stand in either half of a key, so the whole set is searched.
    std::erase_if(m_impl->ignored, [id = collider.m_id](const std::pair<int64_t, int64_t>& key) {
        return key.first == id || key.second == id;
    });
}

}  // namespace engine::physics
