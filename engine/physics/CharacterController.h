#pragma once

#include <cstdint>
#include <glm/glm.hpp>

#include "engine/physics/Collider.h"

namespace engine::physics {

// Which sides a Move touched something on; bits of CharacterController::Move's result.
enum class CollisionFlags : uint32_t { None = 0, Sides = 1, Above = 2, Below = 4 };

// A capsule (axis y, around the object's position plus Center) moved by its owner rather than
// by the simulation: Move takes it at once as far as the colliders its layer collides with let
// it, sliding along what it meets and climbing ledges up to StepOffset. Triggers and the
// object's own hierarchy never block it. It is in the physics world as a collider, so queries
// hit it and contacts name it, but it pushes nothing: bodies pass through it unless they
// move it themselves. Disabled, it leaves the world, so its transform can be set freely
// (a teleport) and it comes back where it is when enabled again. Like every collider it needs
// its world given (Collider::Construct); without one it never moves.
class CharacterController : public Collider {
public:
    static constexpr int32_t MAX_SLIDES = 4;

    float Radius() const { return m_radius; }
    void SetRadius(float radius);
    float Height() const { return m_height; }
    void SetHeight(float height);
    float StepOffset() const { return m_stepOffset; }
    void SetStepOffset(float stepOffset) { m_stepOffset = stepOffset; }
    // The gap kept from what it touches, so the next move does not start inside it.
    float SkinWidth() const { return m_skinWidth; }
    void SetSkinWidth(float skinWidth) { m_skinWidth = skinWidth; }

    // Moves by `motion` at once; returns the CollisionFlags bits touched. Does nothing while
    // outside the world.
    uint32_t Move(const glm::vec3& motion);
    // Moves by the horizontal part of `velocity` times this frame's delta, falling under the
    // world's gravity while not grounded (the vertical part of `velocity` is ignored).
    uint32_t SimpleMove(const glm::vec3& velocity);
    // Whether the last move ended standing on something.
    bool IsGrounded() const { return m_grounded; }
    // The last move's displacement over the frame's delta.
    const glm::vec3& Velocity() const { return m_velocity; }

    ColliderShape Shape() const override;
    bool PushesBodies() const override { return false; }

private:
    // One collide-and-slide pass from `center` along `motion`; returns the end point.
    glm::vec3 Slide(const glm::vec3& center, const glm::vec3& motion, uint32_t& flags);

    float m_radius = 0.5f;
    float m_height = 2.0f;
    float m_stepOffset = 0.3f;
    float m_skinWidth = 0.02f;
    float m_fallSpeed = 0.0f;
    bool m_grounded = false;
    glm::vec3 m_velocity{0.0f};
};

}  // namespace engine::physics
