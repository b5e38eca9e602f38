/*
 * Judges shooters for a team bot without keeping any state: one test tells whether a shooter is a
 * live enemy, another whether it should replace the target the bot already answers to. The
 * replacement test scores both with the same weight formula and lets the higher one win. It checks
 * neither team nor, when there is no current target, life, so a caller that cares about those
 * needs the enemy test as well.
 */
#include "Game/Characters/BotPlayer/TeamBotsBehaviour.h"

#include "Game/Characters/Data/ShooterInformation.h"
#include "Game/Characters/Health/ICharacterHealth.h"
#include "Services/GameModes/Common/ITeamGameModePlayersService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace GRVN::Game::Characters::BotPlayer {
namespace {

// Null means either that the transform is gone or that its object has no health, so a caller that
// must tell the two apart looks at the transform itself.
const Health::ICharacterHealth* HealthOf(const engine::TransformRef& transform) {
    const engine::Transform* target = transform.Get();
    return target ? target->GetGameObject().GetComponent<Health::ICharacterHealth>().Get() : nullptr;
}

}  // namespace

bool TeamBotsBehaviour::IsAliveEnemyShooter(const Services::GameModes::Common::ITeamGameModePlayersService& players,
                                            const Data::ShooterInformation& shooterInformation, int32_t teamId) {
    // Life is checked before the character type, so a dead police officer or guard is no enemy
    // either.
    const Health::ICharacterHealth* health = HealthOf(shooterInformation.ShooterTransform());
    if (!health || health->IsDead()) {
        return false;
    }
    switch (shooterInformation.CharacterType()) {
        case Data::CharacterType::Player: {
            const std::optional<std::string>& id = shooterInformation.CharacterId();
            if (!id) {
                return false;
            }
            // With teamId 1, a shooter listed under team 2 is an enemy, while one listed under
            // team 1, the bot itself included, is not.
            const auto team = players.PlayerTeamIds().find(*id);
            return team != players.PlayerTeamIds().end() && team->second != teamId;
        }
        case Data::CharacterType::Police:
        case Data::CharacterType::Guard:
            return true;
        default:
            return false;
    }
}

bool TeamBotsBehaviour::CheckToAssignNewTarget(const Data::ShooterInformation& shooterInformation, bool damagingPlayer,
                                               const glm::vec3& botPosition, const engine::TransformRef& damagingTarget,
                                               int32_t damageFromDamagingTarget, float weightDistance,
                                               float weightHealth, float weightDamage) {
    if (!damagingTarget) {
        return true;
    }
    if (!damagingPlayer) {
        return false;
    }
    const engine::TransformRef& shooter = shooterInformation.ShooterTransform();
    // The same shooter hitting again is accepted without weighing, so its newest hit counts even
    // when it did less damage than the one before.
    if (shooter == damagingTarget) {
        return true;
    }
    const float current = GetWeightDamagingTarget(botPosition, damagingTarget, damageFromDamagingTarget, weightDistance,
                                                  weightHealth, weightDamage);
    const float candidate = GetWeightDamagingTarget(botPosition, shooter, shooterInformation.Damage(), weightDistance,
                                                    weightHealth, weightDamage);
    // A tie keeps the current target, so two equal shooters do not make the bot switch back and
    // forth. This also holds at 0 against 0.
    return current < candidate;
}

// Nearer, weaker and harder-hitting candidates weigh more. With weights 10, 100 and 10, a
// candidate 5 units away with 50 health that did 20 damage gets 10/5 + 100/50 + 20/10 = 6. The
// damage weight is a divisor, unlike the other two: raising it makes damage count less.
float TeamBotsBehaviour::GetWeightDamagingTarget(const glm::vec3& botPosition, const engine::TransformRef& candidate,
                                                 int32_t damage, float weightDistance, float weightHealth,
                                                 float weightDamage) {
    const engine::Transform* target = candidate.Get();
    const Health::ICharacterHealth* health = HealthOf(candidate);
    // A target that exists but has no health component is not turned away here; it is still
    // weighed by distance and damage.
    if (!target || (health && health->IsDead())) {
        return 0.0f;
    }
    float weight = 0.0f;
    if (weightDistance > 0.0f) {
        const float distance = glm::distance(botPosition, target->Position());
        if (distance > 0.0f) {
            weight += weightDistance / distance;
        }
    }
    if (weightHealth > 0.0f && health && health->CurrentValue() > 0.0f) {
        weight += weightHealth / health->CurrentValue();
    }
    if (weightDamage > 0.0f) {
        weight += static_cast<float>(damage) / weightDamage;
    }
    return weight;
}

// Equal distances give false, so the current target is kept.
bool TeamBotsBehaviour::CloserDistanceToNewTarget(const glm::vec3& botPosition, const glm::vec3& currentTargetPosition,
                                                  const glm::vec3& newTargetPosition) {
    return glm::distance(botPosition, newTargetPosition) < glm::distance(botPosition, currentTargetPosition);
}

}  // namespace GRVN::Game::Characters::BotPlayer
