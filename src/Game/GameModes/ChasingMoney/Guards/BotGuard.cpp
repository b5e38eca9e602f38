/*
 * Drives an escort guard that follows its carrier, breaks off to chase a nearby player, runs from
 * grenades and, once the carrier is dead, stays with the money spawned under the carrier's id
 * until it is used up. Construct comes first, then SetCarrierId, which puts the guard on duty.
 * Update then picks between following and chasing, while the grenade, ragdoll and death handlers
 * interrupt that choice and restore it afterwards. The carrier id, the ragdoll flag and the
 * leaving flag are shared by these paths and decide whether Update acts at all.
 */
#include "Game/GameModes/ChasingMoney/Guards/BotGuard.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "Game/Characters/Animations/DestroyNotVisibleCharacter.h"
#include "Game/Characters/Animations/ICharacterAnimation.h"
#include "Game/Characters/Attacks/Events/GrenadeThrownEvent.h"
#include "Game/Characters/Attacks/IRangedAttack.h"
#include "Game/Characters/Attacks/IWeaponChooser.h"
#include "Game/Characters/Attacks/Projectiles/IProjectilesViewLoader.h"
#include "Game/Characters/Health/ICharacterHealth.h"
#include "Game/Characters/Money/IMoneyPoolSpawner.h"
#include "Game/Characters/Money/MoneyCanvasItem.h"
#include "Game/Characters/Money/MoneySpawnedEvent.h"
#include "Game/Characters/Money/SpawnsMoneyOnDeath.h"
#include "Game/Characters/NPC/Behaviours/EscapeGrenades.h"
#include "Game/Characters/NPC/Behaviours/PursueCrime.h"
#include "Game/Characters/UI/CharacterCanvas.h"
#include "Game/GameModes/ChasingMoney/Carriers/Events/CarrierDiedEvent.h"
#include "Game/GameModes/ChasingMoney/Guards/Events/GuardDespawnedEvent.h"
#include "Game/GameModes/ChasingMoney/Guards/Events/GuardDiedEvent.h"
#include "Game/GameModes/ChasingMoney/Guards/FollowTarget.h"
#include "Game/Scene/ICamerasProvider.h"
#include "Game/Scene/IGameSceneProviders.h"
#include "Game/Scene/IPlayersProviderService.h"
#include "QModules/EventsManager/IEventBus.h"
#include "Services/Configs/Config.h"
#include "Services/GameModes/Common/CharacterOutline.h"
#include "Services/GameModes/Common/ICarrierBotSpawner.h"
#include "Services/Vibrations/VibrationType.h"
#include "Services/Weapons/IWeaponsConfigService.h"
#include "Services/Weapons/WeaponService.h"
#include "Utils/Logger/GRVNLogger.h"
#include "Utils/Pools/ISceneObjectPoolFactory.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace GRVN::Game::GameModes::ChasingMoney::Guards {

using Characters::Money::MoneyCanvasComponent;
using Characters::Money::MoneyCanvasItem;
using Characters::Money::MoneySpawnedEvent;
using QModules::EventsManager::IEventBus;

