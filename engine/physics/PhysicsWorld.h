#pragma once

#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <span>

#include "engine/core/Ref.h"
#include "engine/math/Ray.h"
#include "engine/physics/QueryFilter.h"
#include "engine/physics/RaycastHit.h"

namespace engine {
class Application;
}

namespace engine::physics {

class Collider;
class Joint;
class Rigidbody;

// The physics service of one Application: owns the simulation and steps it once per fixed
// step (FramePhase::FixedStep, after the components' FixedUpdate), one step of the fixed
// delta with no internal sub-steps, on the main thread, so a run repeats exactly.
// Before each step, colliders and kinematic bodies whose transforms moved are brought to
// their new poses (a moved dynamic body is teleported); after it, dynamic bodies write their
// poses to their transforms. Colliders, bodies and joints are given the world through their
// Construct (EngineServicesInstaller binds it, so the container injects it); each keeps a weak
// handle, and the world lets go of everything it holds when it goes. Make it before the scenes
// that use it and drop it before the Application.
//
// Layers: each collider is on its object's layer (0..31); two layers collide unless
// SetLayerCollision turned the pair off. A body is on its own object's layer.
//
// Queries fill caller buffers and allocate nothing once warmed up. They see the poses of this
// moment (transforms moved earlier in the frame are brought over first) and follow these
// rules, besides the filter's:
// - Inactive objects, disabled colliders and colliders of bodies that detect no collisions
//   are never hit.
// - A ray or cast whose origin lies inside a collider (on its surface counts as inside) does
//   not hit that collider. A mesh encloses nothing.
// - Mesh back faces are not hit (see MeshCollider).
// - A sphere cast reports a collider its sphere overlaps at the start, when the origin is
//   outside it, at distance 0, with the point at the origin and the normal against the
//   direction.
// - One hit per collider (its nearest), ordered by distance, ties by collider id; a buffer too
//   small keeps the nearest. The closest-hit forms return the first of that order.
// - An overlap counts touching (within TOUCH_TOLERANCE), is ordered by collider id and drops
//   what does not fit the buffer; it returns how many it wrote.
// - A zero or negative distance or radius (a cast's radius) finds nothing.
class PhysicsWorld {
public:
    static constexpr float FIXED_DELTA = 0.02f;
    static constexpr float TOUCH_TOLERANCE = 1e-4f;
    static constexpr int32_t LAYER_COUNT = 32;

    explicit PhysicsWorld(Application& application);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    glm::vec3 Gravity() const { return m_gravity; }
    void SetGravity(const glm::vec3& gravity);
    // Symmetric; out-of-range layers are ignored. Pairs already touching part at the next step.
    void SetLayerCollision(int32_t layerA, int32_t layerB, bool collide);
    bool GetLayerCollision(int32_t layerA, int32_t layerB) const;
    // Two colliders that ignore each other never touch. The pair is forgotten when either
    // collider is destroyed.
    void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
    bool IsCollisionIgnored(const Collider& a, const Collider& b) const;

    bool Raycast(const math::Ray& ray, float maxDistance, RaycastHit& hit, const QueryFilter& filter = {});
    std::size_t RaycastAll(const math::Ray& ray, float maxDistance, std::span<RaycastHit> hits,
                           const QueryFilter& filter = {});
    bool SphereCast(const math::Ray& ray, float radius, float maxDistance, RaycastHit& hit,
                    const QueryFilter& filter = {});
    std::size_t SphereCastAll(const math::Ray& ray, float radius, float maxDistance, std::span<RaycastHit> hits,
                              const QueryFilter& filter = {});
    std::size_t OverlapSphere(const glm::vec3& center, float radius, std::span<Ref<Collider>> colliders,
                              const QueryFilter& filter = {});

    // Runs one step now; the frame calls it once per fixed step.
    void Step();

private:
    friend class Collider;
    friend class CharacterController;
    friend class Joint;
    friend class Rigidbody;
    // The Bullet side, in engine/physics/detail, private to this module.
    struct Impl;

    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    // Drops the collider's ignore pairs; it is being destroyed.
    void ForgetCollider(const Collider& collider);
    int64_t EnsureId(Collider& collider);
    void AddJoint(Joint& joint);
    void RemoveJoint(Joint& joint);
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    // Re-adds a body whose kind, layer or collision detection changed.
    void ReaddBody(Rigidbody& body);
    void ApplyBodySettings(Rigidbody& body);
    glm::vec3 BodyVelocity(const Rigidbody& body) const;
    glm::vec3 BodyAngularVelocity(const Rigidbody& body) const;
    void SetBodyVelocity(Rigidbody& body, const glm::vec3& velocity, bool angular);
    void AddBodyForce(Rigidbody& body, const glm::vec3& force, int32_t mode);
    bool BodySleeping(const Rigidbody& body) const;
    void WakeBody(Rigidbody& body);
    Ref<Rigidbody> BodyOf(const Collider& collider) const;
    // The nearest blocking hit of a capsule swept from `center` along `motion`, for the
    // character controller: colliders whose layer collides with `self`'s, no triggers, not
    // `self`'s hierarchy, nothing it moves away from.
    bool SweepCapsule(const Collider& self, const glm::vec3& center, float radius, float halfSegment,
                      const glm::vec3& motion, RaycastHit& hit);

    Application& m_application;
    glm::vec3 m_gravity{0.0f, -9.81f, 0.0f};
    std::unique_ptr<Impl> m_impl;
};

}  // namespace engine::physics
