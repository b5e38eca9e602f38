/*
 * Chooses what a team bot pursues, an enemy or a medkit crate, and fires when the target is near,
 * in sight and in front. Update drives it: without a target it calls SeekTarget, with one it aims
 * through AimAndShoot and then lets CheckToSwitchTarget decide whether to keep it. Shots heard and
 * damage taken arrive from outside through CheckProjectileFired and ReceivingDamage and can
 * redirect the bot between updates. Target changes go through SetTarget, which keeps the target's
 * type, health and crate in step. Init and SetConfigValues supply the collaborators and limits
 * that these decisions use.
 */
#include "Game/GameModes/TeamDeathMatch/Bots/SeekEnemyTarget.h"

#include <glm/geometric.hpp>
#include <vector>

#include "Game/Characters/Animations/ICharacterAnimation.h"
#include "Game/Characters/Attacks/IRangedAttack.h"
#include "Game/Characters/BotPlayer/TeamBotsBehaviour.h"
#include "Game/Characters/Crates/CrateCollector.h"
#include "Game/Characters/Data/ShooterInformation.h"
#include "Game/Characters/Health/ICharacterHealth.h"
#include "Game/Characters/NPC/Behaviours/BotsBehaviour.h"
#include "Game/Crates/ICrate.h"
#include "Game/Scene/IPlayersProviderService.h"
#include "Services/GameModes/Common/ITeamGameModePlayersService.h"
#include "Services/GameModes/Common/TeamCharacter.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/math/MathUtils.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace GRVN::Game::GameModes::TeamDeathMatch::Bots {
namespace {

using Characters::BotPlayer::SeekTargetType;
using Characters::BotPlayer::TeamBotsBehaviour;
using Characters::Health::ICharacterHealth;
using Characters::NPC::Behaviours::BotsBehaviour;

// Empty when the transform is gone or its object has no health. SetTarget relies on the second
// case to tell a crate from a character.
engine::Ref<ICharacterHealth> HealthOf(const engine::TransformRef& transform) {
    engine::Transform* target = transform.Get();
    return target ? target->GetGameObject().GetComponent<ICharacterHealth>() : engine::Ref<ICharacterHealth>();
}

bool IsMedkit(SeekTargetType type) {
    return type == SeekTargetType::UrgentMedkit || type == SeekTargetType::Medkit;
}

}  // namespace

void SeekEnemyTarget::Construct(std::shared_ptr<engine::physics::PhysicsWorld> physics) {
    m_physics = std::move(physics);
}

// Update does nothing until an update handler is set here. The other collaborators are checked
// where they are used, so a missing one switches off its own part only.
void SeekEnemyTarget::Init(
    std::shared_ptr<Characters::Controls::UpdateExecutionHandler> updateExecutionHandler,
    std::shared_ptr<Scene::IPlayersProviderService> playersProviderService,
    std::shared_ptr<Services::GameModes::Common::ITeamGameModePlayersService> teamGameModePlayersService,
    engine::Ref<Characters::Attacks::IRangedAttack> rangedAttack,
    engine::Ref<Characters::Animations::ICharacterAnimation> characterAnimation,
    engine::Ref<ICharacterHealth> characterHealth, std::shared_ptr<Characters::Crates::CrateCollector> crateCollector) {
    m_updateExecutionHandler = std::move(updateExecutionHandler);
    m_playersProviderService = std::move(playersProviderService);
    m_teamGameModePlayersService = std::move(teamGameModePlayersService);
    m_rangedAttack = std::move(rangedAttack);
    m_characterAnimation = std::move(characterAnimation);
    m_characterHealth = std::move(characterHealth);
    m_crateCollector = std::move(crateCollector);
}

// The two health limits are compared with HealthRatio, a fraction of full health, so in spite of
// their names they are on a 0 to 1 scale: half health is 0.5, not 50.
void SeekEnemyTarget::SetConfigValues(float shotDetectionDistance, float healthPercentToPickUpMedkit,
                                      float healthPercentToPrioritizeMedkit, float switchDamagingTargetWeightDistance,
                                      float switchDamagingTargetWeightHealth, float switchDamagingTargetWeightDamage) {
    m_shotDetectionDistance = shotDetectionDistance;
    m_healthPercentToPickUpMedkit = healthPercentToPickUpMedkit;
    m_healthPercentToPrioritizeMedkit = healthPercentToPrioritizeMedkit;
    m_switchDamagingTargetWeightDistance = switchDamagingTargetWeightDistance;
    m_switchDamagingTargetWeightHealth = switchDamagingTargetWeightHealth;
    m_switchDamagingTargetWeightDamage = switchDamagingTargetWeightDamage;
}

