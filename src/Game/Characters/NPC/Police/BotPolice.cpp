/*
 * Switches a police between walking its path and chasing a player. Construct collects the services
 * and components, and Setup must follow it, because it turns a level into speeds, health and a
 * weapon and then subscribes to shots, death and the loss of a target. A chase starts from a shot
 * heard or from the search in Update, both through StartPursuing, and ends in StartWalking or
 * OnPursueTargetGone, both through ReportPursueEnd. The weapon service doubles as the sign of
 * completed arming: without it the police neither searches nor listens for shots.
 */
#include "Game/Characters/NPC/Police/BotPolice.h"

#include <glm/geometric.hpp>
#include <optional>
#include <string>
#include <utility>

#include "Game/Characters/Animations/ICharacterAnimation.h"
#include "Game/Characters/Attacks/Events/ProjectileFiredEvent.h"
#include "Game/Characters/Attacks/IRangedAttack.h"
#include "Game/Characters/Attacks/IWeaponChooser.h"
#include "Game/Characters/Attacks/Projectiles/IProjectilesViewLoader.h"
#include "Game/Characters/Health/ICharacterHealth.h"
#include "Game/Characters/Money/IMoneyPoolSpawner.h"
#include "Game/Characters/Money/SpawnsMoneyOnDeath.h"
#include "Game/Characters/NPC/Behaviours/PursueCrime.h"
#include "Game/Characters/NPC/Behaviours/WalkingAround.h"
#include "Game/Characters/NPC/Events/PoliceDiedEvent.h"
#include "Game/Characters/NPC/Events/PolicePursueEndEvent.h"
#include "Game/Characters/NPC/Events/PolicePursueEvent.h"
#include "Game/Characters/NPC/Police/PoliceAggressionRadius.h"
#include "Game/Characters/UI/CharacterCanvas.h"
#include "Game/Level/IGameLevel.h"
#include "Game/Level/Paths/WalkingWaypoint.h"
#include "Game/Scene/ICamerasProvider.h"
#include "Game/Scene/IGameSceneProviders.h"
#include "QModules/EventsManager/IEventBus.h"
#include "Services/Police/IPoliceConfigService.h"
#include "Services/Vibrations/VibrationType.h"
#include "Services/Weapons/IWeaponsConfigService.h"
#include "Services/Weapons/WeaponService.h"
#include "Utils/Logger/GRVNLogger.h"
#include "Utils/Pools/ISceneObjectPoolFactory.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace GRVN::Game::Characters::NPC::Police {

using QModules::EventsManager::IEventBus;

namespace {

// Shared by Setup and UpdateAggressionLevel, so the name in the text does not tell which of them
// asked for the row.
void LogMissingRow(int32_t level) {
    GRVNLogger::LogError("[BotPolice] SetAggressionLevel: police config not found for level " + std::to_string(level));
}

}  // namespace

void BotPolice::Construct(engine::Ref<Level::IGameLevel> gameLevel, std::shared_ptr<IEventBus> eventBus,
                          engine::Ref<Scene::IGameSceneProviders> gameSceneProviders,
                          std::shared_ptr<Utils::Pools::ISceneObjectPoolFactory> poolFactory,
                          std::shared_ptr<Services::Weapons::IWeaponsConfigService> weaponsConfigService,
                          std::shared_ptr<Attacks::Projectiles::IProjectilesViewLoader> projectilesViewLoader,
                          std::shared_ptr<Scene::ICamerasProvider> camerasProvider,
                          std::shared_ptr<Services::Police::IPoliceConfigService> policeConfigService,
                          engine::Ref<Money::IMoneyPoolSpawner> moneyPoolSpawner) {
    m_gameLevel = std::move(gameLevel);
    m_eventBus = std::move(eventBus);
    m_gameSceneProviders = std::move(gameSceneProviders);
    m_poolFactory = std::move(poolFactory);
    m_weaponsConfigService = std::move(weaponsConfigService);
    m_projectilesViewLoader = std::move(projectilesViewLoader);
    m_camerasProvider = std::move(camerasProvider);
    m_policeConfigService = std::move(policeConfigService);
    m_moneyPoolSpawner = std::move(moneyPoolSpawner);
    m_walkingAround = GetGameObject().GetComponent<Behaviours::WalkingAround>();
    m_pursueCrime = GetGameObject().GetComponent<Behaviours::PursueCrime>();
    m_characterCanvas = GetGameObject().GetComponentInChildren<UI::CharacterCanvas>(true);
    m_aggressionRadiusVisual = GetGameObject().GetComponent<PoliceAggressionRadius>();
}

