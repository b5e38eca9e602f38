#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "engine/core/Component.h"
#include "engine/di/Injectable.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine::physics {

enum class ForceMode : int32_t {
    // Newtons over the next step.
    Force = 0,
    // Newton-seconds, at once.
    Impulse = 1,
    // A change of velocity at once, whatever the mass.
    VelocityChange = 2,
};

enum class CollisionDetectionMode : int32_t { Discrete = 0, Continuous = 1 };

// A body moved by the physics world (dynamic) or by its transform (kinematic). Its shape is
// made of the non-trigger colliders on its object and on descendants that have no nearer
// Rigidbody. Dynamic bodies write their pose back to the transform after each step; moving the
// transform of one teleports it. Kinematic bodies follow their transform, push dynamic bodies
// and never sleep. Values set while the body is outside a world are kept and applied when it
// enters one. Velocities read 0 while the body sleeps.
// The body is in the world while it is active and it has been given that world (Construct,
// injected before Awake when it comes through the container; by hand otherwise). A body never
// given a world, or whose world has gone, takes no part: colliders below it that have a world
// are static ones.
class Rigidbody : public di::Injectable<Rigidbody, Component> {
public:
    // Joins `world` at once when already active, leaving the one it was in. Keeps a weak handle.
    void Construct(std::shared_ptr<PhysicsWorld> world);

    float Mass() const { return m_mass; }
    void SetMass(float mass);
    bool IsKinematic() const { return m_isKinematic; }
    // Re-adds the body, so its pairs and filtering start over.
    void SetIsKinematic(bool isKinematic);
    bool UseGravity() const { return m_useGravity; }
    void SetUseGravity(bool useGravity);
    // A body that does not detect collisions passes through everything and reports nothing.
    bool DetectCollisions() const { return m_detectCollisions; }
    void SetDetectCollisions(bool detect);
    CollisionDetectionMode DetectionMode() const { return m_detectionMode; }
    // Continuous: the body is swept along its motion each step, so a fast body (a projectile)
    // does not pass through thin colliders.
    void SetDetectionMode(CollisionDetectionMode mode);
    // Below these speeds (m/s, rad/s) for a short while the body sleeps.
    void SetSleepThresholds(float linear, float angular);
    float LinearSleepThreshold() const { return m_linearSleep; }
    float AngularSleepThreshold() const { return m_angularSleep; }

    // A kinematic body reports the velocity of its transform over the last step.
    glm::vec3 Velocity() const;
    void SetVelocity(const glm::vec3& velocity);
    glm::vec3 AngularVelocity() const;
    void SetAngularVelocity(const glm::vec3& velocity);
    // Moves the body and its object's transform to this pose at once, so whatever reads the
    // transform next (a later move within the same step, a query) starts from there. For a
    // kinematic body it is motion, not a jump: its displacement since the last step, over the
    // fixed delta, is the velocity it carries into the next step. That step's contacts report
    // it in their relative velocity, dynamic bodies it meets are pushed at that speed, and
    // Velocity() answers it after the step. Several moves within one step add up to one
    // displacement. A dynamic body is teleported, as when its transform is set.
    void Move(const glm::vec3& position, const glm::quat& rotation);
    // Dynamic bodies only; wakes the body.
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    bool IsSleeping() const;
    void WakeUp();
    bool IsInWorld() const { return m_world != nullptr; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLayerChanged(int32_t previousLayer) override;

private:
    friend class PhysicsWorld;

    void Readd();

    float m_mass = 1.0f;
    bool m_isKinematic = false;
    bool m_useGravity = true;
    bool m_detectCollisions = true;
    CollisionDetectionMode m_detectionMode = CollisionDetectionMode::Discrete;
    float m_linearSleep = 0.05f;
    float m_angularSleep = 0.05f;
    // Outside a world: what a body entering one starts with.
    glm::vec3 m_velocity{0.0f};
    glm::vec3 m_angularVelocity{0.0f};
    // The world the body joins whenever it is enabled.
    std::weak_ptr<PhysicsWorld> m_physics;
    // The world it is in right now; set and cleared by the world (see Collider).
    PhysicsWorld* m_world = nullptr;
    int32_t m_slot = -1;
};

}  // namespace engine::physics