void SeekEnemyTarget::StopSeeking() {
    m_seekTarget = false;
    SetDamagingTarget({});
    SetTarget({}, false);
    // SwitchToNearerEnemyInSight reads this buffer, so hits from before the stop must not be left
    // to pick a target once seeking resumes.
    m_raycastBuffer.fill(engine::physics::RaycastHit{});
}

// The type follows from the target itself: one with health is shootable, one without is taken for
// a medkit crate, and urgent matters only for the latter. Setting the current target again changes
// nothing, so its type and sight result stay.
void SeekEnemyTarget::SetTarget(engine::TransformRef target, bool urgent) {
    if (target == m_pursueTarget) {
        return;
    }
    m_pursueTargetHealth = HealthOf(target);
    m_pursueCrate = {};
    if (!target) {
        m_seekTargetType = SeekTargetType::None;
    } else if (m_pursueTargetHealth) {
        m_seekTargetType = SeekTargetType::ShootableTarget;
    } else {
        m_seekTargetType = urgent ? SeekTargetType::UrgentMedkit : SeekTargetType::Medkit;
        m_pursueCrate = target->GetGameObject().GetComponent<Game::Crates::ICrate>();
    }
    // The sight result belonged to the previous target; the new one has to be checked by
    // AimAndShoot first.
    m_canAimToShootTarget = false;
    m_pursueTarget = std::move(target);
}

void SeekEnemyTarget::SetDamagingTarget(engine::TransformRef damagingTarget) {
    if (damagingTarget == m_damagingTarget) {
        return;
    }
    // With no attacker left, the old damage value must not weigh against the next shooter in
    // CheckToAssignNewTarget. For a new attacker, ReceivingDamage writes the value after this
    // call.
    if (!damagingTarget) {
        m_lastDamageValueFromTarget = 0;
    }
    m_damagingTarget = std::move(damagingTarget);
}

// 30 of 120 gives 0.25. Without a health component, or with a full value of 0 or less, the bot
// counts as unhurt, which also avoids the division by zero.
float SeekEnemyTarget::HealthRatio() const {
    const ICharacterHealth* health = m_characterHealth.Get();
    if (health == nullptr || health->FullValue() <= 0.0f) {
        return 1.0f;
    }
    return health->CurrentValue() / health->FullValue();
}

std::pair<engine::TransformRef, bool> SeekEnemyTarget::CheckHealthTarget() const {
    const float ratio = HealthRatio();
    if (ratio > m_healthPercentToPickUpMedkit || !m_crateCollector) {
        return {engine::TransformRef(), false};
    }
    return {m_crateCollector->GetClosestCrate(GetTransform().Position()), ratio <= m_healthPercentToPrioritizeMedkit};
}

// A shot fired within the detection distance can change the pursued target but not
// m_damagingTarget, because nobody has been hurt yet. A bot running for an urgent medkit keeps
// going.
void SeekEnemyTarget::CheckProjectileFired(const glm::vec3& position,
                                           const Characters::Data::ShooterInformation& shooterInformation) {
    const glm::vec3 myPosition = GetTransform().Position();
    if (glm::distance(position, myPosition) > m_shotDetectionDistance) {
        return;
    }
    if (!TeamBotsBehaviour::CheckToAssignNewTarget(shooterInformation, false, myPosition, m_damagingTarget,
                                                   m_lastDamageValueFromTarget, m_switchDamagingTargetWeightDistance,
                                                   m_switchDamagingTargetWeightHealth,
                                                   m_switchDamagingTargetWeightDamage) ||
        RunningForUrgentMedkit()) {
        return;
    }
    SetTarget(shooterInformation.ShooterTransform(), false);
}