bool BotPolice::Setup(int32_t level) {
    // The level is kept even when the lookups below fail, which is why Update also tests for a
    // weapon service before it seeks.
    m_aggressionLevel = level;
    const std::optional<Services::Police::IPoliceConfigService::PoliceRow> row =
        m_policeConfigService ? m_policeConfigService->GetPoliceByLevel(level) : std::nullopt;
    if (!row) {
        LogMissingRow(level);
        return false;
    }
    // Row and weapon are both looked up before anything is configured, so a failed first call
    // leaves no half-armed police.
    const std::optional<Services::Weapons::Data::WeaponInfo> weapon =
        m_weaponsConfigService ? m_weaponsConfigService->GetWeaponById(row->weaponId) : std::nullopt;
    if (!weapon) {
        GRVNLogger::LogError("[BotPolice] Setup: weapon " + row->weaponId + " not found for police level " +
                             std::to_string(level));
        return false;
    }
    engine::GameObject& object = GetGameObject();
    engine::Ref<Attacks::IRangedAttack> rangedAttack = object.GetComponent<Attacks::IRangedAttack>();
    engine::Ref<Attacks::IWeaponChooser> weaponChooser = object.GetComponent<Attacks::IWeaponChooser>();
    engine::Ref<Animations::ICharacterAnimation> animation = CharacterAnimation();
    // Kept as a field because ManageListeners subscribes to its death below and must find it again
    // to unsubscribe.
    m_characterHealth = object.GetComponent<Health::ICharacterHealth>();

    if (m_walkingAround) {
        m_walkingAround->Setup(UpdateExecutionHandler(), row->walkingSpeed);
    }
    if (m_pursueCrime) {
        m_pursueCrime->Setup(UpdateExecutionHandler(), Data::CharacterType::Police, row->runningSpeed,
                             row->shootingDistance, row->farAwayDistance, row->farAwaySeconds, row->aimingAngleToShoot);
    }
    const engine::TransformRef effects =
        m_gameSceneProviders ? m_gameSceneProviders->Effects() : engine::TransformRef();
    if (animation) {
        animation->Init(m_eventBus, effects, object.Name());
    }
    m_shotDetectionDistance = row->shotDetectionDistance;
    m_aggressionRadius = row->aggressionRadius;

    // Each police gets its own weapon service holding one weapon, a new WeaponData made from the
    // configured info. It is filled and given its current weapon before the attack and the chooser
    // receive it, so they do not start with an empty one.
    m_weaponService = std::make_shared<Services::Weapons::WeaponService>(App().GetTime());
    m_weaponService->Initialize();
    auto weaponData = std::make_shared<Services::Weapons::Data::WeaponData>(*weapon);
    m_weaponService->Weapons().push_back(weaponData);
    m_weaponService->SetCurrentWeapon(weaponData, true);
    if (rangedAttack) {
        rangedAttack->Init(m_eventBus, m_poolFactory, m_camerasProvider, m_weaponService, m_projectilesViewLoader,
                           nullptr, Services::Vibrations::VibrationType::None);
    }
    if (weaponChooser) {
        weaponChooser->Init(m_weaponService, animation, rangedAttack, nullptr);
    }
    if (m_characterHealth) {
        m_characterHealth->Setup(static_cast<float>(row->health));
    }
    if (UI::CharacterCanvas* canvas = m_characterCanvas.Get()) {
        canvas->Init(true, m_camerasProvider ? m_camerasProvider->MainCamera() : nullptr, nullptr, nullptr);
        canvas->SetDangerMark(false);
    }
    if (PoliceAggressionRadius* marker = m_aggressionRadiusVisual.Get()) {
        marker->Init(m_gameSceneProviders, m_pursueCrime, m_aggressionRadius);
    }
    if (engine::Ref<Money::SpawnsMoneyOnDeath> drop = object.GetComponent<Money::SpawnsMoneyOnDeath>()) {
        // The amount goes in as a callback, so a value set after Setup still counts when the
        // callback runs. It gives 0 once the police no longer exists.
        drop->Init(m_moneyPoolSpawner.Weak().lock(), m_characterHealth, m_camerasProvider,
                   [self = GetRefAs<BotPolice>()] { return self ? self->m_moneyAmountToSpawnOnDeath : 0; });
    }
    // Listeners come last: ManageListeners needs the health found above, and ListenProjectiles has
    // no effect until the weapon service exists. Their flags keep a repeated Setup from
    // subscribing twice.
    ManageListeners(true);
    ListenProjectiles(true);
    return true;
}