// Collects the guard's components, configures them from the settings and subscribes last.
// Components may be missing and are then skipped, but the config is dereferenced unchecked and
// must be given. Several parameters are moved into members at the top, so the code below has to
// use the members, not the emptied parameters.
void BotGuard::Construct(
    std::shared_ptr<Services::Configs::Config> config, std::shared_ptr<IEventBus> eventBus,
    engine::Ref<Characters::Money::IMoneyPoolSpawner> moneyPoolSpawner,
    engine::Ref<Scene::IGameSceneProviders> gameSceneProviders,
    std::shared_ptr<Utils::Pools::ISceneObjectPoolFactory> poolFactory,
    std::shared_ptr<Services::Weapons::IWeaponsConfigService> weaponsConfigService,
    std::shared_ptr<Characters::Attacks::Projectiles::IProjectilesViewLoader> projectilesViewLoader,
    std::shared_ptr<Scene::IPlayersProviderService> playersProviderService,
    std::shared_ptr<Services::GameModes::Common::ICarrierBotSpawner> carrierBotSpawner,
    std::shared_ptr<Scene::ICamerasProvider> camerasProvider) {
    m_config = std::move(config);
    m_eventBus = std::move(eventBus);
    m_moneyPoolSpawner = std::move(moneyPoolSpawner);
    engine::GameObject& object = GetGameObject();
    m_followTarget = object.GetComponent<FollowTarget>();
    m_pursueCrime = object.GetComponent<Characters::NPC::Behaviours::PursueCrime>();
    m_escapeGrenades = object.GetComponent<Characters::NPC::Behaviours::EscapeGrenades>();
    m_outline = object.GetComponent<Services::GameModes::Common::CharacterOutline>();
    m_characterCanvas = object.GetComponentInChildren<Characters::UI::CharacterCanvas>(true);
    m_spawnsMoneyOnDeath = object.GetComponent<Characters::Money::SpawnsMoneyOnDeath>();
    const engine::Ref<Characters::Attacks::IRangedAttack> rangedAttack =
        object.GetComponent<Characters::Attacks::IRangedAttack>();
    const engine::Ref<Characters::Attacks::IWeaponChooser> weaponChooser =
        object.GetComponent<Characters::Attacks::IWeaponChooser>();
    const engine::Ref<Characters::Animations::ICharacterAnimation> animation = CharacterAnimation();
    m_characterHealth = object.GetComponent<Characters::Health::ICharacterHealth>();
    const auto& settings = m_config->Settings();

    // The update handler passed here is also given to the grenade and follow behaviours, and
    // Update asks it too, so all of them work from the same handler.
    if (m_pursueCrime) {
        m_pursueCrime->Setup(UpdateExecutionHandler(), Characters::Data::CharacterType::Guard,
                             settings.guardRunningSpeed, settings.guardShootingDistance, settings.guardFarAwayDistance,
                             settings.guardFarAwaySeconds, settings.guardAimingAngleToShoot);
    }
    if (animation) {
        animation->Init(m_eventBus, gameSceneProviders ? gameSceneProviders->Effects() : engine::TransformRef(),
                        object.Name());
    }
    if (m_escapeGrenades) {
        m_escapeGrenades->Init(UpdateExecutionHandler());
        m_escapeGrenades->SetConfigValues(settings.guardRunningSpeed, settings.guardRunningSpeed,
                                          settings.guardAngularSpeed, settings.guardMultiplierExplosionRadiusToEscape,
                                          settings.guardMinMultiplierSpeedEscapingFromGrenade,
                                          settings.guardMaxMultiplierSpeedEscapingFromGrenade);
    }

    m_weaponService = std::make_shared<Services::Weapons::WeaponService>(App().GetTime());
    m_weaponService->Initialize();
    // A null weapons service and an unknown weapon id both end as an empty optional. The guard
    // then gets no current weapon, and neither the ranged attack nor the weapon chooser is
    // initialised below.
    const std::optional<Services::Weapons::Data::WeaponInfo> weapon =
        weaponsConfigService ? weaponsConfigService->GetWeaponById(settings.guardWeaponId) : std::nullopt;
    if (weapon) {
        // The list and the current weapon share this one object, so a change made through either
        // is seen by both.
        auto weaponData = std::make_shared<Services::Weapons::Data::WeaponData>(*weapon);
        m_weaponService->Weapons().push_back(weaponData);
        m_weaponService->SetCurrentWeapon(weaponData, true);
    } else {
        GRVNLogger::LogError("[BotGuard] Construct: weapon " + settings.guardWeaponId +
                             " not found; the guard stays unarmed");
    }

    if (Characters::Money::SpawnsMoneyOnDeath* drop = m_spawnsMoneyOnDeath.Get()) {
        // The amount is worked out when the callback is called, not now. The callback holds a
        // checked reference to the guard and gives 0 once the guard is gone.
        drop->Init(m_moneyPoolSpawner.Weak().lock(), m_characterHealth, camerasProvider,
                   [self = GetRefAs<BotGuard>()] { return self ? self->GetAmountToSpawnOnDeath() : 0; });
    }
    if (weapon && rangedAttack) {
        // A guard never makes the phone vibrate and throws no grenades.
        rangedAttack->Init(m_eventBus, std::move(poolFactory), camerasProvider, m_weaponService,
                           std::move(projectilesViewLoader), nullptr, Services::Vibrations::VibrationType::None);
    }
    if (weapon && weaponChooser) {
        weaponChooser->Init(m_weaponService, animation, rangedAttack, nullptr);
    }
    if (m_characterHealth) {
        m_characterHealth->Setup(static_cast<float>(settings.guardHealth));
    }
    m_playersProviderService = std::move(playersProviderService);
    m_carrierBotSpawner = std::move(carrierBotSpawner);
    if (Characters::UI::CharacterCanvas* canvas = m_characterCanvas.Get()) {
        canvas->Init(true, camerasProvider ? camerasProvider->MainCamera() : nullptr, nullptr, nullptr);
    }
    // Comes last because it subscribes to the health, chase and grenade components found above; a
    // component that is still unset at this point would be passed over, and the flag would stop a
    // second attempt.
    ManageListeners(true);
}