void SeekEnemyTarget::ReceivingDamage(const Characters::Data::ShooterInformation& shooterInformation) {
    if (!TeamBotsBehaviour::CheckToAssignNewTarget(
            shooterInformation, true, GetTransform().Position(), m_damagingTarget, m_lastDamageValueFromTarget,
            m_switchDamagingTargetWeightDistance, m_switchDamagingTargetWeightHealth,
            m_switchDamagingTargetWeightDamage)) {
        return;
    }
    // The attacker and its damage are recorded even during an urgent medkit run, so that later
    // comparisons know of them; only the pursuit is left alone. The check above must come first,
    // as it reads the previous attacker's values.
    SetDamagingTarget(shooterInformation.ShooterTransform());
    m_lastDamageValueFromTarget = shooterInformation.Damage();
    if (!RunningForUrgentMedkit()) {
        SetTarget(shooterInformation.ShooterTransform(), false);
    }
}

// Each executed update either handles the current target or looks for one, so a target found now
// is first aimed at in a later update. The animation is told the result every time, including
// false, so that the shooting pose ends when the target is lost.
void SeekEnemyTarget::Update() {
    if (!m_updateExecutionHandler || !m_updateExecutionHandler->ExecuteUpdate()) {
        return;
    }
    bool tryingToShoot = false;
    if (m_seekTarget) {
        // A target whose object is gone counts as none.
        if (!m_pursueTarget && m_seekTargetType != SeekTargetType::None) {
            SetTarget({}, false);
        }
        if (const engine::Transform* target = m_pursueTarget.Get()) {
            if (BotsBehaviour::CloseEnoughToShoot(GetTransform().Position(), target->Position(), m_shootingDistance)) {
                tryingToShoot = AimAndShoot(*target);
            } else {
                m_canAimToShootTarget = false;
            }
            CheckToSwitchTarget();
        } else {
            SeekTarget();
        }
    }
    if (Characters::Animations::ICharacterAnimation* animation = m_characterAnimation.Get()) {
        animation->SetTryingToShoot(tryingToShoot, true);
    }
}

bool SeekEnemyTarget::AimAndShoot(const engine::Transform& target) {
    // Without a physics world nothing counts as visible, and the bot does not shoot.
    m_canAimToShootTarget = m_physics && BotsBehaviour::CanSeeTarget(*m_physics, GetTransform(), target,
                                                                     m_pursueLayerMask, SPHERE_RADIUS, m_raycastBuffer);
    if (!m_canAimToShootTarget) {
        return false;
    }
    const glm::vec3 targetPosition = target.Position();
    const glm::vec3 toTarget = BotsBehaviour::DirectionOrZero(GetTransform().Position(), targetPosition);
    // The direction is flattened to the ground plane, so height does not count: a target straight
    // ahead but high above still measures 0 degrees. The limit is exclusive, so an angle equal to
    // m_aimingAngleToShoot does not fire.
    const float aimAngle = engine::math::Angle(GetTransform().Forward(), glm::vec3(toTarget.x, 0.0f, toTarget.z));
    if (aimAngle >= m_aimingAngleToShoot) {
        return false;
    }
    if (Characters::Attacks::IRangedAttack* attack = m_rangedAttack.Get()) {
        // The attack keeps its own fire rate and ammunition; whether this call fired is not needed.
        attack->TryToPerformAttack(Characters::Data::CharacterType::Player, m_characterId, targetPosition);
    }
    // True means that the bot is in position to shoot, for the animation's sake, even if the
    // attack held its fire or there is none.
    return true;
}

