#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>

#include "Auto-generated/Layers.h"
#include "Game/Characters/Controls/UpdateExecutionHandler.h"
#include "Game/Characters/NPC/Behaviours/BotsBehaviour.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/di/Injectable.h"

namespace engine::navigation {
class NavMeshAgent;
}
namespace engine::physics {
class PhysicsWorld;
}
namespace GRVN::Game::Characters::Data {
class ShooterInformation;
}

namespace GRVN::Game::Characters::BotPlayer {

class ITargetStatus;

// The steering a team mode's bot shares: the one writer of its navigation agent's destination,
// speed and angular speed, following what the bot's seeker (ITargetStatus) chose. On the bot's
// staggered turn it decides, first rule that applies winning:
//   1. a live grenade that can reach the bot (anyone's, its own too): flee 3 units away from the
//      grenades at a boosted speed;
//   2. an urgent medkit: go to it (an escape from a hit runs down meanwhile but does not steer);
//   3. for a few seconds after a hit: circle the attacker at the level's speed, stepping 10 degrees
//      round it, closing in from beyond half the shooting distance and moving out from within it,
//      turning the other way round when a wall lies within 3 units along the escape; it ends at
//      once when the seeker no longer names an attacker (it died);
//   4. a medkit: go to it;
//   5. a target in sight and reach: stand and turn toward it, or, while reloading, back off from
//      it at a boosted speed, as far as the mode's ReloadBackOffDistance;
//   6. a character out of reach: head for it, re-aimed only once it moved more than half the
//      shooting distance from the destination or the bot arrived there;
//   7. anything else (money): go to it.
// On the other frames the bot only keeps turning toward the target it aims at, or runs the escape
// timer down turning toward its attacker. Nothing runs while destination setting is off or the
// seeker pursues nothing (the agent keeps its last destination then).
//
// The boost is drawn once per flight from the escape speed multipliers and applies to the running
// and angular speeds together; any other move puts both back to the level's. The agent, if not set
// by the template, is the object's own, found at Awake; without one the steering only turns.
// Main thread only.
class BotSetDestinationTarget : public engine::di::Injectable<BotSetDestinationTarget, engine::Behaviour> {
public:
    // Buildings and vehicles block an escape from a hit.
    static constexpr uint32_t DEFAULT_ESCAPE_LAYER_MASK = (1u << k::Layers::BUILDING) | (1u << k::Layers::VEHICLE);

    // The world probed for walls when escaping from a hit; without one both sides count as free.
    void Construct(std::shared_ptr<engine::physics::PhysicsWorld> physics);

    // Forgets the grenades seen so far. The seeker is a weak handle; while it is gone the steering
    // does nothing.
    void Init(std::shared_ptr<Controls::UpdateExecutionHandler> updateExecutionHandler,
              engine::Ref<ITargetStatus> targetStatus);
    void SetConfigValues(float minSecondsToEscapeFromDamage, float maxSecondsToEscapeFromDamage,
                         float minMultiplierSpeedEscapingFromDamage, float maxMultiplierSpeedEscapingFromDamage,
                         float multiplierExplosionRadiusToEscape);
    // Each becomes the level's speed and is put on the agent at once.
    void SetRunningSpeed(float runningSpeed);
    void SetAngularSpeed(float angularSpeed);
    void SetShootingDistance(float shootingDistance) { m_shootingDistance = shootingDistance; }
    void SetPlayerInfo(const std::string& characterId) { m_characterId = characterId; }
    void SetTeamId(int32_t teamId) { m_teamId = teamId; }
    void SetReloading(bool reloading) { m_reloading = reloading; }

    // Switching off also stops the bot where it stands, forgets the grenades, ends the aim and puts
    // the level's speeds back; switching on only sets the flag.
    void SetDestinationEnabled(bool enable);
    // Every grenade thrown in the match; those that are gone or no longer alive are dropped on
    // the bot's next turn.
    void CheckGrenadeThrown(engine::Ref<Attacks::Projectiles::IRangedProjectile> rangedProjectile);
    // Starts an escape from the hit of a random length between the configured seconds, stepping
    // to the freer side of the shot; nothing when the longest escape is configured as 0.
    void ReceivingDamage(const Data::ShooterInformation& shooterInformation);