// Looks the carrier up by id among the spawned ones and starts the escort. Needs Construct to have
// run, for the spawner, the config and the follow component. When the carrier is not found, the
// stored id is left as it was, so a new guard keeps an empty id, stays off duty and ignores the
// carrier and money events.
void BotGuard::SetCarrierId(const std::string& carrierId) {
    engine::Ref<engine::GameObject> carrier;
    if (m_carrierBotSpawner) {
        const auto& carriers = m_carrierBotSpawner->SpawnedCarrierBots();
        if (const auto found = carriers.find(carrierId); found != carriers.end()) {
            carrier = found->second;
        }
    }
    if (!carrier) {
        // Its carrier died while the guard was being made: nothing to escort, so it goes.
        AutoDestroyOnInvisible();
        return;
    }
    const engine::TransformRef carrierTransform(&carrier->GetTransform());
    // The last argument is the guard's position relative to the carrier at this moment. A guard
    // standing 2 units to the left of the carrier passes an offset of 2 units to the left, so
    // where it stands when this is called matters.
    if (FollowTarget* follow = m_followTarget.Get()) {
        follow->Setup(UpdateExecutionHandler(), m_config->Settings().guardRunningSpeed, 0.0f,
                      GetTransform().Position() - carrierTransform->Position());
    }
    // From here on IsOnDuty can be true, and carrier and money events are matched against this id.
    m_carrierId = carrierId;
    if (FollowTarget* follow = m_followTarget.Get()) {
        follow->SetTarget(carrierTransform);
        follow->StartFollowing();
    }
}

// The grenade and ragdoll handlers pause a chase and later ask this to choose between resuming it
// and following, so a paused chase has to count as pursuing.
bool BotGuard::IsPursuing() const {
    return m_pursueCrime && m_pursueCrime->IsPursuing();
}

// Without the grenade component the guard never counts as escaping.
bool BotGuard::IsEscaping() const {
    return m_escapeGrenades && m_escapeGrenades->ReactingToGrenade();
}

bool BotGuard::IsFollowing() const {
    return m_followTarget && m_followTarget->IsFollowing();
}

void BotGuard::StartFollowing() {
    if (FollowTarget* follow = m_followTarget.Get()) {
        follow->StartFollowing();
    }
}

// Attaches or detaches every handler in one place. The flag makes repeated calls harmless, which
// OnDied and OnDestroy rely on, since both detach. The delegates are built anew on each call, so
// removal depends on two delegates made from the same object and method comparing equal. A
// subscription added to one branch needs its counterpart in the other.
void BotGuard::ManageListeners(bool add) {
    if (add == m_listenersAdded) {
        return;
    }
    m_listenersAdded = add;
    const auto died = Characters::Health::ICharacterHealth::DiedCallback::From(this, &BotGuard::OnDied);
    const auto gone = engine::Delegate<engine::TransformRef>::From(this, &BotGuard::OnPursueTargetGone);
    const auto grenade = engine::Delegate<>::From(this, &BotGuard::OnReactingFromGrenadeChanged);
    const auto carrierDied =
        IEventBus::Callback<Carriers::Events::CarrierDiedEvent>::From(this, &BotGuard::OnCarrierDied);
    const auto moneySpawned = IEventBus::Callback<MoneySpawnedEvent>::From(this, &BotGuard::OnMoneySpawnedEvent);
    const auto grenadeThrown = IEventBus::Callback<Characters::Attacks::Events::GrenadeThrownEvent>::From(
        this, &BotGuard::OnGrenadeThrownEvent);
    if (add) {
        if (m_characterHealth) {
            m_characterHealth->Died() += died;
        }
        if (m_pursueCrime) {
            m_pursueCrime->PursueTargetGone() += gone;
        }
        if (m_escapeGrenades) {
            m_escapeGrenades->ReactingFromGrenadeChanged() += grenade;
        }
        if (m_eventBus) {
            m_eventBus->AddListener<Carriers::Events::CarrierDiedEvent>(carrierDied);
            m_eventBus->AddListener<MoneySpawnedEvent>(moneySpawned);
            m_eventBus->AddListener<Characters::Attacks::Events::GrenadeThrownEvent>(grenadeThrown);
        }
        return;
    }
    if (m_characterHealth) {
        m_characterHealth->Died() -= died;
    }
    if (m_pursueCrime) {
        m_pursueCrime->PursueTargetGone() -= gone;
    }
    if (m_escapeGrenades) {
        m_escapeGrenades->ReactingFromGrenadeChanged() -= grenade;
    }
    if (m_eventBus) {
        m_eventBus->RemoveListener<Carriers::Events::CarrierDiedEvent>(carrierDied);
        m_eventBus->RemoveListener<MoneySpawnedEvent>(moneySpawned);
        m_eventBus->RemoveListener<Characters::Attacks::Events::GrenadeThrownEvent>(grenadeThrown);
    }
}

