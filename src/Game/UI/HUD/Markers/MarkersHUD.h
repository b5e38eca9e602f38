#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Game/UI/HUD/Markers/MarkerTemplates.h"
#include "Game/UI/HUD/Markers/MarkerType.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TransformRef.h"
#include "engine/di/Injectable.h"
#include "engine/di/Optional.h"

namespace engine {
class GameObject;
}
namespace engine::platform {
class Screen;
}
namespace engine::tween {
class TweenManager;
}
namespace QModules::EventsManager {
class IEventBus;
}
namespace GRVN::Game::Scene {
class ICamerasProvider;
class IGameSceneProviders;
class IPlayersProviderService;
}  // namespace GRVN::Game::Scene
namespace GRVN::Game::Characters::Attacks::Events {
struct ProjectileFiredEvent;
}
namespace GRVN::Game::Characters::NPC::Events {
struct PoliceLevelChangedEvent;
}
namespace GRVN::Services::GameModes::Common::Events {
class PlayerLevelUpVisualEvent;
}
namespace GRVN::Game::Characters::BotPlayer {
struct BotPlayerDiedEvent;
}
namespace GRVN::Game::GameModes::ChasingMoney::Carriers::Events {
struct CarrierSpawnedEvent;
struct CarrierDiedEvent;
}  // namespace GRVN::Game::GameModes::ChasingMoney::Carriers::Events

namespace GRVN::Game::UI::HUD::Markers {

class IMarker;

// The part of the game HUD that pins markers to the screen's edge for what the player cannot
// see: shooters heard within their shot's audible radius (the marker stays where the shot was
// heard and fades out over the marker lifetime; every shot of the same shooter restarts it),
// briefcase carriers, and, once the police level has risen above the threshold or the local player
// reached its top level, every living bot player (carrier markers stop for good then; a bot
// player that dies loses its marker until the next time they are all added). One
// marker per type and target; markers are made from the three templates as children of this
// object, whose rect is the area they are pinned in. Each LateUpdate, a marker whose target
// is gone or whose lifetime is over is dropped, the others are placed: shown on the border,
// inset by half the marker, when the target lies outside that inset rect, hidden otherwise.
// Nothing runs before Init; the listeners go when the component is destroyed.
class MarkersHUD : public engine::di::Injectable<MarkersHUD, engine::Behaviour> {
public:
    static constexpr float DEFAULT_MARKER_LIFETIME = 3.0f;
    static constexpr int32_t DEFAULT_POLICE_LEVEL_TO_SHOW_PLAYER_MARKERS = 2;
    // The local player's id, which never gets a player marker.
    static constexpr const char* MAIN_PLAYER_ID = "0";

    // The screen maps the camera's points into this rect (without one nothing is placed); the
    // tweens fade the markers (without them they do not fade, but still expire).
    void Construct(engine::di::Optional<engine::platform::Screen> screen,
                   engine::di::Optional<engine::tween::TweenManager> tweens);

    // The three templates, MarkerTemplates' unless set otherwise before the object wakes.
    void SetGoalMarkerTemplate(std::string name) { m_goalMarkerTemplate = std::move(name); }
    void SetShootingMarkerTemplate(std::string name) { m_shootingMarkerTemplate = std::move(name); }
    void SetRichestPlayerMarkerTemplate(std::string name) { m_richestPlayerMarkerTemplate = std::move(name); }
    void SetMarkerLifetime(float seconds) { m_markerLifetime = seconds; }
    // An authoring aid: this target gets a permanent shot marker at Init.
    void SetFixedTarget(engine::Ref<engine::GameObject> target) { m_target = std::move(target); }

    // Called by the game HUD's Setup once the local player exists.
    void Init(std::shared_ptr<Scene::ICamerasProvider> camerasProvider,
              engine::Ref<Scene::IGameSceneProviders> gameSceneProviders,
              std::shared_ptr<QModules::EventsManager::IEventBus> eventBus,
              std::shared_ptr<Scene::IPlayersProviderService> playersProviderService,
              int32_t policeLevelToShowPlayerMarkers);

    // With a lifetime above 0 the marker expires after it; an existing marker then restarts
    // its lifetime, otherwise it is left as it is. A level above 0 shows that many level icons.
    void AddMarkerForTarget(const engine::TransformRef& target, MarkerType markerType, float lifeTime, int32_t level);
    void RemoveMarkerForTarget(const engine::TransformRef& target, MarkerType markerType);

    // The marker of this type for this target, or an empty handle.
    engine::Ref<IMarker> FindMarker(const engine::TransformRef& target, MarkerType markerType) const;
    std::size_t MarkerCount(MarkerType markerType) const;
    bool IgnoresCarrierMarkers() const { return m_ignoreCarrierMarkers; }
    int32_t PoliceLevelToShowPlayerMarkers() const { return m_policeLevelToShowPlayerMarkers; }

    // The bus handlers, public so that the events of modes that send them later plug in here.
    void OnProjectileFired(Characters::Attacks::Events::ProjectileFiredEvent event);
    void OnCarrierSpawned(GameModes::ChasingMoney::Carriers::Events::CarrierSpawnedEvent event);
    void OnCarrierDied(GameModes::ChasingMoney::Carriers::Events::CarrierDiedEvent event);
    void OnPoliceLevelChanged(std::shared_ptr<Characters::NPC::Events::PoliceLevelChangedEvent> event);
    void OnPlayerLevelUpVisual(std::shared_ptr<Services::GameModes::Common::Events::PlayerLevelUpVisualEvent> event);
    // A bot player's death: its player marker goes until all player markers are added again.
    void OnBotPlayerDied(Characters::BotPlayer::BotPlayerDiedEvent event);

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    struct Entry {
        engine::TransformRef target;
        engine::Ref<IMarker> marker;
    };
    using Entries = std::vector<Entry>;

    void ManageListeners(bool add);
    void AddAllPlayerMarkers();
    engine::Ref<IMarker> CreateMarker(const engine::TransformRef& target, MarkerType markerType, float lifeTime,
                                      int32_t level);
    void PlaceMarker(IMarker& marker);
    static Entries::iterator FindEntry(Entries& entries, const engine::TransformRef& target);

    std::string m_goalMarkerTemplate = MarkerTemplates::GOAL_MARKER;
    std::string m_shootingMarkerTemplate = MarkerTemplates::SHOOTING_MARKER;
    std::string m_richestPlayerMarkerTemplate = MarkerTemplates::RICHEST_PLAYER_MARKER;
    float m_markerLifetime = DEFAULT_MARKER_LIFETIME;
    engine::Ref<engine::GameObject> m_target;

    // In the order the types were first used; the entries of a type in the order they came.
    tsl::ordered_map<MarkerType, Entries> m_markersByType;
    std::shared_ptr<engine::platform::Screen> m_screen;
    std::shared_ptr<engine::tween::TweenManager> m_tweens;
    std::shared_ptr<QModules::EventsManager::IEventBus> m_eventBus;
    std::shared_ptr<Scene::ICamerasProvider> m_camerasProvider;
    engine::Ref<Scene::IGameSceneProviders> m_gameSceneProviders;
    std::shared_ptr<Scene::IPlayersProviderService> m_playersProviderService;
    int32_t m_policeLevelToShowPlayerMarkers = DEFAULT_POLICE_LEVEL_TO_SHOW_PLAYER_MARKERS;
    bool m_ignoreCarrierMarkers = false;
    // Reused by every pass, emptied for each type.
    std::vector<engine::TransformRef> m_markersToRemove;
    bool m_listenersAdded = false;
    bool m_initialized = false;
};

}  // namespace GRVN::Game::UI::HUD::Markers