    void SetNavMeshAgent(engine::Ref<engine::navigation::NavMeshAgent> agent) { m_navMeshAgent = std::move(agent); }
    void SetEscapeLayerMask(uint32_t mask) { m_escapeLayerMask = mask; }

    bool DestinationEnabled() const { return m_setDestinationEnabled; }
    const std::string& CharacterId() const { return m_characterId; }
    int32_t TeamId() const { return m_teamId; }
    float ShootingDistance() const { return m_shootingDistance; }
    bool Reloading() const { return m_reloading; }
    bool AimingToTarget() const { return m_aimingToTarget; }
    std::size_t ActiveGrenadeCount() const { return m_activeGrenades.size(); }
    // The escape from a hit: seconds left (at most 0 when none runs), the side it steps to (true:
    // the shot turned by -90 degrees), and the last point it headed for, which a scene view marks.
    float SecondsToEscapeFromDamage() const { return m_secondsToEscapeFromDamage; }
    bool RightDirectionToEscapeFromDamage() const { return m_rightDirectionToEscapeFromDamage; }
    const glm::vec3& DirectionToEscapeFromDamage() const { return m_directionToEscapeFromDamage; }
    const glm::vec3& PositionToEscapeFromDamage() const { return m_positionToEscapeFromDamage; }

protected:
    // How far the bot backs off from its target while it reloads in sight of it.
    virtual float ReloadBackOffDistance() const = 0;

    void Awake() override;
    void Update() override;

private:
    void UpdateOnTurn(float deltaTime);
    void UpdateBetweenTurns(float deltaTime);
    // Stands while the bot has not drifted away from where it stands; follows the target only when
    // the bot got at least half the shooting distance away from its destination and still moves
    // away. Always turns toward the target.
    void UpdateRotationAndDestination(const glm::vec3& myPosition, const glm::vec3& targetPosition);
    void MoveToTargetPosition(const glm::vec3& targetPosition, bool escape);
    void RotateAroundDamagingTarget(const glm::vec3& myPosition, const glm::vec3& damagingTargetPosition);
    // Boosts the speeds when escaping from the level's speeds; restores them otherwise.
    void ChangeNavMeshSpeed(bool escape);
    void TurnToward(const glm::vec3& targetPosition, float deltaTime);

    engine::Ref<engine::navigation::NavMeshAgent> m_navMeshAgent;
    uint32_t m_escapeLayerMask = DEFAULT_ESCAPE_LAYER_MASK;
    std::shared_ptr<engine::physics::PhysicsWorld> m_physics;
    std::shared_ptr<Controls::UpdateExecutionHandler> m_updateExecutionHandler;
    engine::Ref<ITargetStatus> m_targetStatus;
    std::string m_characterId;
    int32_t m_teamId = -1;
    float m_shootingDistance = 0.0f;
    float m_minSecondsToEscapeFromDamage = 0.0f;
    float m_maxSecondsToEscapeFromDamage = 0.0f;
    float m_minMultiplierSpeedEscapingFromDamage = 1.0f;
    float m_maxMultiplierSpeedEscapingFromDamage = 1.0f;
    float m_multiplierExplosionRadiusToEscape = 1.0f;
    float m_defaultRunningSpeed = 0.0f;
    float m_defaultAngularSpeed = 0.0f;
    bool m_setDestinationEnabled = false;
    std::optional<float> m_previousDistanceToTarget;
    float m_secondsToEscapeFromDamage = 0.0f;
    bool m_rightDirectionToEscapeFromDamage = false;
    glm::vec3 m_directionToEscapeFromDamage{0.0f};
    glm::vec3 m_positionToEscapeFromDamage{0.0f};
    // Kept between turns so the list's storage is reused.
    std::optional<NPC::Behaviours::BotsBehaviour::Grenades> m_grenadesToReact;
    NPC::Behaviours::BotsBehaviour::Grenades m_activeGrenades;
    bool m_reloading = false;
    bool m_aimingToTarget = false;
};

}  // namespace GRVN::Game::Characters::BotPlayer
