/*
 * Picks one target at a time for a money-chase bot, decides whether it can be shot, fires, and
 * lets it go when it no longer pays. Update admits work only on the bot's turn; that turn either
 * searches for a target or ages, tests, shoots at and re-examines the current one. Dropping a
 * target just empties it, and the next turn's search finds the replacement. Hits come in from
 * outside through ReceivingDamage and can replace the target between turns. SetTarget changes the
 * target together with its type, reason, age and aim flag, and the other methods rely on these
 * agreeing.
 */
#include "Game/GameModes/ChasingMoney/Bots/SeekMoneyTarget.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "Game/Characters/Animations/ICharacterAnimation.h"
#include "Game/Characters/Attacks/IRangedAttack.h"
#include "Game/Characters/BotPlayer/TeamBotsBehaviour.h"
#include "Game/Characters/Controls/ICharacterMoneyProvider.h"
#include "Game/Characters/Controls/ICharacterTypeProvider.h"
#include "Game/Characters/Crates/CrateCollector.h"
#include "Game/Characters/Data/ShooterInformation.h"
#include "Game/Characters/Health/ICharacterHealth.h"
#include "Game/Characters/Money/IMoneyPoolSpawner.h"
#include "Game/Characters/Money/MoneyCanvasItem.h"
#include "Game/Characters/NPC/Behaviours/BotsBehaviour.h"
#include "Game/Characters/NPC/Spawner/IBotsProviderService.h"
#include "Game/Crates/ICrate.h"
#include "Game/Scene/IPlayersProviderService.h"
#include "Services/GameModes/Common/ICarrierBotSpawner.h"
#include "Services/GameModes/Common/ITeamGameModePlayersService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/MathUtils.h"
#include "engine/physics/PhysicsWorld.h"

namespace GRVN::Game::GameModes::ChasingMoney::Bots {
namespace {

using Characters::BotPlayer::SeekTargetType;
using Characters::BotPlayer::TeamBotsBehaviour;
using Characters::NPC::Behaviours::BotsBehaviour;
using MoneyTargetReason = SeekMoneyTarget::MoneyTargetReason;

// Stands for the infinite weight of a candidate on the bot's own spot.
constexpr float LARGEST_WEIGHT = std::numeric_limits<float>::max();

// The best candidate so far; the first of equal weights stays.
struct BestCandidate {
    engine::TransformRef target;
    // Starts below zero so that a first candidate weighing 0 is still accepted.
    float weight = -1.0f;

