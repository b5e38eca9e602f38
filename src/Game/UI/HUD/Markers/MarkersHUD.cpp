/*
 * Turns game events into screen-edge markers and keeps them placed. Init subscribes to the bus;
 * the handlers then add or remove entries in m_markersByType, which groups target and marker pairs
 * by kind. Adding looks for an entry with the same target first, so a repeated event renews a
 * marker rather than stacking another. LateUpdate drops entries that have ended and projects the
 * others through the main camera into the HUD's rect, where MarkerPlacement decides visibility and
 * position.
 */
#include "Game/UI/HUD/Markers/MarkersHUD.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "Game/Characters/Attacks/Events/ProjectileFiredEvent.h"
#include "Game/Characters/BotPlayer/BotPlayerDiedEvent.h"
#include "Game/Characters/Health/ICharacterHealth.h"
#include "Game/Characters/NPC/Events/PoliceLevelChangedEvent.h"
#include "Game/GameModes/ChasingMoney/Carriers/Events/CarrierDiedEvent.h"
#include "Game/GameModes/ChasingMoney/Carriers/Events/CarrierSpawnedEvent.h"
#include "Game/Scene/ICamerasProvider.h"
#include "Game/Scene/IGameSceneProviders.h"
#include "Game/Scene/IPlayersProviderService.h"
#include "Game/UI/HUD/Markers/Marker.h"
#include "Game/UI/HUD/Markers/MarkerPlacement.h"
#include "QModules/EventsManager/IEventBus.h"
#include "Services/GameModes/Common/Events/PlayerLevelUpVisualEvent.h"
#include "Utils/Logger/GRVNLogger.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"

