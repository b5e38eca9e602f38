#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "Auto-generated/Layers.h"
#include "Game/Characters/BotPlayer/ITargetStatus.h"
#include "Game/Characters/Controls/UpdateExecutionHandler.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TransformRef.h"
#include "engine/di/Injectable.h"

namespace engine::physics {
class PhysicsWorld;
}
namespace GRVN::Game::Scene {
class IPlayersProviderService;
}
namespace GRVN::Game::Characters::NPC::Spawner {
class IBotsProviderService;
}
namespace GRVN::Services::GameModes::Common {
class ICarrierBotSpawner;
class ITeamGameModePlayersService;
}  // namespace GRVN::Services::GameModes::Common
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
namespace GRVN::Game::Characters::Money {
class IMoneyPoolSpawner;
}

namespace GRVN::Game::GameModes::ChasingMoney::Bots {

// What a money-chase bot pursues, read by its steering. On the bot's staggered turn, with no
// target it searches: the nearest medkit when its health ratio is at or below the pick-up share
// (urgent at or below the priority share), else the best weight of the loose money, the living
// enemy players, the living civilians and the living briefcase carriers, examined in that order
// (the first of equal weights wins; police and guards are never searched for, they become targets
// only by shooting the bot). With a target it tells whether the target can be shot (a character
// in reach and in sight), fires when it also lies within the aiming angle ahead, and drops the
// target once it is dead, collected, on cooldown, or stale: neither shootable nor an attacker's
// for longer than the recheck cooldown, or the bot is hurt enough to go for a medkit.
//
// weight = (moneyMultiplier x money + 1) / (distanceMultiplier x distance) / difficulty of the
// reason; a candidate whose divisor is 0 (it stands on the bot) or whose weight overflows gets
// the largest finite weight, so it is chosen without dividing by zero.
//
// Between turns only the target's age grows. Nothing is searched or fired while seeking is off.
// The collaborators are the bot's own or the scene's; any of them may be missing, and what needs
// one then does nothing. Main thread only.
class SeekMoneyTarget : public engine::di::Injectable<SeekMoneyTarget, engine::Behaviour>,
                        public Characters::BotPlayer::ITargetStatus {
public:
    // Why the current target is pursued; it picks the weight's difficulty.
    enum class MoneyTargetReason : int32_t {
        None = 0,
        Money = 1,
        KillCivilian = 2,
        KillPlayer = 3,
        KillPolice = 4,
        KillGuard = 5,
        KillBriefcaseCarrier = 6,
    };

    static constexpr float SPHERE_RADIUS = 0.35f;
    // Other characters' bullet bodies, buildings and vehicles: what stands in the line of fire.
    static constexpr uint32_t DEFAULT_PURSUE_LAYER_MASK =
        (1u << k::Layers::CHARACTER_BULLET_BODY) | (1u << k::Layers::BUILDING) | (1u << k::Layers::VEHICLE);

    // The world of the sight test; without one nothing is ever in sight.
    void Construct(std::shared_ptr<engine::physics::PhysicsWorld> physics);

    void Init(std::shared_ptr<Characters::Controls::UpdateExecutionHandler> updateExecutionHandler,
              std::shared_ptr<Scene::IPlayersProviderService> playersProviderService,
              std::shared_ptr<Characters::NPC::Spawner::IBotsProviderService> botsProviderService,
              std::shared_ptr<Services::GameModes::Common::ICarrierBotSpawner> carrierBotSpawner,
              std::shared_ptr<Services::GameModes::Common::ITeamGameModePlayersService> teamGameModePlayersService,
              engine::Ref<Characters::Attacks::IRangedAttack> rangedAttack,
              std::shared_ptr<Characters::Money::IMoneyPoolSpawner> moneyPoolSpawner,
              engine::Ref<Characters::Animations::ICharacterAnimation> characterAnimation,
              engine::Ref<Characters::Health::ICharacterHealth> characterHealth,
              std::shared_ptr<Characters::Crates::CrateCollector> crateCollector);
    // The health shares are fractions of full health.
    void SetConfigValues(float weightDistanceMultiplier, float weightMoneyAmountMultiplier,
                         float weightDifficultyPickDroppedMoney, float weightDifficultyKillCivilian,
                         float weightDifficultyKillPlayer, float weightDifficultyKillBriefcaseCarrier,
                         float recheckGoalsCooldown, float healthPercentToPickUpMedkit,
                         float healthPercentToPrioritizeMedkit, float switchDamagingTargetWeightDistance,
                         float switchDamagingTargetWeightHealth, float switchDamagingTargetWeightDamage);
    void SetShootingDistance(float shootingDistance) { m_shootingDistance = shootingDistance; }
    // Scales the difficulty of hunting players; 1 until the bot's first level-up.
    void SetWeightDifficultyKillPlayerModifier(float modifier) { m_weightDifficultyKillPlayerModifier = modifier; }
    // Degrees either side of the bot's forward within which it fires.
    void SetAimingAngleToShoot(float aimingAngleToShoot) { m_aimingAngleToShoot = aimingAngleToShoot; }
    void SetPlayerInfo(const std::string& characterId) { m_characterId = characterId; }
    void SetTeamId(int32_t teamId) { m_teamId = teamId; }
    void SetPursueLayerMask(uint32_t mask) { m_pursueLayerMask = mask; }

    void StartSeeking() { m_seekTarget = true; }
    // Also forgets the target and the attacker.
    void StopSeeking();
    // A hit by a live enemy (the bot has checked): the shooter becomes the attacker when it weighs
    // more than the current one (TeamBotsBehaviour::CheckToAssignNewTarget), and the target too,
    // unless the bot is on its way to an urgent medkit.
    void ReceivingDamage(const Characters::Data::ShooterInformation& shooterInformation);
    // Clearing the attacker also forgets the damage it did.
    void SetDamagingTarget(const engine::TransformRef& damagingTarget);
    // Makes `target` the pursued one and classifies it: a character with health and a kind is
    // shootable (reason by its kind), a crate is a medkit (urgent or not), anything else is money,
    // none is nothing. Giving the current target again changes nothing.
    void SetTarget(const engine::TransformRef& target, bool urgent);

    // The weight of a candidate at `distance` carrying `moneyAmount` for `reason`.
    float ApplyWeightFormula(float distance, int32_t moneyAmount, MoneyTargetReason reason) const;

    Characters::BotPlayer::SeekTargetType SeekTargetType() const override { return m_seekTargetType; }
    bool CanAimToShootTarget() const override { return m_canAimToShootTarget; }
    engine::TransformRef PursueTarget() const override { return m_pursueTarget; }
    engine::TransformRef DamagingTarget() const override { return m_damagingTarget; }

    bool IsSeeking() const { return m_seekTarget; }
    MoneyTargetReason Reason() const { return m_moneyTargetReason; }
    float SecondsSinceLastTargetChanged() const { return m_secondsSinceLastTargetChanged; }
    int32_t LastDamageValueFromTarget() const { return m_lastDamageValueFromTarget; }
    const std::string& CharacterId() const { return m_characterId; }
    int32_t TeamId() const { return m_teamId; }
    float ShootingDistance() const { return m_shootingDistance; }
    float AimingAngleToShoot() const { return m_aimingAngleToShoot; }
    float WeightDifficultyKillPlayerModifier() const { return m_weightDifficultyKillPlayerModifier; }

protected:
    void Update() override;

private:
    void UpdateOnTurn(float deltaTime);
    void SeekTarget();
    // The nearest medkit off cooldown when the bot is hurt enough, with whether it is urgent.
    engine::TransformRef CheckHealthTarget(bool& urgent) const;
    // Fires at the target when it lies within the aiming angle; true when a shot left.
    bool TryToShoot(const glm::vec3& targetPosition);
    void CheckToSwitchTarget();
    bool CheckToClearCurrentTarget() const;
    // Current over full health; 1 without a health or with no full value.
    float HealthRatio() const;

    uint32_t m_pursueLayerMask = DEFAULT_PURSUE_LAYER_MASK;
    std::shared_ptr<engine::physics::PhysicsWorld> m_physics;
    Characters::BotPlayer::SeekTargetType m_seekTargetType = Characters::BotPlayer::SeekTargetType::None;
    bool m_canAimToShootTarget = false;
    std::shared_ptr<Characters::Controls::UpdateExecutionHandler> m_updateExecutionHandler;
    std::shared_ptr<Scene::IPlayersProviderService> m_playersProviderService;
    std::shared_ptr<Characters::NPC::Spawner::IBotsProviderService> m_botsProviderService;
    std::shared_ptr<Services::GameModes::Common::ICarrierBotSpawner> m_carrierBotSpawner;
    std::shared_ptr<Services::GameModes::Common::ITeamGameModePlayersService> m_teamGameModePlayersService;
    engine::Ref<Characters::Attacks::IRangedAttack> m_rangedAttack;
    std::shared_ptr<Characters::Money::IMoneyPoolSpawner> m_moneyPoolSpawner;
    engine::Ref<Characters::Animations::ICharacterAnimation> m_characterAnimation;
    engine::Ref<Characters::Health::ICharacterHealth> m_characterHealth;
    std::shared_ptr<Characters::Crates::CrateCollector> m_crateCollector;
    bool m_seekTarget = false;
    engine::TransformRef m_pursueTarget;
    engine::TransformRef m_damagingTarget;
    float m_shootingDistance = 0.0f;
    float m_aimingAngleToShoot = 0.0f;
    float m_weightDistanceMultiplier = 1.0f;
    float m_weightMoneyAmountMultiplier = 0.0f;
    std::string m_characterId;
    int32_t m_teamId = -1;
    float m_weightDifficultyPickDroppedMoney = 1.0f;
    float m_weightDifficultyKillCivilian = 1.0f;
    float m_weightDifficultyKillPlayer = 1.0f;
    float m_weightDifficultyKillPlayerModifier = 1.0f;
    float m_weightDifficultyKillBriefcaseCarrier = 1.0f;
    float m_recheckGoalsCooldown = 0.0f;
    float m_healthPercentToPickUpMedkit = 0.0f;
    float m_healthPercentToPrioritizeMedkit = 0.0f;
    float m_switchDamagingTargetWeightDistance = 0.0f;
    float m_switchDamagingTargetWeightHealth = 0.0f;
    float m_switchDamagingTargetWeightDamage = 0.0f;
    float m_secondsSinceLastTargetChanged = 0.0f;
    MoneyTargetReason m_moneyTargetReason = MoneyTargetReason::None;
    // 0 while there is no attacker.
    int32_t m_lastDamageValueFromTarget = 0;
};

}  // namespace GRVN::Game::GameModes::ChasingMoney::Bots