    void Offer(const engine::TransformRef& candidate, float candidateWeight) {
        if (candidateWeight > weight) {
            target = candidate;
            weight = candidateWeight;
        }
    }
};

// The money a living character carries, or nothing when it is gone, dead or carries no purse.
std::optional<int32_t> LivingMoney(const engine::GameObject* object) {
    if (object == nullptr) {
        return std::nullopt;
    }
    const engine::Ref<Characters::Health::ICharacterHealth> health =
        object->GetComponent<Characters::Health::ICharacterHealth>();
    const engine::Ref<Characters::Controls::ICharacterMoneyProvider> purse =
        object->GetComponent<Characters::Controls::ICharacterMoneyProvider>();
    // A living character with an empty purse passes and yields 0, which is different from nothing:
    // it stays a candidate.
    if (!health || health->IsDead() || !purse) {
        return std::nullopt;
    }
    return purse->MoneyAmount();
}

// Types without a reason of their own keep the one passed in; SetTarget passes the reason held so
// far.
MoneyTargetReason ReasonOf(Characters::Data::CharacterType type, MoneyTargetReason previous) {
    switch (type) {
        case Characters::Data::CharacterType::Player:
            return MoneyTargetReason::KillPlayer;
        case Characters::Data::CharacterType::Civilian:
            return MoneyTargetReason::KillCivilian;
        case Characters::Data::CharacterType::Police:
            return MoneyTargetReason::KillPolice;
        case Characters::Data::CharacterType::BriefcaseCarrier:
            return MoneyTargetReason::KillBriefcaseCarrier;
        case Characters::Data::CharacterType::Guard:
            return MoneyTargetReason::KillGuard;
        default:
            return previous;
    }
}

// Relies on the enum's order: values 2 to 6 are the kill reasons, while None (0) and Money (1)
// fall outside. A new kill reason must be numbered within these bounds, or the bounds moved.
bool IsCharacterReason(MoneyTargetReason reason) {
    return reason >= MoneyTargetReason::KillCivilian && reason <= MoneyTargetReason::KillBriefcaseCarrier;
}

}  // namespace

void SeekMoneyTarget::Construct(std::shared_ptr<engine::physics::PhysicsWorld> physics) {
    m_physics = std::move(physics);
}

void SeekMoneyTarget::Init(
    std::shared_ptr<Characters::Controls::UpdateExecutionHandler> updateExecutionHandler,
    std::shared_ptr<Scene::IPlayersProviderService> playersProviderService,
    std::shared_ptr<Characters::NPC::Spawner::IBotsProviderService> botsProviderService,
    std::shared_ptr<Services::GameModes::Common::ICarrierBotSpawner> carrierBotSpawner,
    std::shared_ptr<Services::GameModes::Common::ITeamGameModePlayersService> teamGameModePlayersService,
    engine::Ref<Characters::Attacks::IRangedAttack> rangedAttack,
    std::shared_ptr<Characters::Money::IMoneyPoolSpawner> moneyPoolSpawner,
    engine::Ref<Characters::Animations::ICharacterAnimation> characterAnimation,
    engine::Ref<Characters::Health::ICharacterHealth> characterHealth,
    std::shared_ptr<Characters::Crates::CrateCollector> crateCollector) {
    // The parameters are already this method's own copies, so moving them avoids a second round of
    // reference counting.
    m_updateExecutionHandler = std::move(updateExecutionHandler);
    m_playersProviderService = std::move(playersProviderService);
    m_botsProviderService = std::move(botsProviderService);
    m_carrierBotSpawner = std::move(carrierBotSpawner);
    m_teamGameModePlayersService = std::move(teamGameModePlayersService);
    m_rangedAttack = std::move(rangedAttack);
    m_moneyPoolSpawner = std::move(moneyPoolSpawner);
    m_characterAnimation = std::move(characterAnimation);
    m_characterHealth = std::move(characterHealth);
    m_crateCollector = std::move(crateCollector);
}

void SeekMoneyTarget::SetConfigValues(float weightDistanceMultiplier, float weightMoneyAmountMultiplier,
                                      float weightDifficultyPickDroppedMoney, float weightDifficultyKillCivilian,
                                      float weightDifficultyKillPlayer, float weightDifficultyKillBriefcaseCarrier,
                                      float recheckGoalsCooldown, float healthPercentToPickUpMedkit,
                                      float healthPercentToPrioritizeMedkit, float switchDamagingTargetWeightDistance,
                                      float switchDamagingTargetWeightHealth, float switchDamagingTargetWeightDamage) {
    // Stored as given, with no range check. All parameters are floats, so two swapped arguments
    // would compile without complaint.
    m_weightDistanceMultiplier = weightDistanceMultiplier;
    m_weightMoneyAmountMultiplier = weightMoneyAmountMultiplier;
    m_weightDifficultyPickDroppedMoney = weightDifficultyPickDroppedMoney;
    m_weightDifficultyKillCivilian = weightDifficultyKillCivilian;
    m_weightDifficultyKillPlayer = weightDifficultyKillPlayer;
    m_weightDifficultyKillBriefcaseCarrier = weightDifficultyKillBriefcaseCarrier;
    m_recheckGoalsCooldown = recheckGoalsCooldown;
    m_healthPercentToPickUpMedkit = healthPercentToPickUpMedkit;
    m_healthPercentToPrioritizeMedkit = healthPercentToPrioritizeMedkit;
    m_switchDamagingTargetWeightDistance = switchDamagingTargetWeightDistance;
    m_switchDamagingTargetWeightHealth = switchDamagingTargetWeightHealth;
    m_switchDamagingTargetWeightDamage = switchDamagingTargetWeightDamage;
}

void SeekMoneyTarget::StopSeeking() {
    m_seekTarget = false;
    SetDamagingTarget(engine::TransformRef());
    SetTarget(engine::TransformRef(), false);
}

void SeekMoneyTarget::ReceivingDamage(const Characters::Data::ShooterInformation& shooterInformation) {
    // The comparison weighs the new shooter against the current attacker, using the damage
    // remembered from the last accepted hit. A refusal leaves attacker, damage and target as they
    // were.
    if (!TeamBotsBehaviour::CheckToAssignNewTarget(
            shooterInformation, true, GetTransform().Position(), m_damagingTarget, m_lastDamageValueFromTarget,
            m_switchDamagingTargetWeightDistance, m_switchDamagingTargetWeightHealth,
            m_switchDamagingTargetWeightDamage)) {
        return;
    }
    // Written here because SetDamagingTarget returns early for an unchanged attacker and never
    // stores a damage value itself. It goes first so that clearing the attacker can still reset it
    // to 0.
    m_lastDamageValueFromTarget = shooterInformation.Damage();
    SetDamagingTarget(shooterInformation.ShooterTransform());
    // An urgent medkit stays the goal; the attacker is only remembered.
    if (m_seekTargetType != SeekTargetType::UrgentMedkit) {
        // Loose money or a medkit that is not urgent is given up for the attacker at once, without
        // waiting for the bot's turn.
        SetTarget(m_damagingTarget, false);
    }
}

void SeekMoneyTarget::SetDamagingTarget(const engine::TransformRef& damagingTarget) {
    if (damagingTarget == m_damagingTarget) {
        return;
    }
    m_damagingTarget = damagingTarget;
    if (!damagingTarget) {
        m_lastDamageValueFromTarget = 0;
    }
}

void SeekMoneyTarget::SetTarget(const engine::TransformRef& target, bool urgent) {
    // Returning early keeps the age and the aim flag; otherwise repeated hits by the pursued
    // attacker would restart the recheck cooldown each time.
    if (target == m_pursueTarget) {
        return;
    }
    m_secondsSinceLastTargetChanged = 0.0f;
    // The sight test was made for the old target, so the bot may not aim at the new one until its
    // next turn tests again.
    m_canAimToShootTarget = false;
    m_pursueTarget = target;
    const engine::Transform* transform = target.Get();
    if (transform == nullptr) {
        // With no target, type and reason go back to None together, so the steering does not read
        // a leftover type.
        m_moneyTargetReason = MoneyTargetReason::None;
        m_seekTargetType = SeekTargetType::None;
        return;
    }
    const engine::GameObject& object = transform->GetGameObject();
    // Health is looked for first, so an object with both health and a crate component counts as a
    // character.
    if (object.GetComponent<Characters::Health::ICharacterHealth>()) {
        const engine::Ref<Characters::Controls::ICharacterTypeProvider> kind =
            object.GetComponent<Characters::Controls::ICharacterTypeProvider>();
        if (!kind) {
            return;
        }
        m_seekTargetType = SeekTargetType::ShootableTarget;
        m_moneyTargetReason = ReasonOf(kind->CharacterType(), m_moneyTargetReason);
    } else if (!object.GetComponent<Game::Crates::ICrate>()) {
        m_moneyTargetReason = MoneyTargetReason::Money;
        m_seekTargetType = SeekTargetType::Money;
    } else {
        // A crate shares the reason None with having no target. CheckToSwitchTarget and
        // CheckToClearCurrentTarget depend on this: None with a target present means a medkit.
        m_moneyTargetReason = MoneyTargetReason::None;
        m_seekTargetType = urgent ? SeekTargetType::UrgentMedkit : SeekTargetType::Medkit;
    }
}

// Richer and nearer candidates weigh more, harder ones less. With distance multiplier 1, money
// multiplier 0.1 and difficulty 2, a purse of 50 at distance 10 weighs (5 + 1) / 10 / 2 = 0.3, and
// at distance 5 it weighs 0.6. The added 1 keeps candidates without money comparable by distance
// instead of all weighing 0.
float SeekMoneyTarget::ApplyWeightFormula(float distance, int32_t moneyAmount, MoneyTargetReason reason) const {
    float difficulty = 1.0f;
    switch (reason) {
        case MoneyTargetReason::Money:
            difficulty = m_weightDifficultyPickDroppedMoney;
            break;
        case MoneyTargetReason::KillCivilian:
            difficulty = m_weightDifficultyKillCivilian;
            break;
        case MoneyTargetReason::KillPlayer:
            // The modifier multiplies the configured difficulty, so a value above 1 makes players
            // less attractive and one below 1 more so.
            difficulty = m_weightDifficultyKillPlayer * m_weightDifficultyKillPlayerModifier;
            break;
        case MoneyTargetReason::KillBriefcaseCarrier:
            difficulty = m_weightDifficultyKillBriefcaseCarrier;
            break;
        default:
            // The remaining reasons keep difficulty 1, which leaves the weight unchanged.
            break;
    }
    const float divisor = m_weightDistanceMultiplier * distance;
    // Both values are divided by below, so a zero in either is caught first.
    if (divisor == 0.0f || difficulty == 0.0f) {
        return LARGEST_WEIGHT;
    }
    const float weight =
        (m_weightMoneyAmountMultiplier * static_cast<float>(moneyAmount) + 1.0f) / divisor / difficulty;
    // Several candidates can reach this cap; they then tie, and the one offered first wins.
    return std::isfinite(weight) ? weight : LARGEST_WEIGHT;
}

void SeekMoneyTarget::Update() {
    const float deltaTime = GetTime().DeltaTime();
    // Without a handler no turn ever comes, so the bot neither searches nor fires.
    if (!m_updateExecutionHandler || !m_updateExecutionHandler->ExecuteUpdate()) {
        if (m_seekTarget && m_pursueTarget) {
            // Skipped frames add their time here and turns add theirs in UpdateOnTurn, so a frame
            // is counted once and the age stays in real seconds however rarely the turn comes.
            m_secondsSinceLastTargetChanged += deltaTime;
        }
        return;
    }
    if (m_seekTarget) {
        UpdateOnTurn(deltaTime);
    }
}

void SeekMoneyTarget::UpdateOnTurn(float deltaTime) {
    Characters::Animations::ICharacterAnimation* animation = m_characterAnimation.Get();
    const engine::Transform* target = m_pursueTarget.Get();
    if (target == nullptr) {
        // A searching turn ends here: a target found now is aged, tested and shot at from the next
        // turn on.
        SeekTarget();
        if (animation != nullptr) {
            animation->SetTryingToShoot(false, true);
        }
        return;
    }
    m_secondsSinceLastTargetChanged += deltaTime;
    const glm::vec3 targetPosition = target->Position();
    // The cheap type and distance checks come before the physics query, and the m_physics check
    // must precede its dereference. The result is stored even when false, because the steering and
    // CheckToClearCurrentTarget read it.
    m_canAimToShootTarget =
        m_seekTargetType == SeekTargetType::ShootableTarget &&
        BotsBehaviour::CloseEnoughToShoot(GetTransform().Position(), targetPosition, m_shootingDistance) && m_physics &&
        BotsBehaviour::CanSeeTarget(*m_physics, GetTransform(), *target, m_pursueLayerMask, SPHERE_RADIUS);
    const bool fired = m_canAimToShootTarget && TryToShoot(targetPosition);
    // Must follow the aim test, since a target that can be shot at this moment does not count as
    // stale.
    CheckToSwitchTarget();
    if (animation != nullptr) {
        // Reports the shot even if the target was dropped just above, as the outcome was taken
        // beforehand.
        animation->SetTryingToShoot(fired, true);
    }
}

bool SeekMoneyTarget::TryToShoot(const glm::vec3& targetPosition) {
    Characters::Attacks::IRangedAttack* attack = m_rangedAttack.Get();
    if (attack == nullptr) {
        return false;
    }
    const glm::vec3 forward = GetTransform().Rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    glm::vec3 toTarget = BotsBehaviour::DirectionOrZero(GetTransform().Position(), targetPosition);
    // Removes the height difference, so a target straight ahead but on higher ground still counts
    // as 0 degrees off for a bot that faces level.
    toTarget.y = 0.0f;
    // The limit itself is excluded: with 15 degrees, 14.9 fires and 15 does not. With the initial
    // value 0 the bot never fires, so the angle has to be set first.
    if (engine::math::Angle(forward, toTarget) >= m_aimingAngleToShoot) {
        return false;
    }
    // The attack gets the real target position, height included; only the angle test used the
    // flattened direction.
    engine::Task<bool> shot =
        attack->TryToPerformAttack(Characters::Data::CharacterType::Player, m_characterId, targetPosition);
    // The task is not waited for. One that is still running or has failed counts as no shot, and
    // checking completion first keeps Result from being read too early.
    return shot.IsCompletedSuccessfully() && shot.Result();
}

void SeekMoneyTarget::SeekTarget() {
    bool urgent = false;
    // A medkit skips the weighing altogether: when one is returned, no amount of money can outbid
    // it.
    const engine::TransformRef medkit = CheckHealthTarget(urgent);
    if (medkit) {
        SetTarget(medkit, urgent);
        return;
    }
    const glm::vec3 myPosition = GetTransform().Position();
    BestCandidate best;
    // Distance is the straight line between the positions, not the length of a walkable path. The
    // reason passed here only selects the difficulty; SetTarget later derives the stored reason
    // from the object itself.
    auto offer = [&](engine::GameObject& object, int32_t money, MoneyTargetReason reason) {
        engine::Transform& transform = object.GetTransform();
        best.Offer(engine::TransformRef(&transform),
                   ApplyWeightFormula(glm::distance(myPosition, transform.Position()), money, reason));
    };

    if (m_moneyPoolSpawner) {
        const std::vector<engine::Ref<engine::GameObject>>& used = m_moneyPoolSpawner->UsedPooledObjects();
        // The list belongs to the spawner and is read by reference with a count taken once, so
        // nothing called in the loop may shrink it.
        const std::size_t count = used.size();
        for (std::size_t index = 0; index < count; ++index) {
            engine::GameObject* item = used[index].Get();
            if (item == nullptr || !item->ActiveInHierarchy()) {
                continue;
            }
            const engine::Ref<Characters::Money::MoneyCanvasItem> money =
                item->GetComponent<Characters::Money::MoneyCanvasItem>();
            // A pick-up at 0 has been collected and is on its way back to the pool.
            if (money && money->Amount() > 0) {
                offer(*item, money->Amount(), MoneyTargetReason::Money);
            }
        }
    }
    // Both services are needed: one gives the ids by team, the other turns an id into a spawned
    // object.
    if (m_teamGameModePlayersService && m_playersProviderService) {
        const auto& players = m_playersProviderService->SpawnedPlayers();
        for (const auto& [teamId, playerIds] : m_teamGameModePlayersService->TeamPlayerIds()) {
            // Skips teammates, and the bot itself when it is listed in its own team. This works
            // only once SetTeamId has replaced the initial -1.
            if (teamId == m_teamId) {
                continue;
            }
            for (const std::string& playerId : playerIds) {
                const auto player = players.find(playerId);
                // A listed id without a spawned player becomes null, which LivingMoney rejects. A
                // returned amount therefore also proves that the object exists, and the loops
                // below dereference it on the same ground.
                engine::GameObject* object = player != players.end() ? player->second.Get() : nullptr;
                if (const std::optional<int32_t> money = LivingMoney(object)) {
                    offer(*object, *money, MoneyTargetReason::KillPlayer);
                }
            }
        }
    }
    if (m_botsProviderService) {
        for (const auto& [id, bot] : m_botsProviderService->SpawnedBots()) {
            engine::GameObject* object = bot.Get();
            if (const std::optional<int32_t> money = LivingMoney(object)) {
                // Every entry of this service is weighed with the civilian difficulty, whatever
                // type the object reports.
                offer(*object, *money, MoneyTargetReason::KillCivilian);
            }
        }
    }
    if (m_carrierBotSpawner) {
        for (const auto& [id, carrier] : m_carrierBotSpawner->SpawnedCarrierBots()) {
            engine::GameObject* object = carrier.Get();
            if (const std::optional<int32_t> money = LivingMoney(object)) {
                offer(*object, *money, MoneyTargetReason::KillBriefcaseCarrier);
            }
        }
    }
    // When nothing qualifies the target stays empty, so the search runs again on the next turn.
    if (best.target) {
        // The flag can be true here when the bot is badly hurt but no medkit was returned. That
        // has no effect, as SetTarget uses it only for crates.
        SetTarget(best.target, urgent);
    }
}

engine::TransformRef SeekMoneyTarget::CheckHealthTarget(bool& urgent) const {
    urgent = false;
    const float ratio = HealthRatio();
    // With shares of 0.5 to pick up and 0.25 to prioritize, a ratio of 0.6 returns nothing, 0.4
    // looks for an ordinary medkit and 0.25 for an urgent one.
    if (ratio > m_healthPercentToPickUpMedkit || !m_crateCollector) {
        return engine::TransformRef();
    }
    // Reached only at or below the pick-up share, so a priority share above that one cannot make a
    // medkit urgent any earlier.
    urgent = ratio <= m_healthPercentToPrioritizeMedkit;
    return m_crateCollector->GetClosestCrate(GetTransform().Position());
}

void SeekMoneyTarget::CheckToSwitchTarget() {
    // Fetched anew after the shot, so whatever the shot changed at once is already visible to the
    // checks below.
    const engine::Transform* target = m_pursueTarget.Get();
    const engine::GameObject* object = target != nullptr ? &target->GetGameObject() : nullptr;
    bool drop = object == nullptr;
    // The reason decides which component tells that the target is used up: health for characters,
    // the crate for None, the money item for Money.
    if (!drop && IsCharacterReason(m_moneyTargetReason)) {
        const engine::Ref<Characters::Health::ICharacterHealth> health =
            object->GetComponent<Characters::Health::ICharacterHealth>();
        if (!health) {
            drop = true;
        } else if (health->IsDead()) {
            // The attacker has to be forgotten while the pursued target is still set, because the
            // two are compared. A dead attacker left in place would keep later targets from going
            // stale, since the recheck applies only without an attacker.
            if (m_damagingTarget == m_pursueTarget) {
                SetDamagingTarget(engine::TransformRef());
            }
            drop = true;
        }
    } else if (!drop && m_moneyTargetReason == MoneyTargetReason::None) {
        const engine::Ref<Game::Crates::ICrate> crate = object->GetComponent<Game::Crates::ICrate>();
        // An object without a crate component is not dropped by this check; the same holds for the
        // money item below.
        drop = crate && crate->IsOnCooldown();
    } else if (!drop && m_moneyTargetReason == MoneyTargetReason::Money) {
        const engine::Ref<Characters::Money::MoneyCanvasItem> money =
            object->GetComponent<Characters::Money::MoneyCanvasItem>();
        drop = money && money->Amount() == 0;
    }
    // The general check runs only when the target itself gave no cause to drop it. Either way no
    // replacement is chosen here.
    if (drop || CheckToClearCurrentTarget()) {
        SetTarget(engine::TransformRef(), false);
    }
}

bool SeekMoneyTarget::CheckToClearCurrentTarget() const {
    if (!m_pursueTarget) {
        return false;
    }
    // All three conditions must hold, and the age must exceed the cooldown: with 3 seconds, a
    // target aged exactly 3 is kept. Being attacked or having a clear shot suspends the recheck
    // however old the target is.
    if (!m_damagingTarget && !m_canAimToShootTarget && m_secondsSinceLastTargetChanged > m_recheckGoalsCooldown) {
        return true;
    }
    // A medkit is already being fetched, so low health must not drop it. Without this line the
    // check below would discard it on one turn and the search would have to find it again on the
    // next.
    if (m_moneyTargetReason == MoneyTargetReason::None) {
        return false;
    }
    const float ratio = HealthRatio();
    // At or below the priority share the bot breaks off even under attack; between the two shares
    // it does so only without an attacker. With 0.5 and 0.25, a ratio of 0.4 keeps an attacked bot
    // fighting, while 0.2 sends it off.
    return ratio <= m_healthPercentToPrioritizeMedkit || (ratio <= m_healthPercentToPickUpMedkit && !m_damagingTarget);
}

float SeekMoneyTarget::HealthRatio() const {
    const Characters::Health::ICharacterHealth* health = m_characterHealth.Get();
    // Written as a negated comparison so that a NaN full value is caught along with zero and
    // negative ones.
    if (health == nullptr || !(health->FullValue() > 0.0f)) {
        // Counts as full health, so with shares below 1 such a bot never looks for a medkit.
        return 1.0f;
    }
    return health->CurrentValue() / health->FullValue();
}

}  // namespace GRVN::Game::GameModes::ChasingMoney::Bots