// Tells whether Update may steer the guard. It needs a carrier id and a follow component, and is
// false while the guard is dead, in ragdoll, leaving or running from a grenade. The id stays set
// after the carrier's death, so guarding the money still counts as duty. A guard without a health
// component counts as alive.
bool BotGuard::IsOnDuty() const {
    const bool dead = m_characterHealth && m_characterHealth->IsDead();
    return !m_carrierId.empty() && m_followTarget && !dead && !m_onRagdollState && !m_leaving && !IsEscaping();
}

// Chooses between escorting and chasing from the distance to the follow destination. The handler
// is asked first, so when it declines nothing else is evaluated. IsOnDuty has already proved the
// follow component present, which is why it is used below without a check.
void BotGuard::Update() {
    if (!UpdateExecutionHandler()->ExecuteUpdate() || !IsOnDuty()) {
        return;
    }
    const auto& settings = m_config->Settings();
    const GuardDuty::Distances distances{settings.guardMaxDistanceFromCarrier,
                                         settings.guardMaxTriggerDistanceFromCarrier};
    switch (GuardDuty::Decide(m_followTarget->DistanceToDestination(), IsFollowing(), IsPursuing(), distances)) {
        // The chase is ended, not paused, before following starts; a paused one would still be
        // there for the ragdoll and grenade handlers to resume.
        case GuardDuty::Step::PullBack:
            if (m_pursueCrime) {
                m_pursueCrime->StopPursuing();
            }
            StartFollowing();
            return;
        case GuardDuty::Step::SeekEnemy:
            SeekTarget();
            break;
        case GuardDuty::Step::None:
            break;
    }
    // Catches the guard left idle, for example when SeekTarget found nobody, or when the behaviour
    // it had was stopped elsewhere. If SeekTarget has just started a chase, this does nothing.
    if (!IsFollowing() && !IsPursuing()) {
        StartFollowing();
    }
}

// Chooses an enemy among the spawned players and starts chasing it. Positions and transforms go
// into two lists filled in step, because the chosen index from the first is used to read the
// second. With a dead player, an empty entry and a living player, both lists hold two items and
// index 1 is the living one.
void BotGuard::SeekTarget() {
    if (!m_playersProviderService || !m_pursueCrime) {
        return;
    }
    m_candidates.clear();
    m_candidateTransforms.clear();
    for (const auto& [id, player] : m_playersProviderService->SpawnedPlayers()) {
        if (!player) {
            continue;
        }
        const engine::Ref<Characters::Health::ICharacterHealth> health =
            player->GetComponent<Characters::Health::ICharacterHealth>();
        // Dead players are listed too, only flagged, and a player without a health component
        // counts as alive. Leaving an entry out of just one list would shift the indices and send
        // the guard after the wrong player.
        m_candidates.push_back({player->GetTransform().Position(), !(health && health->IsDead())});
        m_candidateTransforms.emplace_back(&player->GetTransform());
    }
    const std::optional<std::size_t> chosen = GuardDuty::ChooseEnemy(
        GetTransform().Position(), m_candidates, m_config->Settings().guardTriggerDistanceFromEnemy);
    if (!chosen) {
        return;
    }
    // Following ends before the chase begins, so the two behaviours are not both active.
    if (IsFollowing()) {
        m_followTarget->StopFollowing();
    }
    const std::shared_ptr<Services::Weapons::Data::WeaponData> weapon =
        m_weaponService ? m_weaponService->CurrentWeapon() : nullptr;
    // An unarmed guard still chases, with the NoWeapon type.
    m_pursueCrime->StartPursuing(m_candidateTransforms[*chosen],
                                 weapon ? weapon->Info().WeaponType : Services::Weapons::Data::WeaponType::NoWeapon);
}

