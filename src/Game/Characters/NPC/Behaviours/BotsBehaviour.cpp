/*
 * Answers geometry, sight and danger questions for computer-controlled characters and leaves the
 * moving to the caller. The sight test and the side probes cast from EYE_HEIGHT above the bot's
 * position, drop hits on the bot's own hierarchy and then search the rest for the nearest one.
 * GetHitPointOnDirection, and CanSeeTarget when given no buffer, write into one static array, so a
 * result must be read before the next cast starts. CheckGrenades prunes the caller's list, and the
 * list it returns is what the grenade overload of GetEscapeDirection takes.
 */
#include "Game/Characters/NPC/Behaviours/BotsBehaviour.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>

#include "Game/Characters/Attacks/Projectiles/IRangedProjectile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/math/MathUtils.h"
#include "engine/math/Ray.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"

namespace GRVN::Game::Characters::NPC::Behaviours {
namespace {

constexpr float MIN_DIRECTION_LENGTH = 1e-5f;
// Compared with the cosine of half the turn between two rotations: 2 x acos(0.999999) is about
// 0.16 degrees, so anything closer than that snaps to the goal.
constexpr float SAME_ROTATION_DOT = 0.999999f;
// A squared length, equal to a distance of 1e-5.
constexpr float SAME_DIRECTION_SQUARED = 1e-10f;

// Entries past the count a cast returns may be left from an earlier cast, so loops over the array
// must stop at that count.
std::array<engine::physics::RaycastHit, BotsBehaviour::SHARED_HITS>& SharedHits() {
    static std::array<engine::physics::RaycastHit, BotsBehaviour::SHARED_HITS> hits;
    return hits;
}

// Whether the hit collider sits on `owner` or below it: a character's colliders are on its
// child objects (the bullet body, the ragdoll), not on its root.
bool IsHitOn(const engine::physics::RaycastHit& hit, const engine::Transform& owner) {
    const engine::physics::Collider* collider = hit.collider.Get();
    // A hit whose collider is gone starts the walk at null and belongs to nobody. CanSeeTarget can
    // still take such a hit as the nearest one, which then blocks the view.
    for (const engine::Transform* at = collider == nullptr ? nullptr : &collider->GetGameObject().GetTransform();
         at != nullptr; at = at->Parent()) {
        if (at == &owner) {
            return true;
        }
    }
    return false;
}

}  // namespace

// The length test comes before the division, so equal points give zero instead of NaN. Passing
// zero as `from` simply normalises `to`.
glm::vec3 BotsBehaviour::DirectionOrZero(const glm::vec3& from, const glm::vec3& to) {
    const glm::vec3 difference = to - from;
    const float length = glm::length(difference);
    return length > MIN_DIRECTION_LENGTH ? difference / length : glm::vec3(0.0f);
}

// The distance is three-dimensional, so height counts, and a target exactly at the limit is close
// enough.
bool BotsBehaviour::CloseEnoughToShoot(const glm::vec3& botPosition, const glm::vec3& targetPosition,
                                       float shootingDistance) {
    return glm::distance(botPosition, targetPosition) <= shootingDistance;
}

bool BotsBehaviour::CanSeeTarget(engine::physics::PhysicsWorld& physics, const engine::Transform& bot,
                                 const engine::Transform& target, uint32_t layerMask, float sphereRadius,
                                 std::span<engine::physics::RaycastHit> hits) {
    if (hits.empty()) {
        hits = SharedHits();
    }
    const glm::vec3 from = bot.Position();
    // The direction runs between the two positions while the origin is raised, so the cast is
    // parallel to that line. A bot at (0,0,0) and a target at (0,0,10) give a cast from (0,1,0) to
    // (0,1,10).
    const glm::vec3 direction = DirectionOrZero(from, target.Position());
    engine::physics::QueryFilter filter;
    filter.layerMask = layerMask;
    const std::size_t count =
        physics.SphereCastAll(engine::math::Ray(from + glm::vec3(0.0f, EYE_HEIGHT, 0.0f), direction), sphereRadius,
                              glm::distance(from, target.Position()), hits, filter);
    std::optional<std::size_t> nearest;
    std::optional<std::size_t> onTarget;
    for (std::size_t i = 0; i < count; ++i) {
        // Must come before the distance comparison: the cast starts at the bot, so its own
        // colliders could otherwise be the nearest hit.
        if (IsHitOn(hits[i], bot)) {
            continue;
        }
        if (!nearest || hits[i].distance < hits[*nearest].distance) {
            nearest = i;
        }
        if (IsHitOn(hits[i], target)) {
            onTarget = i;
        }
    }
    // A clear path without a hit on the target is not sight, so the layer mask has to include the
    // target's colliders as well as the obstacles.
    return nearest && onTarget && *nearest == *onTarget;
}

glm::quat BotsBehaviour::RotateTowardsTarget(const glm::vec3& myPosition, const glm::vec3& targetPosition,
                                             const glm::quat& previous, float angularSpeed, float deltaTime) {
    const glm::vec3 flat = DirectionOrZero(glm::vec3(myPosition.x, 0.0f, myPosition.z),
                                           glm::vec3(targetPosition.x, 0.0f, targetPosition.z));
    // A target straight above or below leaves no flat direction; the goal is then yaw 0, facing
    // +Z.
    const float yaw =
        flat == glm::vec3(0.0f) ? 0.0f : engine::math::SignedAngle(glm::vec3(0, 0, 1), flat, glm::vec3(0, 1, 0));
    const glm::quat goal = engine::math::YawRotation(yaw);
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped.
    const float dot = std::abs(glm::dot(previous, goal));
    if (dot > SAME_ROTATION_DOT) {
        return goal;
    }
    // The dot product is the cosine of half the angle, hence the doubling: 0.7071 gives 45
    // degrees, so the turn is 90.
    const float angle = glm::degrees(2.0f * std::acos(std::min(dot, 1.0f)));
    if (angle == 0.0f) {
        return goal;
    }
    // The share of the remaining turn allowed in this step. At 120 degrees per second and 0.05 s,
    // 6 of 90 degrees gives 0.067; the cap at 1 prevents overshooting.
    return glm::slerp(previous, goal, std::min(1.0f, angularSpeed * deltaTime / angle));
}

std::optional<glm::vec3> BotsBehaviour::GetNavigationDestination(const glm::vec3& myPosition,
                                                                 const glm::vec3& targetPosition,
                                                                 const glm::vec3& currentDestination,
                                                                 float shootingDistance) {
    // With a shooting distance of 10 the destination stands while the target stays within 5 of it,
    // so small movements do not cause a new path.
    if (glm::distance(targetPosition, currentDestination) > shootingDistance * 0.5f ||
        glm::distance(myPosition, currentDestination) < 0.5f) {
        return targetPosition;
    }
    return std::nullopt;
}

std::optional<BotsBehaviour::Grenades> BotsBehaviour::CheckGrenades(const glm::vec3& botPosition, Grenades& grenades,
                                                                    float explosionRadiusMultiplier) {
    std::optional<Grenades> reachable;
    // One pass does both jobs: returning true erases the entry, while a near grenade is copied to
    // the result and also stays in the list. A radius of 4 and a multiplier of 1.5 reach 6 units,
    // inclusive.
    std::erase_if(grenades, [&](const engine::Ref<Attacks::Projectiles::IRangedProjectile>& grenade) {
        const Attacks::Projectiles::IRangedProjectile* projectile = grenade.Get();
        if (projectile == nullptr || !projectile->Alive()) {
            return true;
        }
        if (glm::distance(projectile->Position(), botPosition) <=
            projectile->WeaponInfo().ExplosionRadius * explosionRadiusMultiplier) {
            // Created at the first near grenade, so a returned list has at least one entry.
            if (!reachable) {
                reachable.emplace();
            }
            reachable->push_back(grenade);
        }
        return false;
    });
    return reachable;
}

std::pair<bool, glm::vec3> BotsBehaviour::GetEscapeDirection(engine::physics::PhysicsWorld& physics,
                                                             engine::Random& random, const engine::Transform& bot,
                                                             const glm::vec3& shootingVector,
                                                             uint32_t escapeLayerMask) {
    const glm::vec3 sideA = engine::math::YawRotation(90.0f) * shootingVector;
    const glm::vec3 sideB = engine::math::YawRotation(-90.0f) * shootingVector;
    const std::optional<glm::vec3> hitA =
        GetHitPointOnDirection(physics, bot, sideA, DISTANCE_TO_CHECK_ESCAPE_DIRECTIONS, escapeLayerMask);
    const std::optional<glm::vec3> hitB =
        GetHitPointOnDirection(physics, bot, sideB, DISTANCE_TO_CHECK_ESCAPE_DIRECTIONS, escapeLayerMask);
    // Stands as it is when only B is blocked; the branches below handle the other three cases.
    glm::vec3 chosen = sideA;
    if (hitA && !hitB) {
        chosen = sideB;
    } else if (hitA && hitB) {
        const glm::vec3 position = bot.Position();
        chosen = glm::distance(*hitB, position) > glm::distance(*hitA, position) ? sideB : sideA;
    } else if (!hitA && !hitB) {
        // The random source is used only here, so the blocked cases consume no draw.
        chosen = random.Range(0, 2) == 0 ? sideA : sideB;
    }
    // For a horizontal unit vector the sides lie 2 apart, so the squared difference is about 4 for
    // A and 0 for B. A vertical vector gives two equal sides, and the flag is then true.
    const glm::vec3 difference = chosen - sideB;
    return {glm::dot(difference, difference) < SAME_DIRECTION_SQUARED, chosen};
}

glm::vec3 BotsBehaviour::GetEscapeDirection(const glm::vec3& botPosition, const Grenades& grenades) {
    if (grenades.empty()) {
        return glm::vec3(0.0f);
    }
    glm::vec3 away(0.0f);
    for (const engine::Ref<Attacks::Projectiles::IRangedProjectile>& grenade : grenades) {
        if (const Attacks::Projectiles::IRangedProjectile* projectile = grenade.Get()) {
            // Summing the offsets and dividing by the count gives the bot's position minus the
            // mean. With the bot at the origin and grenades at (2,0,0) and (0,0,2), the result
            // points along (-1,0,-1). A grenade that is gone adds nothing but is still counted,
            // which shortens the vector without turning it.
            away += botPosition - projectile->Position();
        }
    }
    return DirectionOrZero(glm::vec3(0.0f), away / static_cast<float>(grenades.size()));
}

std::optional<glm::vec3> BotsBehaviour::GetHitPointOnDirection(engine::physics::PhysicsWorld& physics,
                                                               const engine::Transform& bot, const glm::vec3& direction,
                                                               float distance, uint32_t escapeLayerMask) {
    std::array<engine::physics::RaycastHit, SHARED_HITS>& hits = SharedHits();
    const glm::vec3 from = bot.Position();
    engine::physics::QueryFilter filter;
    filter.layerMask = escapeLayerMask;
    const std::size_t count = physics.RaycastAll(
        engine::math::Ray(from + glm::vec3(0.0f, EYE_HEIGHT, 0.0f), DirectionOrZero(glm::vec3(0.0f), direction)),
        distance, hits, filter);
    std::optional<std::size_t> nearest;
    float nearestDistance = 0.0f;
    for (std::size_t i = 0; i < count; ++i) {
        const engine::physics::Collider* collider = hits[i].collider.Get();
        if (collider == nullptr || IsHitOn(hits[i], bot)) {
            continue;
        }
        // Measured to the position of the collider's object, not to the hit point: a wall struck
        // at 2 whose object sits 6 away loses to a crate whose object sits 4 away. The point
        // returned is still the one on the chosen collider.
        const float colliderDistance = glm::distance(collider->GetGameObject().GetTransform().Position(), from);
        if (!nearest || colliderDistance < nearestDistance) {
            nearest = i;
            nearestDistance = colliderDistance;
        }
    }
    if (!nearest) {
        return std::nullopt;
    }
    return hits[*nearest].point;
}

}  // namespace GRVN::Game::Characters::NPC::Behaviours
