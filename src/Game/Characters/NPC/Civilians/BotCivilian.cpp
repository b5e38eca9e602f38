/*
 * Switches a civilian between walking its path and fleeing, driven by events. Construct finds the
 * sibling components, hands them their settings and subscribes to shots, death and the end of
 * panic. A nearby shot stops the walk and starts the panic; when the panic ends by itself, the
 * walk resumes from a close waypoint. Walking and panic share one agent, so each switch stops one
 * before starting the other.
 */
#include "Game/Characters/NPC/Civilians/BotCivilian.h"

#include <glm/geometric.hpp>
#include <utility>

#include "Game/Characters/Animations/ICharacterAnimation.h"
#include "Game/Characters/Attacks/Events/ProjectileFiredEvent.h"
#include "Game/Characters/Health/ICharacterHealth.h"
#include "Game/Characters/Money/IMoneyPoolSpawner.h"
#include "Game/Characters/Money/SpawnsMoneyOnDeath.h"
#include "Game/Characters/NPC/Behaviours/RunningInPanic.h"
#include "Game/Characters/NPC/Behaviours/WalkingAround.h"
#include "Game/Characters/NPC/Events/CivilianDiedEvent.h"
#include "Game/Characters/NPC/Police/BotPolice.h"
#include "Game/Level/IGameLevel.h"
#include "Game/Level/Paths/WalkingWaypoint.h"
#include "Game/Scene/ICamerasProvider.h"
#include "QModules/EventsManager/IEventBus.h"
#include "Services/Configs/Config.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace GRVN::Game::Characters::NPC::Civilians {

using QModules::EventsManager::IEventBus;

// The sibling components must already be on the object, because they are looked up once, here;
// those not found are skipped from then on. The configuration must not be null.
void BotCivilian::Construct(std::shared_ptr<Services::Configs::Config> config, engine::Ref<Level::IGameLevel> gameLevel,
                            std::shared_ptr<IEventBus> eventBus, engine::Ref<Money::IMoneyPoolSpawner> moneyPoolSpawner,
                            std::shared_ptr<Scene::ICamerasProvider> camerasProvider) {
    m_eventBus = std::move(eventBus);
    m_gameLevel = std::move(gameLevel);
    engine::GameObject& object = GetGameObject();
    m_characterHealth = object.GetComponent<Health::ICharacterHealth>();
    m_walkingAround = object.GetComponent<Behaviours::WalkingAround>();
    m_runningInPanic = object.GetComponent<Behaviours::RunningInPanic>();
    const auto& settings = config->Settings();
    m_shotPanicDistance = settings.civiliansShotPanicDistance;

    if (engine::Ref<Money::SpawnsMoneyOnDeath> drop = object.GetComponent<Money::SpawnsMoneyOnDeath>()) {
        // The amount is read when the callback runs, so SetMoneyAmountToSpawnOnDeath still counts
        // after this. An empty handle to the civilian gives 0.
        drop->Init(moneyPoolSpawner.Weak().lock(), m_characterHealth, std::move(camerasProvider),
                   [self = GetRefAs<BotCivilian>()] { return self ? self->m_moneyAmountToSpawnOnDeath : 0; });
    }
    if (m_walkingAround) {
        m_walkingAround->Setup(UpdateExecutionHandler(), settings.civiliansWalkingSpeed);
    }
    if (m_runningInPanic) {
        m_runningInPanic->Setup(UpdateExecutionHandler(), settings.civiliansRunningSpeed,
                                settings.civiliansFarAwayDistance, settings.civiliansFarAwaySeconds);
    }
    if (engine::Ref<Animations::ICharacterAnimation> animation = CharacterAnimation()) {
        animation->Init(m_eventBus, engine::TransformRef(), object.Name());
    }
    if (m_characterHealth) {
        m_characterHealth->Setup(static_cast<float>(settings.civiliansHealth));
    }
    // Has to follow the lookups above, since it subscribes only to components that were found.
    ManageListeners(true);
    ListenProjectiles(true);
}

// Panic ends first; otherwise its next turn could replace the destination that the walk sets.
void BotCivilian::StartWalking(engine::Ref<Level::Paths::WalkingWaypoint> waypoint) {
    if (m_runningInPanic) {
        m_runningInPanic->StopPanicking();
    }
    if (m_walkingAround) {
        m_walkingAround->StartWalking(std::move(waypoint));
    }
}

bool BotCivilian::IsRunningInPanic() const {
    return m_runningInPanic && m_runningInPanic->IsPanicking();
}