// Returns the guard to its follow target when the chased player is gone. In ragdoll or during an
// escape it leaves everything alone, because ExitRagdollState and OnReactingFromGrenadeChanged
// decide what to do next once that state ends.
void BotGuard::OnPursueTargetGone(engine::TransformRef /*target*/) {
    if (m_onRagdollState || IsEscaping()) {
        return;
    }
    if (m_pursueCrime) {
        m_pursueCrime->StopPursuing();
    }
    StartFollowing();
}

void BotGuard::OnGrenadeThrownEvent(Characters::Attacks::Events::GrenadeThrownEvent event) {
    if (m_escapeGrenades) {
        m_escapeGrenades->CheckGrenadeThrown(std::move(event.rangedProjectile));
    }
}

// Serves both the start and the end of a grenade reaction, and IsEscaping tells which one it is.
// At the start a chase is only paused, so that it can be taken up again, while following is
// stopped.
void BotGuard::OnReactingFromGrenadeChanged() {
    if (IsEscaping()) {
        if (IsPursuing()) {
            m_pursueCrime->PausePursuing();
        }
        if (IsFollowing()) {
            m_followTarget->StopFollowing();
        }
        return;
    }
    // A chase that was interrupted goes before following. Following restarts only if there is a
    // target, since the target is cleared when the carrier dies and may not have been replaced by
    // money yet.
    if (IsPursuing()) {
        m_pursueCrime->ResumePursuing();
    } else if (m_followTarget && m_followTarget->Target()) {
        StartFollowing();
    }
}

void BotGuard::EnterRagdollState() {
    // Takes the guard off duty, so Update cannot restart following or chasing while it lies in
    // ragdoll.
    m_onRagdollState = true;
    if (IsPursuing()) {
        m_pursueCrime->PausePursuing();
    } else if (m_followTarget) {
        m_followTarget->StopFollowing();
    }
}

// Undoes EnterRagdollState: a paused chase is resumed, otherwise the guard follows again if it
// still has a target.
void BotGuard::ExitRagdollState() {
    m_onRagdollState = false;
    if (IsPursuing()) {
        m_pursueCrime->ResumePursuing();
    } else if (m_followTarget && m_followTarget->Target()) {
        StartFollowing();
    }
}

// Reacts only to its own carrier, recognised by comparing the game object's name with the carrier
// id, so the two must be the same text. The id is kept after the target is cleared, because
// OnMoneySpawnedEvent needs it to recognise the carrier's money.
void BotGuard::OnCarrierDied(Carriers::Events::CarrierDiedEvent event) {
    if (m_carrierId.empty() || !event.carrier || event.carrier->GetGameObject().Name() != m_carrierId) {
        return;
    }
    if (FollowTarget* follow = m_followTarget.Get()) {
        follow->ClearTarget();
    }
}

// Adds money spawned under the carrier's id to the things to guard, in order of arrival. Each pack
// is also watched for changes of its amount, and that subscription is given up either when the
// pack runs empty or in ClearMoneyTargets.
void BotGuard::OnMoneySpawnedEvent(std::shared_ptr<MoneySpawnedEvent> event) {
    if (m_carrierId.empty() || !event || event->characterId != m_carrierId || !event->moneyCanvasItem) {
        return;
    }
    const engine::Ref<MoneyCanvasItem>& pack = event->moneyCanvasItem;
    m_moneyTargets.push_back(pack);
    pack->AmountChanged() += MoneyCanvasComponent::AmountCallback::From(this, &BotGuard::OnMoneyAmountChanged);
    FollowTarget* follow = m_followTarget.Get();
    if (follow == nullptr) {
        return;
    }
    // A target already set is kept. With packs A and B arriving in that order and no target
    // before, the guard stays with A, and B waits its turn.
    if (!follow->Target()) {
        follow->SetTarget(engine::TransformRef(&m_moneyTargets.front()->GetTransform()));
    }
    // A guard that chases, runs from a grenade or lies in ragdoll follows again once that ends.
    if (!IsPursuing() && !IsEscaping() && !m_onRagdollState) {
        follow->StartFollowing();
    }
}