void BotPolice::UpdateAggressionLevel(int32_t level) {
    // A level without a row still replaces the stored level, while radius and shot distance keep
    // their former values. Update compares this level with SEEKING_LEVEL, so a rise from 1 to 2 is
    // what turns seeking on.
    m_aggressionLevel = level;
    const std::optional<Services::Police::IPoliceConfigService::PoliceRow> row =
        m_policeConfigService ? m_policeConfigService->GetPoliceByLevel(level) : std::nullopt;
    if (!row) {
        LogMissingRow(level);
        return;
    }
    m_aggressionRadius = row->aggressionRadius;
    m_shotDetectionDistance = row->shotDetectionDistance;
    if (PoliceAggressionRadius* marker = m_aggressionRadiusVisual.Get()) {
        marker->SetRadius(m_aggressionRadius);
    }
}

bool BotPolice::IsPursuing() const {
    // True implies that m_pursueCrime is set, which is why callers use it after this test without
    // checking it again.
    return m_pursueCrime && m_pursueCrime->IsPursuing();
}

void BotPolice::StartWalking(engine::Ref<Level::Paths::WalkingWaypoint> waypoint) {
    // The end is reported before the chase is stopped, so the event can still carry its target.
    if (IsPursuing()) {
        ReportPursueEnd(m_pursueCrime->PursueTarget());
    }
    if (m_pursueCrime) {
        m_pursueCrime->StopPursuing();
    }
    if (m_walkingAround) {
        m_walkingAround->StartWalking(std::move(waypoint));
    }
}

void BotPolice::WalkFromClosestWaypoint() {
    if (!m_gameLevel || !m_walkingAround) {
        return;
    }
    // Goes through StartWalking, so a running chase is reported and stopped first.
    StartWalking(
        m_gameLevel->GetClosestWaypointFromPosition(GetTransform().Position(), m_walkingAround->NextWalkingWaypoint()));
}

void BotPolice::ListenProjectiles(bool listen) {
    // Only an armed police hears shots.
    if (!m_eventBus || !m_weaponService || listen == m_projectilesFiredListenerAdded) {
        return;
    }
    // The guard above lets only real changes through, so repeated calls do not add a second
    // listener.
    m_projectilesFiredListenerAdded = listen;
    const auto callback =
        IEventBus::Callback<Attacks::Events::ProjectileFiredEvent>::From(this, &BotPolice::OnProjectileFired);
    if (listen) {
        m_eventBus->AddListener<Attacks::Events::ProjectileFiredEvent>(callback);
    } else {
        m_eventBus->RemoveListener<Attacks::Events::ProjectileFiredEvent>(callback);
    }
}

void BotPolice::ManageListeners(bool add) {
    if (add == m_listenersAdded) {
        return;
    }
    m_listenersAdded = add;
    // No handle is stored: removal builds the delegates again from the same object and methods.
    const auto gone = engine::Delegate<engine::TransformRef>::From(this, &BotPolice::OnPursueTargetGone);
    const auto died = Health::ICharacterHealth::DiedCallback::From(this, &BotPolice::OnDied);
    if (add) {
        if (m_pursueCrime) {
            m_pursueCrime->PursueTargetGone() += gone;
        }
        if (m_characterHealth) {
            m_characterHealth->Died() += died;
        }
    } else {
        if (m_pursueCrime) {
            m_pursueCrime->PursueTargetGone() -= gone;
        }
        if (m_characterHealth) {
            m_characterHealth->Died() -= died;
        }
    }
}

void BotPolice::Update() {
    // ExecuteUpdate is asked first, so it is called on each Update, even during a chase when the
    // later tests would end the call. Level 1 stops here and reacts to shots only.
    if (!UpdateExecutionHandler()->ExecuteUpdate() || IsPursuing() || m_aggressionLevel < SEEKING_LEVEL ||
        !m_weaponService) {
        return;
    }
    SeekTarget();
    if (PoliceAggressionRadius* marker = m_aggressionRadiusVisual.Get()) {
        marker->UpdateVisibility();
    }
}

void BotPolice::SeekTarget() {
    // The street police seek the local player only: it is the one player of a street scene.
    const engine::TransformRef player =
        m_gameSceneProviders ? m_gameSceneProviders->MainCharacterTransform() : engine::TransformRef();
    if (!player) {
        return;
    }
    const engine::Ref<Health::ICharacterHealth> health =
        player->GetGameObject().GetComponent<Health::ICharacterHealth>();
    // Written as a negated less-than so that a distance equal to the radius, or one that is not a
    // number, counts as outside. With radius 10, a player at 9.9 is chased and one at 10 is not. A
    // player without a health component counts as alive.
    if ((health && health->IsDead()) ||
        !(glm::distance(player->Position(), GetTransform().Position()) < m_aggressionRadius)) {
        return;
    }
    GRVNLogger::Log("[BotPolice] SeekTarget: " + player->GetGameObject().Name());
    StartPursuing(player);
}

