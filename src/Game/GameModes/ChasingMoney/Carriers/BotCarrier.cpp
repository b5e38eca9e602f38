/*
 * Gathers the behaviours found on the carrier's object, configures them and lets events decide
 * which one moves it. Construct must run first: it fills the handles that Init and the handlers
 * use, and ends by subscribing. After that, control arrives through shots, thrown grenades, the
 * end of a freeze, a change in the grenade reaction, and death. A running grenade escape outranks
 * both freezing and walking, so the shot and freeze handlers ask IsEscapingGrenade before acting.
 * Death or destruction unsubscribes, whichever comes first.
 */
#include "Game/GameModes/ChasingMoney/Carriers/BotCarrier.h"

#include <glm/geometric.hpp>
#include <utility>

#include "Game/Characters/Animations/ICharacterAnimation.h"
#include "Game/Characters/Attacks/Events/GrenadeThrownEvent.h"
#include "Game/Characters/Attacks/Events/ProjectileFiredEvent.h"
#include "Game/Characters/Health/ICharacterHealth.h"
#include "Game/Characters/Money/IMoneyPoolSpawner.h"
#include "Game/Characters/Money/SpawnsMoneyOnDeath.h"
#include "Game/Characters/NPC/Behaviours/EscapeGrenades.h"
#include "Game/Characters/NPC/Behaviours/WalkingAround.h"
#include "Game/GameModes/ChasingMoney/Carriers/Events/CarrierDiedEvent.h"
#include "Game/GameModes/ChasingMoney/Carriers/FreezeWhenShotNear.h"
#include "Game/Level/Paths/WalkingWaypoint.h"
#include "Game/Scene/ICamerasProvider.h"
#include "Game/Scene/IGameSceneProviders.h"
#include "QModules/EventsManager/IEventBus.h"
#include "Services/Configs/Config.h"
#include "Services/GameModes/Common/CharacterOutline.h"
#include "Services/Levels/Data/CarrierInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace GRVN::Game::GameModes::ChasingMoney::Carriers {

using Characters::Attacks::Events::GrenadeThrownEvent;
using Characters::Attacks::Events::ProjectileFiredEvent;
using QModules::EventsManager::IEventBus;

// `config` must not be null; a missing component or bus only skips the steps that need it.
void BotCarrier::Construct(std::shared_ptr<Services::Configs::Config> config, std::shared_ptr<IEventBus> eventBus,
                           engine::Ref<Characters::Money::IMoneyPoolSpawner> moneyPoolSpawner,
                           engine::Ref<Scene::IGameSceneProviders> gameSceneProviders,
                           std::shared_ptr<Scene::ICamerasProvider> camerasProvider) {
    engine::GameObject& object = GetGameObject();
    m_walkingAround = object.GetComponent<Characters::NPC::Behaviours::WalkingAround>();
    m_freeze = object.GetComponent<FreezeWhenShotNear>();
    m_escapeGrenades = object.GetComponent<Characters::NPC::Behaviours::EscapeGrenades>();
    m_outline = object.GetComponent<Services::GameModes::Common::CharacterOutline>();
    m_spawnsMoneyOnDeath = object.GetComponent<Characters::Money::SpawnsMoneyOnDeath>();

    m_eventBus = std::move(eventBus);
    m_characterHealth = object.GetComponent<Characters::Health::ICharacterHealth>();
    engine::Ref<Characters::Animations::ICharacterAnimation> animation = CharacterAnimation();
    m_moneyPoolSpawner = std::move(moneyPoolSpawner);
    m_camerasProvider = std::move(camerasProvider);

    const auto& settings = config->Settings();
    if (m_walkingAround) {
        m_walkingAround->Setup(UpdateExecutionHandler(), settings.carrierWalkingSpeed);
    }
    // Set whether or not m_freeze exists, since OnProjectileFiredEvent also stops the walk by this
    // distance.
    m_shotFreezeDistance = settings.carrierFreezeDistance;
    if (m_freeze) {
        m_freeze->Setup(settings.carrierFreezeTime);
    }
    // The bus is passed from m_eventBus because the `eventBus` parameter was emptied by the move
    // above. Without scene providers the animation gets an empty transform handle for its effects.
    if (animation) {
        animation->Init(m_eventBus, gameSceneProviders ? gameSceneProviders->Effects() : engine::TransformRef(),
                        object.Name());
    }
    if (m_characterHealth) {
        m_characterHealth->Setup(static_cast<float>(settings.carrierHealth));
    }
    if (m_escapeGrenades) {
        m_escapeGrenades->Init(UpdateExecutionHandler());
        m_escapeGrenades->SetConfigValues(
            settings.carrierWalkingSpeed, settings.carrierRunningSpeed, settings.carrierAngularSpeed,
            settings.carrierMultiplierExplosionRadiusToEscape, settings.carrierMinMultiplierSpeedEscapingFromGrenade,
            settings.carrierMaxMultiplierSpeedEscapingFromGrenade);
    }
    // Must stay last: a handle or bus assigned after this call would be skipped, and the flag
    // would keep a second call from adding it.
    ManageListeners(true);
}

