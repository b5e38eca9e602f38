#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <span>

namespace engine {
class Transform;
}
namespace engine::physics {
class PhysicsWorld;
struct RaycastHit;
}  // namespace engine::physics

namespace GRVN::Game::Characters::NPC::Behaviours {

// The geometry and sight tests that computer-controlled characters share. Stateless apart from
// one hit buffer used by every caller in turn on the main thread; no caller keeps hits across
// calls.
class BotsBehaviour {
public:
    static constexpr int32_t SHARED_HITS = 10;
    // How far the sight test starts above the bot's feet.
    static constexpr float EYE_HEIGHT = 1.0f;

    static bool CloseEnoughToShoot(const glm::vec3& botPosition, const glm::vec3& targetPosition,
                                   float shootingDistance);

    // A sphere cast from the bot's eyes toward the target, as far as the target: true when the
    // nearest hit that is not the bot's own is the target's. A collider on the target's transform or
    // below it counts as the target; one on the bot's or below it is skipped. Without `hits` the shared buffer is used,
    // so more colliders along the way than it holds may hide the target.
    static bool CanSeeTarget(engine::physics::PhysicsWorld& physics, const engine::Transform& bot,
                             const engine::Transform& target, uint32_t layerMask, float sphereRadius,
                             std::span<engine::physics::RaycastHit> hits = {});

    // Turns `previous` toward the yaw that faces the target on the ground plane, by at most
    // angularSpeed (degrees per second) x deltaTime. The height difference is left out, so a
    // target above or below never tilts the character.
    static glm::quat RotateTowardsTarget(const glm::vec3& myPosition, const glm::vec3& targetPosition,
                                         const glm::quat& previous, float angularSpeed, float deltaTime);

    // The target's position when the target is more than half the shooting distance from the
    // agent's destination, or the bot is within 0.5 of that destination; else none (keep it).
    static std::optional<glm::vec3> GetNavigationDestination(const glm::vec3& myPosition,
                                                             const glm::vec3& targetPosition,
                                                             const glm::vec3& currentDestination,
                                                             float shootingDistance);

    // (position - from) normalised, or zero when it is not longer than 1e-5.
    static glm::vec3 DirectionOrZero(const glm::vec3& from, const glm::vec3& to);
};

}  // namespace GRVN::Game::Characters::NPC::Behaviours
