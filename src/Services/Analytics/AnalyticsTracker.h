#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "Game/Characters/Data/ShooterInformation.h"
#include "QModules/Analytics/ATrackerAsset.h"
#include "QModules/EventsManager/IEventBus.h"
#include "Services/Analytics/Data/AnalyticsMatchData.h"
#include "Services/Analytics/Data/GameAnalyticsData.h"
#include "Services/MetaProgress/IMetaProgressService.h"
#include "engine/di/IDisposable.h"
#include "engine/di/Injectable.h"

namespace engine {
class Time;
}
namespace GRVN::Game::Characters::Main::Events {
struct MainCharacterDiedEvent;
}
namespace GRVN::Game::Scene::Events {
struct GameMatchReadyEvent;
}
namespace GRVN::Services::GameModes::Common::Events {
class PlayerLevelUpEvent;
}
namespace GRVN::Services::Analytics::Events {
class CarHitEvent;
class DodgeAppliedEvent;
class GameMatchCompletedEvent;
class GameMatchStartedLoadingEvent;
class HpKitUsedEvent;
class LobbyLoadedEvent;
class TutorialScreenShown;
class WeaponSwitchedEvent;
}  // namespace GRVN::Services::Analytics::Events

namespace GRVN::Services::Analytics {

class DeferredSettingsStore;

// The game's analytics tracker, a settings asset of the project. Once the analytics module
// initialises it, it hears eleven game events, counts what the local player does in a match
// and reports "SCREEN_LOADING_SHOWN", "TUTORIAL_SCREEN_SHOWN", "GAME_MATCH_STARTED" and
// "GAME_MATCH_COMPLETED" to the product-analytics endpoint. Events sent before that are not
// reported. Every duration is real time since application start, rounded down.
class AnalyticsTracker final
    : public engine::di::Injectable<AnalyticsTracker, QModules::Analytics::ATrackerAsset<Data::GameAnalyticsData>>,
      public engine::di::IDisposable {
public:
    using Interfaces = std::tuple<engine::di::IDisposable>;
    static constexpr const char* STORED_SETTINGS_KEY = "PersistentAnalyticsData";

    AnalyticsTracker();
    ~AnalyticsTracker() override;
    AnalyticsTracker(const AnalyticsTracker&) = delete;
    AnalyticsTracker& operator=(const AnalyticsTracker&) = delete;

    // Stores the services, starts a fresh match record and loads the user data, which reads
    // the meta progress from then on.
    void Construct(std::shared_ptr<QModules::EventsManager::IEventBus> eventBus,
                   std::shared_ptr<MetaProgress::IMetaProgressService> metaProgressService,
                   std::shared_ptr<engine::storage::ISettingsStore> settingsStore, std::shared_ptr<engine::Time> time);
    // The real time in seconds since the application started, as start-up read it.
    void SetAppStartTime(float startTime) { m_appStartTime = startTime; }
    float AppStartTime() const { return m_appStartTime; }
    bool IsConstructed() const { return m_eventBus != nullptr; }
    bool ListenersAdded() const { return m_listenersAdded; }
    const Data::AnalyticsMatchData& GameData() const { return m_gameData; }

    std::string storedSettingsKey() const override { return STORED_SETTINGS_KEY; }
    // Called by the analytics module: attaches the listeners once.
    void Initialize() override { ManageListeners(true); }
    // Detaches the listeners when attached.
    void Dispose() override { ManageListeners(false); }
    void ManageListeners(bool add);

    // "" with no killer; "car" for a vehicle, "opponent", "cop", "guard"; "other" otherwise.
    static std::string DeathReason(const std::optional<Game::Characters::Data::ShooterInformation>& killer);
    // The properties of "GAME_MATCH_COMPLETED", in their order.
    static QModules::Analytics::PropertyMap MatchCompletedProperties(const Events::GameMatchCompletedEvent& event,
                                                                     const Data::AnalyticsMatchData& match,
                                                                     int32_t matchNumber);

    void OnLobbyLoadedEvent(std::shared_ptr<Events::LobbyLoadedEvent> event);
    void OnTutorialScreenShown(std::shared_ptr<Events::TutorialScreenShown> event);
    void OnGameMatchStartedLoadingEvent(std::shared_ptr<Events::GameMatchStartedLoadingEvent> event);
    void OnGameMatchReadyEvent(const Game::Scene::Events::GameMatchReadyEvent& event);
    void OnGameMatchCompletedEvent(std::shared_ptr<Events::GameMatchCompletedEvent> event);
    void OnPlayerLevelUpEvent(std::shared_ptr<Services::GameModes::Common::Events::PlayerLevelUpEvent> event);
    void OnMainCharacterDiedEvent(const Game::Characters::Main::Events::MainCharacterDiedEvent& event);
    void OnCarHitEvent(std::shared_ptr<Events::CarHitEvent> event);
    void OnHpKitUsedEvent(std::shared_ptr<Events::HpKitUsedEvent> event);
    void OnDodgeAppliedEvent(std::shared_ptr<Events::DodgeAppliedEvent> event);
    void OnWeaponSwitchedEvent(std::shared_ptr<Events::WeaponSwitchedEvent> event);

private:
    explicit AnalyticsTracker(std::shared_ptr<DeferredSettingsStore> settingsStore);
    // Real seconds since the application started.
    float Now() const;
    void Track(const char* eventName, const QModules::Analytics::PropertyMap& properties);

    std::shared_ptr<DeferredSettingsStore> m_settingsStore;
    std::shared_ptr<QModules::EventsManager::IEventBus> m_eventBus;
    std::shared_ptr<MetaProgress::IMetaProgressService> m_metaProgressService;
    std::shared_ptr<engine::Time> m_time;
    float m_appStartTime = 0.0f;
    Data::AnalyticsMatchData m_gameData;
    bool m_listenersAdded = false;
};

}  // namespace GRVN::Services::Analytics