void BotCarrier::Init(const Services::Levels::Data::CarrierInfo& carrierInfo) {
    m_level = carrierInfo.BriefcaseLevel;
    m_moneyAmount = carrierInfo.MoneyAmount;
    if (m_spawnsMoneyOnDeath) {
        // The amount is read when the callback runs, not copied now. It goes through a checked
        // handle, so a call made after the carrier is gone yields 0.
        m_spawnsMoneyOnDeath->Init(m_moneyPoolSpawner.Weak().lock(), m_characterHealth, m_camerasProvider,
                                   [self = GetRefAs<BotCarrier>()] { return self ? self->m_moneyAmount : 0; });
    }
    if (engine::Ref<Characters::Animations::ICharacterAnimation> animation = CharacterAnimation()) {
        animation->ApplyBriefcase();
    }
}

// CarrierBotSpawner keys its carrier map by this same id and finds a dead carrier by its object's
// name, so renaming the object afterwards would leave its entry unfound.
void BotCarrier::SetBotId(const std::string& botId) {
    GetGameObject().SetName(botId);
    if (m_spawnsMoneyOnDeath) {
        m_spawnsMoneyOnDeath->SetCharacterId(botId);
    }
}

void BotCarrier::StartWalking(engine::Ref<Level::Paths::WalkingWaypoint> waypoint) {
    if (m_walkingAround) {
        m_walkingAround->StartWalking(std::move(waypoint));
    }
}

// The flag makes repeated calls harmless: OnDied unsubscribes, and the call from OnDestroy that
// follows returns at once.
void BotCarrier::ManageListeners(bool add) {
    if (add == m_listenersAdded) {
        return;
    }
    m_listenersAdded = add;
    // The delegates are built afresh on each call, so removal relies on two made from the same
    // object and method comparing equal. Both branches must therefore use these same locals.
    const auto died = Characters::Health::ICharacterHealth::DiedCallback::From(this, &BotCarrier::OnDied);
    const auto freezeEnded = engine::Delegate<>::From(this, &BotCarrier::OnFreezeEnded);
    const auto grenadeReaction = engine::Delegate<>::From(this, &BotCarrier::OnReactingFromGrenadeChanged);
    const auto shot = IEventBus::Callback<ProjectileFiredEvent>::From(this, &BotCarrier::OnProjectileFiredEvent);
    const auto grenade = IEventBus::Callback<GrenadeThrownEvent>::From(this, &BotCarrier::OnGrenadeThrownEvent);
    if (add) {
        if (m_characterHealth) {
            m_characterHealth->Died() += died;
        }
        if (m_freeze) {
            m_freeze->FreezeEnded() += freezeEnded;
        }
        if (m_escapeGrenades) {
            m_escapeGrenades->ReactingFromGrenadeChanged() += grenadeReaction;
        }
        if (m_eventBus) {
            m_eventBus->AddListener<ProjectileFiredEvent>(shot);
            m_eventBus->AddListener<GrenadeThrownEvent>(grenade);
        }
        return;
    }
    if (m_characterHealth) {
        m_characterHealth->Died() -= died;
    }
    if (m_freeze) {
        m_freeze->FreezeEnded() -= freezeEnded;
    }
    if (m_escapeGrenades) {
        m_escapeGrenades->ReactingFromGrenadeChanged() -= grenadeReaction;
    }
    if (m_eventBus) {
        m_eventBus->RemoveListener<ProjectileFiredEvent>(shot);
        m_eventBus->RemoveListener<GrenadeThrownEvent>(grenade);
    }
}