// Dropping a target here leaves the bot without one until a later Update reaches SeekTarget, which
// asks for a medkit before an enemy.
void SeekEnemyTarget::CheckToSwitchTarget() {
    if (IsMedkit(m_seekTargetType)) {
        const Game::Crates::ICrate* crate = m_pursueCrate.Get();
        if (crate == nullptr || crate->IsOnCooldown()) {
            SetTarget({}, false);
        }
        return;
    }
    const ICharacterHealth* targetHealth = m_pursueTargetHealth.Get();
    if (targetHealth == nullptr || targetHealth->IsDead()) {
        // A dead attacker is forgotten along with the target; otherwise it would still count in
        // the comparisons and hold back the switch to a nearer enemy.
        if (m_damagingTarget == m_pursueTarget) {
            SetDamagingTarget({});
        }
        SetTarget({}, false);
        return;
    }
    if (!m_damagingTarget && !m_canAimToShootTarget) {
        SwitchToNearerEnemyInSight();
    }
    if (m_pursueTarget && m_seekTargetType == SeekTargetType::ShootableTarget) {
        const float ratio = HealthRatio();
        // With limits 0.6 and 0.3, a ratio of 0.5 drops the enemy only when no attacker is
        // recorded, while 0.2 drops it in either case. The type is tested again above because the
        // switch may just have replaced the target.
        if (ratio <= m_healthPercentToPrioritizeMedkit ||
            (ratio <= m_healthPercentToPickUpMedkit && !m_damagingTarget)) {
            SetTarget({}, false);
        }
    }
}

void SeekEnemyTarget::SwitchToNearerEnemyInSight() {
    const glm::vec3 myPosition = GetTransform().Position();
    for (const engine::physics::RaycastHit& hit : m_raycastBuffer) {
        engine::physics::Collider* collider = hit.collider.Get();
        // Read anew for each hit, since SetTarget below may have replaced the target. Later hits
        // are thus compared with the latest choice, not with the one the loop began with.
        const engine::Transform* current = m_pursueTarget.Get();
        if (collider == nullptr || current == nullptr) {
            continue;
        }
        engine::GameObject& object = collider->GetGameObject();
        const engine::Ref<Services::GameModes::Common::TeamCharacter> team =
            object.GetComponentInParent<Services::GameModes::Common::TeamCharacter>();
        const engine::Ref<ICharacterHealth> health = object.GetComponentInParent<ICharacterHealth>();
        // Skips scenery without a team or health, the dead, and the bot's own side.
        if (!team || !health || health->IsDead() || team->TeamId() == m_teamId) {
            continue;
        }
        // Taken from the team component, not from the collider that was hit, so hits on different
        // parts of one character give the same candidate.
        const engine::TransformRef candidate(&team->GetTransform());
        if (candidate == m_pursueTarget) {
            continue;
        }
        if (TeamBotsBehaviour::CloserDistanceToNewTarget(myPosition, current->Position(), candidate->Position())) {
            SetTarget(candidate, false);
        }
    }
}

void SeekEnemyTarget::SeekTarget() {
    auto [target, urgent] = CheckHealthTarget();
    // No crate is wanted or available, so an enemy is tried. An urgent flag left from the health
    // check does no harm, as SetTarget ignores it for a target with health.
    if (!target) {
        target = RandomLivingEnemy();
    }
    if (target) {
        SetTarget(std::move(target), urgent);
    }
}

engine::TransformRef SeekEnemyTarget::RandomLivingEnemy() {
    if (!m_teamGameModePlayersService || !m_playersProviderService) {
        return {};
    }
    const Scene::IPlayersProviderService::Players& players = m_playersProviderService->SpawnedPlayers();
    std::vector<engine::TransformRef>& enemies = m_enemiesBuffer;
    enemies.clear();
    // Team lists hold ids only, so each id is looked up among the spawned players; one that has no
    // object yet, or no longer, is passed over.
    for (const auto& [teamId, ids] : m_teamGameModePlayersService->TeamPlayerIds()) {
        if (teamId == m_teamId) {
            continue;
        }
        for (const std::string& id : ids) {
            const auto player = players.find(id);
            if (player == players.end() || !player->second) {
                continue;
            }
            const engine::TransformRef transform(&player->second->GetTransform());
            const engine::Ref<ICharacterHealth> health = HealthOf(transform);
            if (health && !health->IsDead()) {
                enemies.push_back(transform);
            }
        }
    }
    if (enemies.empty()) {
        return {};
    }
    // The size is passed as an exclusive upper bound: with three enemies the index must lie
    // between 0 and 2.
    engine::TransformRef picked =
        enemies[static_cast<std::size_t>(App().GetRandom().Range(0, static_cast<int32_t>(enemies.size())))];
    // The buffer is a member, so its capacity is reused by the next search; clearing it drops the
    // handles. The pick is a copy and survives this.
    enemies.clear();
    return picked;
}

}  // namespace GRVN::Game::GameModes::TeamDeathMatch::Bots