// Drops a pack once it is empty and moves on to the next. A pack going from 50 to 20 changes
// nothing; at 0 it leaves the list. With A as the target and B waiting, emptying A makes B the
// target, and emptying B then sends the guard away. If B runs empty first, the guard stays with A.
void BotGuard::OnMoneyAmountChanged(MoneyCanvasComponent& component) {
    if (component.Amount() > 0) {
        return;
    }
    component.AmountChanged() -= MoneyCanvasComponent::AmountCallback::From(this, &BotGuard::OnMoneyAmountChanged);
    // Also removes references to packs that no longer exist, so the front of the list is a live
    // pack when it is read below.
    std::erase_if(m_moneyTargets,
                  [&component](const engine::Ref<MoneyCanvasItem>& pack) { return !pack || pack.Get() == &component; });
    FollowTarget* follow = m_followTarget.Get();
    // Has to be read before the target is cleared or replaced further down.
    const bool wasTarget = follow != nullptr && follow->Target().Get() == &component.GetTransform();
    if (m_moneyTargets.empty()) {
        if (follow != nullptr) {
            follow->ClearTarget();
        }
        AutoDestroyOnInvisible();
        return;
    }
    if (wasTarget) {
        // Only the target changes here; if the guard is idle, Update starts the following again.
        follow->SetTarget(engine::TransformRef(&m_moneyTargets.front()->GetTransform()));
    }
}

// Sends the guard away for good: no method here clears the flag, and with it set Update no longer
// steers the guard. Reached when the carrier cannot be found and when the last pack is empty; the
// flag makes a second call do nothing.
void BotGuard::AutoDestroyOnInvisible() {
    if (m_leaving) {
        return;
    }
    m_leaving = true;
    // A guard that chased the player on its way out would stay in sight for good.
    if (IsPursuing()) {
        m_pursueCrime->StopPursuing();
    }
    engine::GameObject& object = GetGameObject();
    // The component may already be on the object, and a second one must not be added.
    if (!object.GetComponent<Characters::Animations::DestroyNotVisibleCharacter>()) {
        object.AddComponent<Characters::Animations::DestroyNotVisibleCharacter>()->Init(m_eventBus, object.Name());
    }
}

// Unsubscribes from the packs that still exist and forgets them all. Packs can outlive the guard,
// and a subscription left behind would keep a callback bound to it.
void BotGuard::ClearMoneyTargets() {
    const auto callback = MoneyCanvasComponent::AmountCallback::From(this, &BotGuard::OnMoneyAmountChanged);
    for (const engine::Ref<MoneyCanvasItem>& pack : m_moneyTargets) {
        if (MoneyCanvasItem* current = pack.Get()) {
            current->AmountChanged() -= callback;
        }
    }
    m_moneyTargets.clear();
}

void BotGuard::OnDied(bool /*autoDestroyWhenDead*/, const Characters::Data::ShooterInformation& shooterInformation) {
    if (Services::GameModes::Common::CharacterOutline* outline = m_outline.Get()) {
        outline->SetOutlineMode(Services::GameModes::Common::OutlineMode::OutlineVisible);
    }
    // Detaching comes before the death is announced, so anything that happens in answer to the
    // event, such as money changing, no longer reaches this guard. It also removes the
    // subscription to Died that led here.
    ManageListeners(false);
    ClearMoneyTargets();
    if (m_eventBus) {
        m_eventBus->Send(
            std::make_shared<Events::GuardDiedEvent>(engine::TransformRef(&GetTransform()), shooterInformation));
    }
}

// Runs for guards that died and for those that left. After a death the detaching and clearing find
// nothing more to do, and listeners get GuardDespawnedEvent in addition to the earlier
// GuardDiedEvent; a guard that left alive sends only this one.
void BotGuard::OnDestroy() {
    CharacterControls::OnDestroy();
    // Null when the object is destroyed without Construct having run.
    if (m_weaponService) {
        m_weaponService->Dispose();
    }
    ManageListeners(false);
    ClearMoneyTargets();
    if (m_eventBus) {
        // Sent last, when the guard no longer listens to anything. The object is on its way out,
        // so a listener that needs to identify the guard later should keep the name rather than
        // the transform.
        m_eventBus->Send(Events::GuardDespawnedEvent(engine::TransformRef(&GetTransform()), GetGameObject().Name()));
    }
}

}  // namespace GRVN::Game::GameModes::ChasingMoney::Guards
