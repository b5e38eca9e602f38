#include "engine/physics/CharacterController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"

namespace engine::physics {
namespace {

// A hit normal steeper than this (its y) is ground below or a ceiling above; the rest are sides.
constexpr float FLOOR_NORMAL_Y = 0.7f;
constexpr float MIN_MOVE = 1e-5f;

constexpr uint32_t Bit(CollisionFlags flag) {
    return static_cast<uint32_t>(flag);
}

}  // namespace

void CharacterController::SetRadius(float radius) {
    m_radius = radius;
    ShapeChanged();
}

void CharacterController::SetHeight(float height) {
    m_height = height;
    ShapeChanged();
}

ColliderShape CharacterController::Shape() const {
    ColliderShape shape;
    shape.type = ColliderShapeType::Capsule;
    shape.center = Center();
    shape.radius = m_radius;
    shape.height = m_height;
    return shape;
}

glm::vec3 CharacterController::Slide(const glm::vec3& center, const glm::vec3& motion, uint32_t& flags) {
    PhysicsWorld& world = *World();
    const float halfSegment = std::max(0.0f, m_height * 0.5f - m_radius);
    glm::vec3 position = center;
    glm::vec3 remaining = motion;
    for (int32_t pass = 0; pass < MAX_SLIDES && glm::length(remaining) > MIN_MOVE; ++pass) {
        const float length = glm::length(remaining);
        const glm::vec3 direction = remaining / length;
        // The sweep reaches a skin further than the move, and a hit puts the capsule exactly a
        // skin from the surface (backing out when it was closer): so the capsule comes to rest
        // at one height above the ground instead of creeping down a skin and popping back.
        RaycastHit hit;
        if (!world.SweepCapsule(*this, position, m_radius, halfSegment, direction * (length + m_skinWidth), hit)) {
            position += remaining;
            break;
        }
        const float travel = std::min(length, hit.distance - m_skinWidth);
        position += direction * travel;
        if (hit.normal.y > FLOOR_NORMAL_Y) {
            flags |= Bit(CollisionFlags::Below);
        } else if (hit.normal.y < -FLOOR_NORMAL_Y) {
            flags |= Bit(CollisionFlags::Above);
        } else {
            flags |= Bit(CollisionFlags::Sides);
        }
        remaining -= direction * travel;
        remaining -= hit.normal * glm::dot(remaining, hit.normal);
    }
    return position;
}

uint32_t CharacterController::Move(const glm::vec3& motion) {
    if (!World()) {
        return Bit(CollisionFlags::None);
    }
    Transform& transform = GetTransform();
    const glm::vec3 start = transform.Position() + Center();
    const glm::vec3 horizontal(motion.x, 0.0f, motion.z);
    // Up by the step offset, across, then down again by what it rose plus the vertical part:
    // a ledge lower than the step offset is climbed, a higher one stops the move across.
    const bool climb = m_grounded && m_stepOffset > 0.0f && glm::length(horizontal) > MIN_MOVE;
    uint32_t ignored = 0;
    uint32_t flags = 0;
    glm::vec3 position = climb ? Slide(start, glm::vec3(0.0f, m_stepOffset, 0.0f), ignored) : start;
    const float rise = position.y - start.y;
    position = Slide(position, horizontal, flags);
    position = Slide(position, glm::vec3(0.0f, motion.y - rise, 0.0f), flags);
    if ((flags & Bit(CollisionFlags::Below)) == 0 && motion.y <= 0.0f) {
        // The slide stops a skin short of the ground, so ground within two skins still counts.
        RaycastHit ground;
        const float halfSegment = std::max(0.0f, m_height * 0.5f - m_radius);
        if (World()->SweepCapsule(*this, position, m_radius, halfSegment, glm::vec3(0.0f, -2.0f * m_skinWidth, 0.0f),
                                  ground) &&
            ground.normal.y > FLOOR_NORMAL_Y) {
            flags |= Bit(CollisionFlags::Below);
        }
    }
    transform.SetPosition(position - Center());
    const float delta = GetTime().DeltaTime();
    m_velocity = delta > 0.0f ? (position - start) / delta : glm::vec3(0.0f);
    m_grounded = (flags & Bit(CollisionFlags::Below)) != 0;
    return flags;
}

uint32_t CharacterController::SimpleMove(const glm::vec3& velocity) {
    if (!World()) {
        return Bit(CollisionFlags::None);
    }
    const float delta = GetTime().DeltaTime();
    const float gravity = World()->Gravity().y;
    // Grounded, it still presses down by one step of gravity so it keeps finding the ground.
    m_fallSpeed = m_grounded ? gravity * delta : m_fallSpeed + gravity * delta;
    return Move(glm::vec3(velocity.x * delta, m_fallSpeed * delta, velocity.z * delta));
}

}  // namespace engine::physics
