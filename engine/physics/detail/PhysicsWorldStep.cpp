// The fixed step: moved transforms into the world, one Bullet step, poses back out, then contacts.

#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/PhysicsWorldImpl.h"

namespace engine::physics {

// Finds moved transforms by comparing each Transform's Version with the number stored on its
// entry, and pushes only those poses into Bullet. With forStep set it also refreshes the bodies'
// velocities, so it must walk them even when nothing moved.
void PhysicsWorld::Impl::Sync(bool forStep) {
    // No transform of the application moved since the last pass: every pose is already here.
    // Queries come often and mostly between moves, so this saves them a walk over every entry.
    const uint64_t changes = self.m_application.Scenes().TransformChangeCount();
    if (!forStep && !syncListDirty && changes == syncedChanges) {
        return;
    }
    for (auto& body : bodies) {
        if (!body.live || !body.rigid) {
            continue;
        }
        const uint64_t version = body.transform->Version();
        const bool moved = version != body.version;
        if (moved) {
            // The offset maps the transform's pose to the Bullet body's pose; WriteBack applies
            // its inverse on the way out.
            const btTransform pose = detail::PoseOf(*body.transform) * body.offset;
            body.rigid->setWorldTransform(pose);
            if (!body.body->IsKinematic()) {
                // A teleport: the next step starts from here with no swept motion.
                body.rigid->setInterpolationWorldTransform(pose);
                body.rigid->activate(true);
            }
            // The broadphase keeps its own box for the object, so without this a query made before
            // the next step would look in the old place.
            world.updateSingleAabb(body.rigid.get());
            body.version = version;
        }
        if (forStep) {
            if (body.body->IsKinematic()) {
                const glm::vec3 position = body.transform->Position();
                // Runs for unmoved bodies too, so one that stops drops to zero. With a FIXED_DELTA
                // of 0.02, a move of 0.1 gives a velocity of 5.
                body.kinematicVelocity = (position - body.lastPosition) / FIXED_DELTA;
                body.lastPosition = position;
                body.stepVelocity = body.kinematicVelocity;
            } else {
                body.stepVelocity =
                    body.rigid->isActive() ? detail::ToGlm(body.rigid->getLinearVelocity()) : glm::vec3(0.0f);
            }
        }
    }
    // Rebuilt before the loop below, which indexes colliders by the stored slot.
    if (syncListDirty) {
        syncList.clear();
        for (std::size_t i = 0; i < colliders.size(); ++i) {
            if (colliders[i].live && colliders[i].own) {
                syncList.push_back({colliders[i].transform, colliders[i].version, static_cast<int32_t>(i)});
            }
        }
        syncListDirty = false;
    }
    for (detail::SyncItem& item : syncList) {
        const uint64_t version = item.transform->Version();
        if (version != item.version) {
            detail::ColliderEntry& entry = colliders[item.slot];
            entry.own->setWorldTransform(detail::PoseOf(*entry.transform) * entry.offset);
            world.updateSingleAabb(entry.own.get());
            entry.version = version;
            // Both copies need the new version: this one is tested on each pass, the entry's seeds
            // the next rebuild.
            item.version = version;
        }
    }
    syncedChanges = changes;
}

void PhysicsWorld::Impl::WriteBack() {
    for (auto& body : bodies) {
        if (!body.live || !body.rigid || body.body->IsKinematic() || !body.rigid->isActive()) {
            continue;
        }
        const btTransform pose = body.rigid->getWorldTransform() * body.offset.inverse();
        body.transform->SetPositionAndRotation(detail::ToGlm(pose.getOrigin()), detail::ToGlm(pose.getRotation()));
        // Read after the write, so the next Sync does not take the simulated pose for a teleport.
        body.version = body.transform->Version();
    }
}

void PhysicsWorld::Step() {
    Impl& impl = *m_impl;
    impl.Sync(true);
    // Zero substeps makes Bullet advance once by exactly the given time, with no accumulator.
    impl.world.stepSimulation(FIXED_DELTA, 0, FIXED_DELTA);
    impl.WriteBack();
    impl.CollectContacts();
    impl.BuildEvents();
    impl.Dispatch();
}

}  // namespace engine::physics
