#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Auto-generated/Layers.h"
#include "Game/Characters/BotPlayer/ITargetStatus.h"
#include "Game/Characters/Controls/UpdateExecutionHandler.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TransformRef.h"
#include "engine/di/Injectable.h"
#include "engine/physics/RaycastHit.h"

namespace engine::physics {
class PhysicsWorld;
}
namespace GRVN::Game::Crates {
class ICrate;
}
namespace GRVN::Game::Scene {
class IPlayersProviderService;
}
namespace GRVN::Services::GameModes::Common {
class ITeamGameModePlayersService;
}
namespace GRVN::Game::Characters::Animations {
class ICharacterAnimation;
}
namespace GRVN::Game::Characters::Attacks {
class IRangedAttack;
}
namespace GRVN::Game::Characters::Crates {
class CrateCollector;
}
namespace GRVN::Game::Characters::Data {
class ShooterInformation;
}
namespace GRVN::Game::Characters::Health {
class ICharacterHealth;
}

namespace GRVN::Game::GameModes::TeamDeathMatch::Bots {

// The team-deathmatch bot's seeker: what it pursues and when it shoots, read by its steering.
//
// On the bot's staggered turns, while seeking: with nothing pursued it looks for a medkit when
// hurt (health at or below healthPercentToPickUpMedkit of full; urgent at or below
// healthPercentToPrioritizeMedkit), else for a random living player of another team. A pursued
// target within shooting distance is tested for sight (a sphere cast from the bot's eyes whose
// nearest hit is the target); in sight and less than the aiming angle off the bot's forward, it
// is shot at, whatever it is (a medkit too). Then the target may be switched: a medkit someone
// took is dropped; a dead character is dropped (and forgotten as the damaging target); with no
// damaging target and the target out of sight, a living enemy player the last sight test passed
// and that stands strictly nearer takes its place; and a hurt bot drops a character so as to seek
// a medkit (an urgent one always, a plain one only when nobody is hurting it).
//
// A heard shot within shotDetectionDistance makes its shooter the pursued target unless the bot
// already answers a damaging target or runs for an urgent medkit; a hit makes its shooter the
// damaging target when it weighs more than the current one, and the pursued target too unless the
// bot runs for an urgent medkit. The callers pass only live enemies. Health ratios are taken of a
// bot without full health (full value 0 or less) as 1: medkits cannot heal it.
// Main thread only.
class SeekEnemyTarget : public engine::di::Injectable<SeekEnemyTarget, engine::Behaviour>,
                        public Characters::BotPlayer::ITargetStatus {
public:
    static constexpr float SPHERE_RADIUS = 0.35f;
    static constexpr std::size_t RAYCAST_BUFFER_SIZE = 5;
    // Characters' bullet bodies count for sight, buildings and vehicles block it.
    static constexpr uint32_t DEFAULT_PURSUE_LAYER_MASK =
        (1u << k::Layers::CHARACTER_BULLET_BODY) | (1u << k::Layers::BUILDING) | (1u << k::Layers::VEHICLE);

    using RaycastBuffer = std::array<engine::physics::RaycastHit, RAYCAST_BUFFER_SIZE>;

    // Without a world nothing is ever in sight.
    void Construct(std::shared_ptr<engine::physics::PhysicsWorld> physics);

    // Any of the components may be empty; what needs it is skipped then.
    void Init(std::shared_ptr<Characters::Controls::UpdateExecutionHandler> updateExecutionHandler,
              std::shared_ptr<Scene::IPlayersProviderService> playersProviderService,
              std::shared_ptr<Services::GameModes::Common::ITeamGameModePlayersService> teamGameModePlayersService,
              engine::Ref<Characters::Attacks::IRangedAttack> rangedAttack,
              engine::Ref<Characters::Animations::ICharacterAnimation> characterAnimation,
              engine::Ref<Characters::Health::ICharacterHealth> characterHealth,
              std::shared_ptr<Characters::Crates::CrateCollector> crateCollector);
    void SetConfigValues(float shotDetectionDistance, float healthPercentToPickUpMedkit,
                         float healthPercentToPrioritizeMedkit, float switchDamagingTargetWeightDistance,
                         float switchDamagingTargetWeightHealth, float switchDamagingTargetWeightDamage);
    void SetShootingDistance(float shootingDistance) { m_shootingDistance = shootingDistance; }
    void SetAimingAngleToShoot(float aimingAngleToShoot) { m_aimingAngleToShoot = aimingAngleToShoot; }
    void SetPlayerInfo(const std::string& characterId) { m_characterId = characterId; }
    void SetTeamId(int32_t teamId) { m_teamId = teamId; }
    void SetPursueLayerMask(uint32_t mask) { m_pursueLayerMask = mask; }

    void StartSeeking() { m_seekTarget = true; }
    // Also forgets the pursued and the damaging target and the last sight test's hits.
    void StopSeeking();
    // A new target's kind: a character with health is shot at, anything else is a medkit, urgent
    // or not. The same target again changes nothing.
    void SetTarget(engine::TransformRef target, bool urgent);
    // Forgetting it also forgets the damage it did.
    void SetDamagingTarget(engine::TransformRef damagingTarget);
    // The medkit to run for and whether it is urgent; empty when the bot is not hurt enough or
    // no medkit is off cooldown.
    std::pair<engine::TransformRef, bool> CheckHealthTarget() const;

    // A shot fired from `position` by a live enemy.
    void CheckProjectileFired(const glm::vec3& position,
                              const Characters::Data::ShooterInformation& shooterInformation);
    // A hit taken from a live enemy.
    void ReceivingDamage(const Characters::Data::ShooterInformation& shooterInformation);

    Characters::BotPlayer::SeekTargetType SeekTargetType() const override { return m_seekTargetType; }
    bool CanAimToShootTarget() const override { return m_canAimToShootTarget; }
    engine::TransformRef PursueTarget() const override { return m_pursueTarget; }
    engine::TransformRef DamagingTarget() const override { return m_damagingTarget; }

    bool IsSeeking() const { return m_seekTarget; }
    int32_t LastDamageValueFromTarget() const { return m_lastDamageValueFromTarget; }
    const std::string& CharacterId() const { return m_characterId; }
    int32_t TeamId() const { return m_teamId; }
    float ShootingDistance() const { return m_shootingDistance; }
    float ShotDetectionDistance() const { return m_shotDetectionDistance; }
    float AimingAngleToShoot() const { return m_aimingAngleToShoot; }
    float HealthPercentToPickUpMedkit() const { return m_healthPercentToPickUpMedkit; }
    float HealthPercentToPrioritizeMedkit() const { return m_healthPercentToPrioritizeMedkit; }
    const RaycastBuffer& RaycastHits() const { return m_raycastBuffer; }

protected:
    void Update() override;

private:
    // The turn's aim and shot; true when the bot fired or tried to.
    bool AimAndShoot(const engine::Transform& target);
    void CheckToSwitchTarget();
    void SwitchToNearerEnemyInSight();
    void SeekTarget();
    // Of every team but the bot's, in team order, the players the registry holds alive.
    engine::TransformRef RandomLivingEnemy();
    // Current over full health of the bot; 1 without a health or full value.
    float HealthRatio() const;
    bool RunningForUrgentMedkit() const {
        return m_seekTargetType == Characters::BotPlayer::SeekTargetType::UrgentMedkit;
    }

    std::shared_ptr<engine::physics::PhysicsWorld> m_physics;
    uint32_t m_pursueLayerMask = DEFAULT_PURSUE_LAYER_MASK;

    std::shared_ptr<Characters::Controls::UpdateExecutionHandler> m_updateExecutionHandler;
    std::shared_ptr<Scene::IPlayersProviderService> m_playersProviderService;
    std::shared_ptr<Services::GameModes::Common::ITeamGameModePlayersService> m_teamGameModePlayersService;
    engine::Ref<Characters::Attacks::IRangedAttack> m_rangedAttack;
    engine::Ref<Characters::Animations::ICharacterAnimation> m_characterAnimation;
    engine::Ref<Characters::Health::ICharacterHealth> m_characterHealth;
    std::shared_ptr<Characters::Crates::CrateCollector> m_crateCollector;

    Characters::BotPlayer::SeekTargetType m_seekTargetType = Characters::BotPlayer::SeekTargetType::None;
    bool m_canAimToShootTarget = false;
    bool m_seekTarget = false;
    engine::TransformRef m_pursueTarget;
    // The pursued character's health, or the pursued medkit's crate.
    engine::Ref<Characters::Health::ICharacterHealth> m_pursueTargetHealth;
    engine::Ref<Game::Crates::ICrate> m_pursueCrate;
    engine::TransformRef m_damagingTarget;
    int32_t m_lastDamageValueFromTarget = 0;

    float m_shootingDistance = 0.0f;
    float m_shotDetectionDistance = 0.0f;
    float m_aimingAngleToShoot = 0.0f;
    float m_healthPercentToPickUpMedkit = 0.0f;
    float m_healthPercentToPrioritizeMedkit = 0.0f;
    float m_switchDamagingTargetWeightDistance = 0.0f;
    float m_switchDamagingTargetWeightHealth = 0.0f;
    float m_switchDamagingTargetWeightDamage = 0.0f;
    std::string m_characterId;
    int32_t m_teamId = -1;
    RaycastBuffer m_raycastBuffer;
    // Reused by every random pick.
    std::vector<engine::TransformRef> m_enemiesBuffer;
};

}  // namespace GRVN::Game::GameModes::TeamDeathMatch::Bots
