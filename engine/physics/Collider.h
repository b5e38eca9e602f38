#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/di/Injectable.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine::physics {

class Rigidbody;

// The base of the collider components. A collider is in the physics world while it is
// enabled, its object is active in the hierarchy and it has been given that world (Construct,
// injected before Awake when it comes through the container; code that adds colliders by hand
// calls it itself). A collider never given a world, or whose world has gone, takes no part:
// queries never see it and it reports no contacts.
// It belongs to the nearest Rigidbody on its object or an ancestor (a child collider moves
// with that body); without one it is static and follows its transform when moved. The body is
// found when the collider enters the world or a body is added or removed above it; moving a
// collider under another parent keeps its body until it is disabled and enabled again. Its
// object's scale is read when it enters the world.
// A trigger never pushes anything; it reports overlaps and is skipped by queries unless they
// ask for triggers.
class Collider : public di::Injectable<Collider, Behaviour> {
public:
    // Joins `world` at once when already enabled and active, leaving the one it was in. The
    // collider keeps only a weak handle: the world's owner decides how long it lives.
    void Construct(std::shared_ptr<PhysicsWorld> world);

    const glm::vec3& Center() const { return m_center; }
    void SetCenter(const glm::vec3& center);
    bool IsTrigger() const { return m_isTrigger; }
    void SetIsTrigger(bool isTrigger);
    // Given when the collider first enters a world, in that order; 0 before. Orders hits and
    // overlaps of equal distance, so runs repeat.
    int64_t Id() const { return m_id; }
    // The body the collider moves with, empty for a static collider or one not in a world.
    Ref<Rigidbody> AttachedRigidbody() const;

    // The geometry the world builds the collider from.
    virtual ColliderShape Shape() const = 0;
    // False for a collider that bodies pass through although it is no trigger.
    virtual bool PushesBodies() const { return true; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLayerChanged(int32_t previousLayer) override;
    void OnDestroy() override;
    // A subclass calls it after a change of its geometry, so the world rebuilds the shape.
    void ShapeChanged();
    // The world the collider is in, or null.
    PhysicsWorld* World() const { return m_world; }

private:
    friend class PhysicsWorld;

    // The world the collider joins whenever it is enabled.
    std::weak_ptr<PhysicsWorld> m_physics;
    glm::vec3 m_center{0.0f};
    bool m_isTrigger = false;
    int64_t m_id = 0;
    // The world it is in right now, null outside one. Set and cleared by the world, which
    // clears it when the world goes first.
    PhysicsWorld* m_world = nullptr;
    int32_t m_slot = -1;
};

}  // namespace engine::physics
