// Contact and trigger pairs after a step, turned into enter, stay and exit calls on both sides.

#include <algorithm>

#include "engine/core/ComponentLifecycle.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/PhysicsWorldImpl.h"

namespace engine::physics {

// Fills `current` with one record per touching pair of colliders, sorted by id. BuildEvents then
// compares it with the pairs of the step before, and Dispatch calls the hooks.
void PhysicsWorld::Impl::CollectContacts() {
    current.clear();
    const int manifolds = dispatcher.getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            // Bullet also keeps points that are still slightly apart. A gap of 0.005 counts as
            // touching, one of 0.02 does not.
            if (point.getDistance() > detail::CONTACT_DISTANCE) {
                continue;
            }
            int32_t slotA = Resolve(manifold->getBody0(), point.m_index0);
            int32_t slotB = Resolve(manifold->getBody1(), point.m_index1);
            // Points that do not lead to two different colliders are dropped.
            if (slotA < 0 || slotB < 0 || slotA == slotB) {
                continue;
            }
            glm::vec3 normal = detail::ToGlm(point.m_normalWorldOnB);
            // The lower id always becomes A, so a pair has the same key whichever way round Bullet
            // stores it. Ids 7 and 3 become (3, 7), and the normal is turned so that it still
            // points from B towards A.
            if (colliders[slotA].id > colliders[slotB].id) {
                std::swap(slotA, slotB);
                normal = -normal;
            }
            detail::PairRecord record;
            record.idA = colliders[slotA].id;
            record.idB = colliders[slotB].id;
            record.slotA = slotA;
            record.slotB = slotB;
            ContactPoint& contact = record.contacts[0];
            contact.point = detail::ToGlm((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
            contact.normal = normal;
            contact.separation = point.getDistance();
            // Records start with a single point each; points of the same pair are joined after
            // sorting.
            record.contactCount = 1;
            current.push_back(std::move(record));
        }
    }
    // Sorting puts records of one pair side by side, which the merge needs, and BuildEvents relies
    // on the order too. Being stable, it keeps a pair's points in the order they were found, and
    // that decides which ones stay when there are more than MAX_CONTACTS.
    std::stable_sort(current.begin(), current.end(), detail::PairKeyLess);
    // Merge the points of one pair (several manifold points, or a body's several children).
    std::size_t write = 0;
    // Compacts in place, with `write` counting the finished records. For the keys (1,2), (1,2),
    // (1,5) the second joins the first, the third moves to index 1, and the size becomes 2.
    for (std::size_t read = 0; read < current.size(); ++read) {
        if (write > 0 && current[write - 1].idA == current[read].idA && current[write - 1].idB == current[read].idB) {
            detail::PairRecord& into = current[write - 1];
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
    // Filled in once per merged pair. The velocities are stored now, so hooks that change a body's
    // speed during Dispatch do not alter what later hooks are told.
    for (detail::PairRecord& record : current) {
        const detail::ColliderEntry& a = colliders[record.slotA];
        const detail::ColliderEntry& b = colliders[record.slotB];
        record.a = a.ref;
        record.b = b.ref;
        record.trigger = a.trigger || b.trigger;
        record.velocityA = VelocityOf(a);
        record.velocityB = VelocityOf(b);
    }
}

// Walks both sorted lists side by side. A pair just in `previous` has ended, one just in `current`
// is new, and one in both goes on. With (1,2), (1,5) before and (1,5), (2,3) now, the events are
// Exit, Stay, Enter.
void PhysicsWorld::Impl::BuildEvents() {
    events.clear();
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < previous.size() || j < current.size()) {
        if (j == current.size() || (i < previous.size() && detail::PairKeyLess(previous[i], current[j]))) {
            events.push_back({detail::EventKind::Exit, previous[i]});
            // The old points no longer hold, so an exit carries none; its velocities are those
            // last recorded.
            events.back().pair.contactCount = 0;
            ++i;
        } else if (i == previous.size() || detail::PairKeyLess(current[j], previous[i])) {
            events.push_back({detail::EventKind::Enter, current[j]});
            ++j;
        } else {
            events.push_back({detail::EventKind::Stay, current[j]});
            ++i;
            ++j;
        }
    }
    // This step's pairs become the ones to compare with next time. The older list left in
    // `current` is cleared by CollectContacts.
    std::swap(previous, current);
}

// Tells whether a recorded collider can still take part. The id must match as well, so a collider
// now registered under a different id does not receive events of the old one.
bool PhysicsWorld::Impl::StillThere(const Ref<Collider>& collider, int64_t id, const PhysicsWorld& owner) {
    const Collider* alive = collider.Get();
    return alive && !alive->IsDestroyed() && alive->m_world == &owner && alive->m_id == id &&
           alive->IsActiveAndEnabled();
}

// Both colliders are checked again before each side, because a hook run for an earlier event or
// for side A may have destroyed, disabled or moved one of them. The rest of that event is then
// dropped. `event` refers into `events`, so the vector must not change while hooks run.
void PhysicsWorld::Impl::Dispatch() {
    for (std::size_t e = 0; e < events.size(); ++e) {
        const detail::PendingEvent& event = events[e];
        for (int side = 0; side < 2; ++side) {
            if (!StillThere(event.pair.a, event.pair.idA, self) || !StillThere(event.pair.b, event.pair.idB, self)) {
                break;
            }
            Deliver(event, side == 0);
        }
    }
    events.clear();
}

// Builds the event as seen by one side and hands it to that side's objects. Both references must
// be live, as they are used without a check; Dispatch tests them just before.
void PhysicsWorld::Impl::Deliver(const detail::PendingEvent& event, bool toA) {
    Collider& receiver = *(toA ? event.pair.a : event.pair.b).Get();
    Collider& other = *(toA ? event.pair.b : event.pair.a).Get();
    const detail::ColliderEntry& receiverEntry = colliders[receiver.m_slot];
    const detail::ColliderEntry& otherEntry = colliders[other.m_slot];
    Collision collision;
    // Trigger hooks receive just the other collider, so the collision stays empty for them.
    if (!event.pair.trigger) {
        collision.thisCollider = toA ? event.pair.a : event.pair.b;
        collision.collider = toA ? event.pair.b : event.pair.a;
        if (otherEntry.body >= 0) {
            collision.rigidbody = bodies[otherEntry.body].ref;
            collision.gameObject = bodies[otherEntry.body].object;
        } else {
            collision.gameObject = otherEntry.object;
        }
        // The other side's velocity minus the receiver's. If A moves at (3,0,0) and B rests, A is
        // told (-3,0,0) and B (3,0,0).
        collision.relativeVelocity =
            toA ? event.pair.velocityB - event.pair.velocityA : event.pair.velocityA - event.pair.velocityB;
        collision.contactCount = event.pair.contactCount;
        for (int32_t c = 0; c < event.pair.contactCount; ++c) {
            ContactPoint contact = event.pair.contacts[static_cast<std::size_t>(c)];
            // Stored normals point towards A. Turning them for B makes the normal point towards
            // the receiver on both sides.
            if (!toA) {
                contact.normal = -contact.normal;
            }
            collision.contacts[static_cast<std::size_t>(c)] = contact;
        }
    }
    // Keep the objects alive for the call: a hook may destroy them (freed at end of frame).
    const Ref<GameObject> own = receiverEntry.object;
    const Ref<GameObject> bodyObject = receiverEntry.body >= 0 ? bodies[receiverEntry.body].object : Ref<GameObject>();
    // For a trigger `collision.collider` is empty, so the reference comes from the pair.
    const Ref<Collider> otherRef = collision.collider ? collision.collider : (toA ? event.pair.b : event.pair.a);
    DeliverTo(own, event, collision, otherRef);
    // A child collider's event also goes to its body's object. When both are the same object the
    // second call is skipped, or its components would be told twice.
    if (bodyObject && !(bodyObject == own)) {
        DeliverTo(bodyObject, event, collision, otherRef);
    }
}

void PhysicsWorld::Impl::DeliverTo(const Ref<GameObject>& objectRef, const detail::PendingEvent& event,
                                   const Collision& collision, const Ref<Collider>& otherRef) {
    GameObject* object = objectRef.Get();
    if (!object || !object->ActiveInHierarchy()) {
        return;
    }
    // The count is taken before any hook runs, so components added by a hook do not get this
    // event. The second bound in the loop covers a list that has become shorter.
    const std::size_t count = object->Components().size();
    for (std::size_t i = 0; i < count && i < object->Components().size(); ++i) {
        // The copied pointer keeps the component alive while its own hook runs, even if the hook
        // removes it from the list.
        const std::shared_ptr<Component> component = object->Components()[i];
        if (event.pair.trigger) {
            Collider* other = otherRef.Get();
            if (!other) {
                return;
            }
            switch (event.kind) {
                case detail::EventKind::Enter:
                    ComponentLifecycle::TriggerEnter(*component, *other);
                    break;
                case detail::EventKind::Stay:
                    ComponentLifecycle::TriggerStay(*component, *other);
                    break;
                case detail::EventKind::Exit:
                    ComponentLifecycle::TriggerExit(*component, *other);
                    break;
            }
        } else {
            switch (event.kind) {
                case detail::EventKind::Enter:
                    ComponentLifecycle::CollisionEnter(*component, collision);
                    break;
                case detail::EventKind::Stay:
                    ComponentLifecycle::CollisionStay(*component, collision);
                    break;
                case detail::EventKind::Exit:
                    ComponentLifecycle::CollisionExit(*component, collision);
                    break;
            }
        }
    }
}

// Forgets a collider's pairs, so BuildEvents makes no Exit for them and a later touch starts again
// with Enter. Erasing keeps the remaining records sorted, as the next comparison requires.
void PhysicsWorld::Impl::DropPairsOf(int64_t id) {
    std::erase_if(previous, [id](const detail::PairRecord& record) { return record.idA == id || record.idB == id; });
}

}  // namespace engine::physics