namespace GRVN::Game::UI::HUD::Markers {

namespace {

using QModules::EventsManager::IEventBus;
using ProjectileFiredEvent = Characters::Attacks::Events::ProjectileFiredEvent;
using CarrierSpawnedEvent = GameModes::ChasingMoney::Carriers::Events::CarrierSpawnedEvent;
using CarrierDiedEvent = GameModes::ChasingMoney::Carriers::Events::CarrierDiedEvent;
using PoliceLevelChangedEvent = Characters::NPC::Events::PoliceLevelChangedEvent;
using PlayerLevelUpVisualEvent = Services::GameModes::Common::Events::PlayerLevelUpVisualEvent;
using BotPlayerDiedEvent = Characters::BotPlayer::BotPlayerDiedEvent;

}  // namespace

// Both services are optional. Without a screen no marker is placed; without tweens markers do not
// fade, but those with a lifetime still expire through their progress.
void MarkersHUD::Construct(engine::di::Optional<engine::platform::Screen> screen,
                           engine::di::Optional<engine::tween::TweenManager> tweens) {
    m_screen = std::move(screen);
    m_tweens = std::move(tweens);
}

void MarkersHUD::Init(std::shared_ptr<Scene::ICamerasProvider> camerasProvider,
                      engine::Ref<Scene::IGameSceneProviders> gameSceneProviders,
                      std::shared_ptr<QModules::EventsManager::IEventBus> eventBus,
                      std::shared_ptr<Scene::IPlayersProviderService> playersProviderService,
                      int32_t policeLevelToShowPlayerMarkers) {
    // A second Init moves the listeners to the new bus.
    ManageListeners(false);
    // The members change only after the listeners are removed, because ManageListeners works on
    // whatever bus m_eventBus holds at the time.
    m_camerasProvider = std::move(camerasProvider);
    m_gameSceneProviders = std::move(gameSceneProviders);
    m_eventBus = std::move(eventBus);
    m_playersProviderService = std::move(playersProviderService);
    m_policeLevelToShowPlayerMarkers = policeLevelToShowPlayerMarkers;
    m_initialized = true;
    ManageListeners(true);
    // A target set in advance gets a marker with no lifetime, so it does not time out. A second
    // Init finds the existing entry and adds no duplicate.
    if (engine::GameObject* target = m_target.Get()) {
        AddMarkerForTarget(&target->GetTransform(), MarkerType::Shooting, 0.0f, 0);
    }
}

// Repeated calls with the same value do nothing, so Init and OnDestroy can call it without
// checking. Without a bus the flag stays unchanged, and a later Init can still subscribe.
void MarkersHUD::ManageListeners(bool add) {
    if (add == m_listenersAdded || !m_eventBus) {
        return;
    }
    m_listenersAdded = add;
    // The same object and method pairs serve both branches; a listener added below needs its
    // matching removal in the other branch.
    const auto fired = IEventBus::Callback<ProjectileFiredEvent>::From(this, &MarkersHUD::OnProjectileFired);
    const auto spawned = IEventBus::Callback<CarrierSpawnedEvent>::From(this, &MarkersHUD::OnCarrierSpawned);
    const auto died = IEventBus::Callback<CarrierDiedEvent>::From(this, &MarkersHUD::OnCarrierDied);
    const auto level = IEventBus::Callback<PoliceLevelChangedEvent>::From(this, &MarkersHUD::OnPoliceLevelChanged);
    const auto levelUp = IEventBus::Callback<PlayerLevelUpVisualEvent>::From(this, &MarkersHUD::OnPlayerLevelUpVisual);
    const auto botDied = IEventBus::Callback<BotPlayerDiedEvent>::From(this, &MarkersHUD::OnBotPlayerDied);
    if (add) {
        m_eventBus->AddListener<ProjectileFiredEvent>(fired);
        m_eventBus->AddListener<CarrierSpawnedEvent>(spawned);
        m_eventBus->AddListener<CarrierDiedEvent>(died);
        m_eventBus->AddListener<PoliceLevelChangedEvent>(level);
        m_eventBus->AddListener<PlayerLevelUpVisualEvent>(levelUp);
        m_eventBus->AddListener<BotPlayerDiedEvent>(botDied);
    } else {
        m_eventBus->RemoveListener<ProjectileFiredEvent>(fired);
        m_eventBus->RemoveListener<CarrierSpawnedEvent>(spawned);
        m_eventBus->RemoveListener<CarrierDiedEvent>(died);
        m_eventBus->RemoveListener<PoliceLevelChangedEvent>(level);
        m_eventBus->RemoveListener<PlayerLevelUpVisualEvent>(levelUp);
        m_eventBus->RemoveListener<BotPlayerDiedEvent>(botDied);
    }
}

// The callbacks point at this object, so they must leave the bus before it goes away.
void MarkersHUD::OnDestroy() {
    ManageListeners(false);
}

void MarkersHUD::OnProjectileFired(ProjectileFiredEvent event) {
    const engine::TransformRef& shooter = event.shooterInformation.ShooterTransform();
    const Scene::IGameSceneProviders* providers = m_gameSceneProviders.Get();
    const engine::TransformRef player = providers ? providers->MainCharacterTransform() : engine::TransformRef();
    const engine::Transform* shooterTransform = shooter.Get();
    const engine::Transform* playerTransform = player.Get();
    // Without either end there is no distance to hear the shot over.
    if (!shooterTransform || !playerTransform) {
        return;
    }
    const float distance = glm::distance(shooterTransform->Position(), playerTransform->Position());
    // The limit itself is out of earshot: with a radius of 20, a shot from exactly 20 away adds
    // nothing. Another audible shot from the same shooter restarts its marker at the new position
    // when m_markerLifetime is above zero.
    if (distance < event.shooterInformation.AudibleRadius()) {
        AddMarkerForTarget(shooter, MarkerType::Shooting, m_markerLifetime, 0);
    }
}

void MarkersHUD::OnCarrierSpawned(CarrierSpawnedEvent event) {
    // AddAllPlayerMarkers sets this flag, so carriers spawned after the switch to player markers
    // get none.
    if (!m_ignoreCarrierMarkers) {
        AddMarkerForTarget(event.carrier, MarkerType::Carrier, 0.0f, event.level);
    }
}

void MarkersHUD::OnCarrierDied(CarrierDiedEvent event) {
    RemoveMarkerForTarget(event.carrier, MarkerType::Carrier);
}

void MarkersHUD::OnPoliceLevelChanged(std::shared_ptr<PoliceLevelChangedEvent> event) {
    // The level must exceed the threshold: with a threshold of 3, level 3 changes nothing and
    // level 4 marks the players. Later events above it run the same step again, which only adds
    // markers for players that lack one.
    if (event && event->level > m_policeLevelToShowPlayerMarkers) {
        AddAllPlayerMarkers();
    }
}

void MarkersHUD::OnPlayerLevelUpVisual(std::shared_ptr<PlayerLevelUpVisualEvent> event) {
    if (event && event->isMaxLevel) {
        AddAllPlayerMarkers();
    }
}

// The event names the character by id while entries are keyed by transform, so the id is resolved
// through the spawned players. If that fails nothing is removed here; LateUpdate still drops the
// entry once its target reference is empty.
void MarkersHUD::OnBotPlayerDied(BotPlayerDiedEvent event) {
    if (!m_playersProviderService) {
        return;
    }
    const auto& players = m_playersProviderService->SpawnedPlayers();
    const auto found = players.find(event.characterId);
    if (found == players.end()) {
        return;
    }
    if (engine::GameObject* player = found->second.Get()) {
        RemoveMarkerForTarget(&player->GetTransform(), MarkerType::RichestPlayer);
    }
}

// Switches the HUD from carriers to players: carrier markers go, and each living player other than
// the main one gets a marker without a lifetime. Calling it again is harmless to existing player
// markers, since the lookup in AddMarkerForTarget finds them.
void MarkersHUD::AddAllPlayerMarkers() {
    m_ignoreCarrierMarkers = true;
    if (auto carriers = m_markersByType.find(MarkerType::Carrier); carriers != m_markersByType.end()) {
        // Taken out first, so nothing reads the list while its markers go.
        Entries removed = std::move(carriers.value());
        carriers.value().clear();
        for (Entry& entry : removed) {
            if (IMarker* marker = entry.marker.Get()) {
                marker->Destroy();
            }
        }
    }
    // The carrier markers are already gone by now, even when there is no player service to supply
    // replacements.
    if (!m_playersProviderService) {
        return;
    }
    for (const auto& [id, playerRef] : m_playersProviderService->SpawnedPlayers()) {
        engine::GameObject* player = playerRef.Get();
        if (id == MAIN_PLAYER_ID || !player) {
            continue;
        }
        const auto health = player->GetComponent<Characters::Health::ICharacterHealth>();
        // A player object without a health component is passed over just like a dead one.
        if (health && !health->IsDead()) {
            AddMarkerForTarget(&player->GetTransform(), MarkerType::RichestPlayer, 0.0f, 0);
        }
    }
}

MarkersHUD::Entries::iterator MarkersHUD::FindEntry(Entries& entries, const engine::TransformRef& target) {
    return std::find_if(entries.begin(), entries.end(),
                        [&target](const Entry& entry) { return entry.target == target; });
}

// The level counts only when a marker is created. For an existing entry a positive lifetime
// restarts it, while zero leaves it as it runs, so a timed marker is not made permanent.
void MarkersHUD::AddMarkerForTarget(const engine::TransformRef& target, MarkerType markerType, float lifeTime,
                                    int32_t level) {
    // Indexing creates an empty list the first time a kind is used, and that list remains even if
    // no marker can be made.
    Entries& entries = m_markersByType[markerType];
    const auto found = FindEntry(entries, target);
    if (found == entries.end()) {
        engine::Ref<IMarker> marker = CreateMarker(target, markerType, lifeTime, level);
        if (marker) {
            // Looked up again: making the marker may have run code that added entries.
            m_markersByType[markerType].push_back(Entry{target, std::move(marker)});
        }
        return;
    }
    if (lifeTime > 0.0f) {
        if (IMarker* marker = found->marker.Get()) {
            marker->SetLifetime(lifeTime);
        }
    }
}

engine::Ref<IMarker> MarkersHUD::CreateMarker(const engine::TransformRef& target, MarkerType markerType, float lifeTime,
                                              int32_t level) {
    // Stays null for a value outside the enum, which the check after the switch reports instead of
    // instantiating an unknown template.
    const std::string* name = nullptr;
    switch (markerType) {
        case MarkerType::Shooting:
            name = &m_shootingMarkerTemplate;
            break;
        case MarkerType::RichestPlayer:
            name = &m_richestPlayerMarkerTemplate;
            break;
        case MarkerType::Police:
        case MarkerType::Carrier:
            name = &m_goalMarkerTemplate;
            break;
    }
    if (!name) {
        GRVNLogger::LogError(
            fmt::format("MarkersHUD: markerType {} is out of range", static_cast<int32_t>(markerType)));
        return {};
    }
    engine::Ref<engine::GameObject> object = App().Templates().Instantiate(*name, GetScene(), &GetTransform());
    engine::Ref<Marker> marker = object ? object->GetComponent<Marker>() : engine::Ref<Marker>();
    if (!marker) {
        // An object without a Marker would never enter the entries, so nothing here would remove
        // it later.
        if (object) {
            App().Scenes().Destroy(*object);
        }
        GRVNLogger::LogError(fmt::format("MarkersHUD: template {} makes no Marker", *name));
        return {};
    }
    // The tweens must be in place before SetLifetime, which starts the fade only if it has them.
    marker->SetTweens(m_tweens);
    marker->Init(target, markerType);
    // Skipping the call for zero leaves the lifetime unstarted, so progress stays 0 and LateUpdate
    // does not expire the marker. Calling it with zero would end the marker at once.
    if (lifeTime > 0.0f) {
        marker->SetLifetime(lifeTime);
    }
    // Level 0 leaves the icons as the template built them; SetLevel(0) would hide them.
    if (level > 0) {
        marker->SetLevel(level);
    }
    return marker;
}

void MarkersHUD::RemoveMarkerForTarget(const engine::TransformRef& target, MarkerType markerType) {
    auto entries = m_markersByType.find(markerType);
    if (entries == m_markersByType.end()) {
        return;
    }
    const auto found = FindEntry(entries.value(), target);
    if (found == entries.value().end()) {
        return;
    }
    // The reference is copied because erasing destroys the entry, and the entry goes before
    // Destroy so that code run by the destruction cannot find a dying marker.
    engine::Ref<IMarker> marker = found->marker;
    entries.value().erase(found);
    if (IMarker* removed = marker.Get()) {
        removed->Destroy();
    }
}

engine::Ref<IMarker> MarkersHUD::FindMarker(const engine::TransformRef& target, MarkerType markerType) const {
    const auto entries = m_markersByType.find(markerType);
    if (entries == m_markersByType.end()) {
        return {};
    }
    for (const Entry& entry : entries->second) {
        if (entry.target == target) {
            return entry.marker;
        }
    }
    return {};
}

std::size_t MarkersHUD::MarkerCount(MarkerType markerType) const {
    const auto entries = m_markersByType.find(markerType);
    return entries == m_markersByType.end() ? 0 : entries->second.size();
}

void MarkersHUD::LateUpdate() {
    if (!m_initialized) {
        return;
    }
    // Goes by index, looking the list up afresh for each kind. Removal erases entries but not the
    // kind's list, so the indices hold while markers are dropped.
    for (std::size_t typeIndex = 0; typeIndex < m_markersByType.size(); ++typeIndex) {
        const MarkerType type = (m_markersByType.begin() + static_cast<std::ptrdiff_t>(typeIndex))->first;
        // Ended entries are only collected during the loop and removed after it, since erasing
        // from the list being walked would invalidate the iteration. The buffer is shared, so it
        // is emptied for each kind.
        m_markersToRemove.clear();
        for (const Entry& entry : (m_markersByType.begin() + static_cast<std::ptrdiff_t>(typeIndex))->second) {
            IMarker* marker = entry.marker.Get();
            if (!entry.target || !marker || marker->GetLifetimeProgress() >= 1.0f) {
                m_markersToRemove.push_back(entry.target);
            } else {
                PlaceMarker(*marker);
            }
        }
        for (const engine::TransformRef& target : m_markersToRemove) {
            RemoveMarkerForTarget(target, type);
        }
    }
}

void MarkersHUD::PlaceMarker(IMarker& marker) {
    const engine::render::Camera* camera = m_camerasProvider ? m_camerasProvider->MainCamera().Get() : nullptr;
    // A marker that cannot be placed keeps its last visibility and position; a new one therefore
    // stays hidden until a camera and screen are there.
    if (!camera || !m_screen) {
        return;
    }
    const auto hud = engine::ui::RectTransform::PlacementOf(GetGameObject(), *m_screen);
    // The scale is a divisor below, so a HUD collapsed on either axis is skipped.
    if (!hud || hud->scale.x == 0.0f || hud->scale.y == 0.0f) {
        return;
    }
    const glm::vec2 screenSize = m_screen->Size();
    const glm::vec3 viewport = camera->WorldToViewportPoint(marker.GetTargetWorldPosition());
    // Viewport fractions become screen units, while z keeps its sign for the behind-camera test.
    // On a 1920 by 1080 screen, (0.75, 0.5) in front becomes (1440, 540); with the HUD's origin at
    // (960, 540) and a scale of 2, the local point is (240, 0).
    const glm::vec2 screenPoint = MarkerPlacement::ScreenPointOf(
        glm::vec3(viewport.x * screenSize.x, viewport.y * screenSize.y, viewport.z), screenSize);
    const glm::vec2 localPoint = (screenPoint - hud->origin) / hud->scale;
    const MarkerPlacement placement = MarkerPlacement::Place(localPoint, hud->rect.Size(), marker.GetSize());
    marker.SetVisible(placement.visible);
    // Set even while hidden, so the position and arrow are already current when the marker next
    // appears.
    marker.SetAnchoredPosition(glm::vec3(placement.position, 0.0f));
}

}  // namespace GRVN::Game::UI::HUD::Markers