// A carrier without the component counts as not escaping, so shots can still freeze it.
bool BotCarrier::IsEscapingGrenade() const {
    return m_escapeGrenades && m_escapeGrenades->ReactingToGrenade();
}

void BotCarrier::StopWalking() {
    if (m_walkingAround) {
        m_walkingAround->StopWalking();
    }
}

void BotCarrier::ResumeWalking() {
    if (m_walkingAround) {
        m_walkingAround->ResumeWalking();
    }
}

// The limit itself is within range: with a distance of 15, a shot exactly 15 away freezes the
// carrier and one at 15.1 does not. During an escape the shot is ignored, as a freeze would hold
// the carrier near the grenade.
void BotCarrier::OnProjectileFiredEvent(ProjectileFiredEvent event) {
    if (glm::distance(event.position, GetTransform().Position()) > m_shotFreezeDistance || IsEscapingGrenade()) {
        return;
    }
    if (m_walkingAround && m_walkingAround->IsWalking()) {
        m_walkingAround->StopWalking();
    }
    // Called even when the carrier already stands still, so that another near shot reaches the
    // freeze clock again.
    if (m_freeze) {
        m_freeze->Freeze();
    }
}

// If the freeze runs out during an escape, walking must not take over the movement;
// OnReactingFromGrenadeChanged resumes the walk when the escape ends.
void BotCarrier::OnFreezeEnded() {
    if (!IsEscapingGrenade()) {
        ResumeWalking();
    }
}

// One notification serves both the start and the end of a reaction, so the current state tells
// which it is. At the start the walk is stopped and the freeze lifted, leaving the escape alone to
// move the carrier; at the end the walk goes on.
void BotCarrier::OnReactingFromGrenadeChanged() {
    if (IsEscapingGrenade()) {
        StopWalking();
        if (m_freeze) {
            m_freeze->UnFreeze();
        }
        return;
    }
    ResumeWalking();
}

// Only passes the projectile on; a resulting change of reaction comes back through
// OnReactingFromGrenadeChanged.
void BotCarrier::OnGrenadeThrownEvent(GrenadeThrownEvent event) {
    if (m_escapeGrenades) {
        m_escapeGrenades->CheckGrenadeThrown(event.rangedProjectile);
    }
}

void BotCarrier::OnDied(bool /*autoDestroyWhenDead*/, const Characters::Data::ShooterInformation& shooterInformation) {
    if (m_outline) {
        m_outline->SetOutlineMode(Services::GameModes::Common::OutlineMode::OutlineVisible);
    }
    if (m_escapeGrenades) {
        m_escapeGrenades->Clear();
    }
    // From here on neither a near shot nor an expiring freeze reaches the carrier; OnFreezeEnded
    // would otherwise set a dead carrier walking again.
    ManageListeners(false);
    // Sent whatever the carrier carried: the spawner and the guards learn of the death by it
    // alone, and its money, if any, is thrown out by the same notification.
    if (m_eventBus) {
        // The event carries a handle to the transform, through which CarrierBotSpawner reads the
        // object's name to drop its entry.
        m_eventBus->Send(Events::CarrierDiedEvent(engine::TransformRef(&GetTransform()), shooterInformation));
    }
}

void BotCarrier::EnterRagdollState() {
    // Also clears the walking mark, so getting up does not restart the walk.
    StopWalking();
}

// The walking mark was cleared on entry, so this resumes only a walk that was started again while
// the carrier was down.
void BotCarrier::ExitRagdollState() {
    if (m_walkingAround && m_walkingAround->IsWalking()) {
        m_walkingAround->ResumeWalking();
    }
}

// Needed for a carrier destroyed without dying, such as one that arrives after the spawner's
// Dispose; the bus would otherwise keep callbacks into a destroyed object.
void BotCarrier::OnDestroy() {
    CharacterControls::OnDestroy();
    ManageListeners(false);
}

}  // namespace GRVN::Game::GameModes::ChasingMoney::Carriers