// Passes the waypoint the walk was heading for, which StopWalking keeps, so the level can take it
// into account in its search.
void BotCivilian::WalkFromClosestWaypoint() {
    if (!m_gameLevel || !m_walkingAround) {
        return;
    }
    StartWalking(
        m_gameLevel->GetClosestWaypointFromPosition(GetTransform().Position(), m_walkingAround->NextWalkingWaypoint()));
}

// The flag makes repeated calls with the same value do nothing, so the listener is not added
// twice. Without a bus the flag stays unchanged.
void BotCivilian::ListenProjectiles(bool listen) {
    if (!m_eventBus || listen == m_projectilesFiredListenerAdded) {
        return;
    }
    m_projectilesFiredListenerAdded = listen;
    // Built from the same object and method for both cases, so that removal can match what was
    // added.
    const auto callback =
        IEventBus::Callback<Attacks::Events::ProjectileFiredEvent>::From(this, &BotCivilian::OnProjectileFired);
    if (listen) {
        m_eventBus->AddListener<Attacks::Events::ProjectileFiredEvent>(callback);
    } else {
        m_eventBus->RemoveListener<Attacks::Events::ProjectileFiredEvent>(callback);
    }
}

// The flag is shared by both subscriptions, so they are added and removed as a pair.
void BotCivilian::ManageListeners(bool add) {
    if (add == m_listenersAdded) {
        return;
    }
    m_listenersAdded = add;
    const auto panicGone = engine::Delegate<>::From(this, &BotCivilian::OnPanicGone);
    const auto died = Health::ICharacterHealth::DiedCallback::From(this, &BotCivilian::OnDied);
    if (add) {
        if (m_runningInPanic) {
            m_runningInPanic->PanicGone() += panicGone;
        }
        if (m_characterHealth) {
            m_characterHealth->Died() += died;
        }
    } else {
        if (m_runningInPanic) {
            m_runningInPanic->PanicGone() -= panicGone;
        }
        if (m_characterHealth) {
            m_characterHealth->Died() -= died;
        }
    }
}

void BotCivilian::OnProjectileFired(Attacks::Events::ProjectileFiredEvent event) {
    // Distance counts from the event's position, not from the shooter: with a panic distance of
    // 20, a shot 15 away frightens even if the shooter stands 40 away. A shot at exactly 20 does
    // too.
    if (glm::distance(event.position, GetTransform().Position()) > m_shotPanicDistance) {
        return;
    }
    const engine::TransformRef& shooter = event.shooterInformation.ShooterTransform();
    // Police shots frighten no one.
    if (!shooter || shooter->GetGameObject().GetComponent<Police::BotPolice>()) {
        return;
    }
    // Must come before the panic starts: it moves the agent's destination to where the civilian
    // stands, so RunningInPanic picks a flee point on its next turn instead of finishing the old
    // leg.
    if (m_walkingAround && m_walkingAround->IsWalking()) {
        m_walkingAround->StopWalking();
    }
    if (m_runningInPanic) {
        m_runningInPanic->StartPanicking(shooter);
    }
}

void BotCivilian::OnPanicGone() {
    WalkFromClosestWaypoint();
}

// Listeners learn of the death through the object's name, so it has to identify the civilian.
void BotCivilian::OnDied(bool, const Data::ShooterInformation& shooterInformation) {
    if (m_eventBus) {
        Events::CivilianDiedEvent died;
        died.civilianId = GetGameObject().Name();
        died.shooterInformation = shooterInformation;
        m_eventBus->Send(died);
    }
}

// Stopping the panic raises no PanicGone, so OnPanicGone does not set the civilian walking again
// while it is a ragdoll.
void BotCivilian::EnterRagdollState() {
    if (m_runningInPanic) {
        m_runningInPanic->StopPanicking();
    }
    if (m_walkingAround) {
        m_walkingAround->StopWalking();
    }
}

// A panic cut short by the ragdoll is not taken up again; the civilian heads for its last
// waypoint. If it never had one, the empty handle is ignored and it stays idle.
void BotCivilian::ExitRagdollState() {
    if (m_walkingAround) {
        m_walkingAround->ResumeWalking();
    }
}

void BotCivilian::OnDestroy() {
    CharacterControls::OnDestroy();
    // Both sets of callbacks were made from this object, so they must be withdrawn before it is
    // gone.
    ManageListeners(false);
    ListenProjectiles(false);
}

}  // namespace GRVN::Game::Characters::NPC::Civilians