void BotPolice::StartPursuing(engine::TransformRef target) {
    // Walking stops before the chase starts, so that the two behaviours do not both move the
    // police.
    if (m_walkingAround && m_walkingAround->IsWalking()) {
        m_walkingAround->StopWalking();
    }
    if (m_pursueCrime) {
        const std::shared_ptr<Services::Weapons::Data::WeaponData> weapon =
            m_weaponService ? m_weaponService->CurrentWeapon() : nullptr;
        m_pursueCrime->StartPursuing(
            target, weapon ? weapon->Info().WeaponType : Services::Weapons::Data::WeaponType::NoWeapon);
    }
    // The mark is for the local player alone; a chase of another player, started by that player's
    // shot, does not show it.
    if (m_gameSceneProviders && target && target == m_gameSceneProviders->MainCharacterTransform()) {
        SetDangerMark(true);
    }
    // Update skips the circle during a chase, so it has to be hidden here.
    if (PoliceAggressionRadius* marker = m_aggressionRadiusVisual.Get()) {
        marker->Show(false);
    }
    if (m_eventBus) {
        Events::PolicePursueEvent pursue;
        pursue.police = engine::TransformRef(&GetTransform());
        pursue.target = m_pursueCrime ? m_pursueCrime->PursueTarget() : target;
        m_eventBus->Send(pursue);
    }
}

void BotPolice::SetDangerMark(bool show) {
    if (UI::CharacterCanvas* canvas = m_characterCanvas.Get()) {
        canvas->SetDangerMark(show);
    }
}

void BotPolice::ReportPursueEnd(const engine::TransformRef& target) {
    SetDangerMark(false);
    if (m_eventBus) {
        Events::PolicePursueEndEvent end;
        end.police = engine::TransformRef(&GetTransform());
        end.target = target;
        m_eventBus->Send(end);
    }
}

void BotPolice::OnProjectileFired(Attacks::Events::ProjectileFiredEvent event) {
    // A chase in progress is not redirected by new shots, and a police in ragdoll ignores them.
    if (IsPursuing() || m_onRagdollState) {
        return;
    }
    const Data::ShooterInformation& shooter = event.shooterInformation;
    // The distance is measured to the position in the event, and the limit itself still counts:
    // with 20, a shot at 20 is heard and one at 20.1 is not. Shots by anyone but a player are
    // ignored, so police do not chase each other over their own fire.
    if (glm::distance(event.position, GetTransform().Position()) > m_shotDetectionDistance ||
        shooter.CharacterType() != Data::CharacterType::Player || !shooter.ShooterTransform()) {
        return;
    }
    StartPursuing(shooter.ShooterTransform());
}

void BotPolice::OnPursueTargetGone(engine::TransformRef target) {
    // Uses the walking behaviour directly rather than this class's StartWalking, which could
    // report the same end a second time. In ragdoll only the report goes out, and ExitRagdollState
    // resumes the walk later.
    if (!m_onRagdollState && m_gameLevel && m_walkingAround) {
        m_walkingAround->StartWalking(m_gameLevel->GetClosestWaypointFromPosition(
            GetTransform().Position(), m_walkingAround->NextWalkingWaypoint()));
    }
    ReportPursueEnd(target);
}

void BotPolice::OnDied(bool, const Data::ShooterInformation& shooterInformation) {
    // Cleared directly rather than through ReportPursueEnd, so this handler sends PoliceDiedEvent
    // alone.
    SetDangerMark(false);
    if (m_eventBus) {
        Events::PoliceDiedEvent died;
        died.policeId = GetGameObject().Name();
        died.shooterInformation = shooterInformation;
        m_eventBus->Send(died);
    }
}

void BotPolice::EnterRagdollState() {
    m_onRagdollState = true;
    // Only the active behaviour is halted. ExitRagdollState tests again, so it relies on a paused
    // chase still counting as pursuing.
    if (IsPursuing()) {
        m_pursueCrime->PausePursuing();
    } else if (m_walkingAround) {
        m_walkingAround->StopWalking();
    }
}

void BotPolice::ExitRagdollState() {
    m_onRagdollState = false;
    // Tested anew rather than remembered: if the target was lost during the ragdoll, the police
    // walks on instead.
    if (IsPursuing()) {
        m_pursueCrime->ResumePursuing();
    } else if (m_walkingAround) {
        m_walkingAround->ResumeWalking();
    }
}

void BotPolice::OnDestroy() {
    CharacterControls::OnDestroy();
    // Both run before the weapon service is disposed, and do nothing when a failed Setup added no
    // listeners.
    ManageListeners(false);
    ListenProjectiles(false);
    if (m_weaponService) {
        m_weaponService->Dispose();
    }
}

}  // namespace GRVN::Game::Characters::NPC::Police
