#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class Random;
class Transform;
}  // namespace engine
namespace engine::physics {
class PhysicsWorld;
struct RaycastHit;
}  // namespace engine::physics

namespace GRVN::Game::Characters::Attacks::Projectiles {
class IRangedProjectile;
}

namespace GRVN::Game::Characters::NPC::Behaviours {

// The geometry and sight tests that computer-controlled characters share. Stateless apart from
// one hit buffer used by every caller in turn on the main thread; no caller keeps hits across
// calls.
class BotsBehaviour {
public:
    static constexpr int32_t SHARED_HITS = 10;
    // How far the sight test starts above the bot's feet.
    static constexpr float EYE_HEIGHT = 1.0f;

    // Read by the game modes' bots when they dodge a damaging target.
    static constexpr float ANGLE_TO_ROTATE_ESCAPING_FROM_DAMAGING_TARGET = 10.0f;
    static constexpr float DISTANCE_PERCENT_MOVE_CLOSER_TO_DAMAGING_TARGET = 0.9f;
    static constexpr float DISTANCE_PERCENT_MOVE_FURTHER_FROM_DAMAGING_TARGET = 1.5f;
    static constexpr float DISTANCE_TO_CHECK_ESCAPE_DIRECTIONS = 5.0f;
    static constexpr float DISTANCE_TO_CHECK_ESCAPING_FROM_DAMAGE = 3.0f;
    static constexpr float MULTIPLIER_DIRECTION_DISTANCE_TO_ESCAPE = 3.0f;

    using Grenades = std::vector<engine::Ref<Attacks::Projectiles::IRangedProjectile>>;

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

    // The live grenades within their explosion radius x `explosionRadiusMultiplier` of the bot, or
    // none (no list is built then). Grenades that are gone or no longer alive leave `grenades`.
    static std::optional<Grenades> CheckGrenades(const glm::vec3& botPosition, Grenades& grenades,
                                                 float explosionRadiusMultiplier);

    // The side a bot shot along `shootingVector` (normalised) steps to: the vector turned by +90
    // degrees (A) or by -90 degrees (B), each probed DISTANCE_TO_CHECK_ESCAPE_DIRECTIONS ahead. A
    // free side beats a blocked one; of two blocked sides the one blocked farther away wins, A on
    // a tie; of two free ones a fair draw decides. The flag tells whether B was chosen.
    static std::pair<bool, glm::vec3> GetEscapeDirection(engine::physics::PhysicsWorld& physics, engine::Random& random,
                                                         const engine::Transform& bot, const glm::vec3& shootingVector,
                                                         uint32_t escapeLayerMask);

    // The unit direction away from the grenades' mean position, or zero when the bot stands on it.
    static glm::vec3 GetEscapeDirection(const glm::vec3& botPosition, const Grenades& grenades);

    // A ray from the bot's eyes along `direction`, as far as `distance`: the point of the hit whose
    // collider lies nearest the bot, the bot's own colliders skipped; none without such a hit.
    static std::optional<glm::vec3> GetHitPointOnDirection(engine::physics::PhysicsWorld& physics,
                                                           const engine::Transform& bot, const glm::vec3& direction,
                                                           float distance, uint32_t escapeLayerMask);

    // (position - from) normalised, or zero when it is not longer than 1e-5.
    static glm::vec3 DirectionOrZero(const glm::vec3& from, const glm::vec3& to);
};

}  // namespace GRVN::Game::Characters::NPC::Behaviours
