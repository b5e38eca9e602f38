/*
 * Turns game events from the bus into analytics events. Construct supplies the services and
 * ManageListeners attaches the handlers; after that each handler either updates m_gameData or
 * sends an event through Track. That record links the handlers: the loading event replaces it,
 * events during the match add to it, and the completed event reads it for the final report.
 * Construct has to run before the listeners are attached, because without an event bus
 * ManageListeners does nothing.
 */
#include "Services/Analytics/AnalyticsTracker.h"

#include <cmath>
#include <utility>

#include "Game/Characters/Main/Events/MainCharacterDiedEvent.h"
#include "Game/Scene/Events/GameMatchReadyEvent.h"
#include "Services/Analytics/DeferredSettingsStore.h"
#include "Services/Analytics/Events/CarHitEvent.h"
#include "Services/Analytics/Events/DodgeAppliedEvent.h"
#include "Services/Analytics/Events/GameMatchCompletedEvent.h"
#include "Services/Analytics/Events/GameMatchStartedLoadingEvent.h"
#include "Services/Analytics/Events/HpKitUsedEvent.h"
#include "Services/Analytics/Events/LobbyLoadedEvent.h"
#include "Services/Analytics/Events/TutorialScreenShown.h"
#include "Services/Analytics/Events/WeaponSwitchedEvent.h"
#include "Services/GameModes/Common/Events/PlayerLevelUpEvent.h"
#include "engine/core/Time.h"

namespace GRVN::Services::Analytics {

using Game::Characters::Data::CharacterType;
using QModules::Analytics::PropertyMap;
using QModules::EventsManager::IEventBus;

namespace {

// Rounds towards minus infinity, where a plain cast would cut towards zero: 5.9 gives 5 either
// way, but -0.5 gives -1 here and not 0.
int32_t Floor(float seconds) {
    return static_cast<int32_t>(std::floor(seconds));
}

}  // namespace

AnalyticsTracker::AnalyticsTracker() : AnalyticsTracker(std::make_shared<DeferredSettingsStore>()) {}

// The base and this class must share one deferred store, so that the target set in Construct also
// reaches the base. The base is initialised before the members, so it gets its copy before the
// pointer is moved into m_settingsStore.
AnalyticsTracker::AnalyticsTracker(std::shared_ptr<DeferredSettingsStore> settingsStore)
    : Injectable(settingsStore), m_settingsStore(std::move(settingsStore)) {}

// The callbacks are built from this object, so they have to leave the bus before it is gone. After
// an earlier Dispose this call does nothing.
AnalyticsTracker::~AnalyticsTracker() {
    ManageListeners(false);
}

void AnalyticsTracker::Construct(std::shared_ptr<IEventBus> eventBus,
                                 std::shared_ptr<MetaProgress::IMetaProgressService> metaProgressService,
                                 std::shared_ptr<engine::storage::ISettingsStore> settingsStore,
                                 std::shared_ptr<engine::Time> time) {
    m_eventBus = std::move(eventBus);
    m_metaProgressService = std::move(metaProgressService);
    m_time = std::move(time);
    // Until this call the deferred store answers reads with defaults and drops writes, so it has
    // to come before userData() is used below.
    m_settingsStore->SetTarget(std::move(settingsStore));
    m_gameData = Data::AnalyticsMatchData{};
    userData().Setup(m_metaProgressService);
}

// Gives 0 until Construct has supplied the clock.
float AnalyticsTracker::Now() const {
    return m_time ? static_cast<float>(m_time->RealtimeSinceStartup()) : 0.0f;
}

void AnalyticsTracker::ManageListeners(bool add) {
    // Does nothing when the listeners are already in the requested state, so repeated calls
    // neither add a handler twice nor remove one twice. Without a bus the flag also stays as it
    // was, so a call made too early does not block a later one after Construct.
    if (add == m_listenersAdded || !m_eventBus) {
        return;
    }
    m_listenersAdded = add;
    using Game::Characters::Main::Events::MainCharacterDiedEvent;
    using Game::Scene::Events::GameMatchReadyEvent;
    using Services::GameModes::Common::Events::PlayerLevelUpEvent;
    // The callbacks are built anew on every call and not kept, so removal depends on the bus
    // treating one made from the same object and method as equal to the one added. A new event
    // needs its callback here and a line in both branches below.
    const auto lobby = IEventBus::Callback<Events::LobbyLoadedEvent>::From(this, &AnalyticsTracker::OnLobbyLoadedEvent);
    const auto tutorial =
        IEventBus::Callback<Events::TutorialScreenShown>::From(this, &AnalyticsTracker::OnTutorialScreenShown);
    const auto loading = IEventBus::Callback<Events::GameMatchStartedLoadingEvent>::From(
        this, &AnalyticsTracker::OnGameMatchStartedLoadingEvent);
    const auto ready = IEventBus::Callback<GameMatchReadyEvent>::From(this, &AnalyticsTracker::OnGameMatchReadyEvent);
    const auto completed =
        IEventBus::Callback<Events::GameMatchCompletedEvent>::From(this, &AnalyticsTracker::OnGameMatchCompletedEvent);
    const auto levelUp = IEventBus::Callback<PlayerLevelUpEvent>::From(this, &AnalyticsTracker::OnPlayerLevelUpEvent);
    const auto dodge =
        IEventBus::Callback<Events::DodgeAppliedEvent>::From(this, &AnalyticsTracker::OnDodgeAppliedEvent);
    const auto hpKit = IEventBus::Callback<Events::HpKitUsedEvent>::From(this, &AnalyticsTracker::OnHpKitUsedEvent);
    const auto carHit = IEventBus::Callback<Events::CarHitEvent>::From(this, &AnalyticsTracker::OnCarHitEvent);
    const auto weapon =
        IEventBus::Callback<Events::WeaponSwitchedEvent>::From(this, &AnalyticsTracker::OnWeaponSwitchedEvent);
    const auto died =
        IEventBus::Callback<MainCharacterDiedEvent>::From(this, &AnalyticsTracker::OnMainCharacterDiedEvent);
    if (add) {
        m_eventBus->AddListener<Events::LobbyLoadedEvent>(lobby);
        m_eventBus->AddListener<Events::TutorialScreenShown>(tutorial);
        m_eventBus->AddListener<Events::GameMatchStartedLoadingEvent>(loading);
        m_eventBus->AddListener<GameMatchReadyEvent>(ready);
        m_eventBus->AddListener<Events::GameMatchCompletedEvent>(completed);
        m_eventBus->AddListener<PlayerLevelUpEvent>(levelUp);
        m_eventBus->AddListener<Events::DodgeAppliedEvent>(dodge);
        m_eventBus->AddListener<Events::HpKitUsedEvent>(hpKit);
        m_eventBus->AddListener<Events::CarHitEvent>(carHit);
        m_eventBus->AddListener<Events::WeaponSwitchedEvent>(weapon);
        m_eventBus->AddListener<MainCharacterDiedEvent>(died);
    } else {
        m_eventBus->RemoveListener<Events::LobbyLoadedEvent>(lobby);
        m_eventBus->RemoveListener<Events::TutorialScreenShown>(tutorial);
        m_eventBus->RemoveListener<Events::GameMatchStartedLoadingEvent>(loading);
        m_eventBus->RemoveListener<GameMatchReadyEvent>(ready);
        m_eventBus->RemoveListener<Events::GameMatchCompletedEvent>(completed);
        m_eventBus->RemoveListener<PlayerLevelUpEvent>(levelUp);
        m_eventBus->RemoveListener<Events::DodgeAppliedEvent>(dodge);
        m_eventBus->RemoveListener<Events::HpKitUsedEvent>(hpKit);
        m_eventBus->RemoveListener<Events::CarHitEvent>(carHit);
        m_eventBus->RemoveListener<Events::WeaponSwitchedEvent>(weapon);
        m_eventBus->RemoveListener<MainCharacterDiedEvent>(died);
    }
}

void AnalyticsTracker::Track(const char* eventName, const PropertyMap& properties) {
    TrackEvent(eventName, &properties, QModules::Analytics::ETrackingEndpoint::AMPLITUDE);
}

void AnalyticsTracker::OnLobbyLoadedEvent(std::shared_ptr<Events::LobbyLoadedEvent> /*event*/) {
    PropertyMap properties;
    // Measured from the start time given to SetAppStartTime: a start at 1.5 and a lobby at 9.0
    // give 7.5, reported as 7.
    properties.Add("loading_time", Floor(Now() - m_appStartTime));
    Track("SCREEN_LOADING_SHOWN", properties);
}

void AnalyticsTracker::OnTutorialScreenShown(std::shared_ptr<Events::TutorialScreenShown> event) {
    PropertyMap properties;
    properties.Add("step_id", event->stepId);
    Track("TUTORIAL_SCREEN_SHOWN", properties);
}

void AnalyticsTracker::OnGameMatchStartedLoadingEvent(std::shared_ptr<Events::GameMatchStartedLoadingEvent> /*event*/) {
    // The whole record is replaced first and the time is stamped afterwards; the other way round
    // the reset would put startLoadingTime back to 0.
    m_gameData = Data::AnalyticsMatchData{};
    m_gameData.startLoadingTime = Now();
}

void AnalyticsTracker::OnGameMatchReadyEvent(const Game::Scene::Events::GameMatchReadyEvent& /*event*/) {
    PropertyMap properties;
    // Relies on the loading event having stamped the record. Loading from 20.0 to 23.8 is reported
    // as 3.
    properties.Add("loading_time", Floor(Now() - m_gameData.startLoadingTime));
    Track("GAME_MATCH_STARTED", properties);
}

void AnalyticsTracker::OnGameMatchCompletedEvent(std::shared_ptr<Events::GameMatchCompletedEvent> event) {
    // The number is passed on as the service holds it at this moment, or 0 without a service. The
    // record is not cleared after the report; that waits for the next match's loading event.
    const int32_t matchNumber = m_metaProgressService ? m_metaProgressService->GetGamesPlayed() : 0;
    Track("GAME_MATCH_COMPLETED", MatchCompletedProperties(*event, m_gameData, matchNumber));
}

void AnalyticsTracker::OnPlayerLevelUpEvent(
    std::shared_ptr<Services::GameModes::Common::Events::PlayerLevelUpEvent> event) {
    // The event's level is taken over as it is, not counted up. A match without a level-up reports
    // the record's initial 1.
    m_gameData.level = event->level;
}

void AnalyticsTracker::OnMainCharacterDiedEvent(const Game::Characters::Main::Events::MainCharacterDiedEvent& event) {
    // A later death overwrites an earlier one, so the report names the killer of the last death in
    // the match.
    m_gameData.shooterInformation = event.shooterInformation;
}

void AnalyticsTracker::OnCarHitEvent(std::shared_ptr<Events::CarHitEvent> /*event*/) {
    ++m_gameData.carHits;
}

void AnalyticsTracker::OnHpKitUsedEvent(std::shared_ptr<Events::HpKitUsedEvent> /*event*/) {
    ++m_gameData.hpKitUsed;
}

void AnalyticsTracker::OnDodgeAppliedEvent(std::shared_ptr<Events::DodgeAppliedEvent> /*event*/) {
    ++m_gameData.dodgeUsed;
}

void AnalyticsTracker::OnWeaponSwitchedEvent(std::shared_ptr<Events::WeaponSwitchedEvent> /*event*/) {
    ++m_gameData.weaponSwitched;
}

std::string AnalyticsTracker::DeathReason(const std::optional<Game::Characters::Data::ShooterInformation>& killer) {
    if (!killer) {
        return "";
    }
    // IsCollision is consulted only for an Unknown character type; for the other types the type
    // alone decides the reason.
    switch (killer->CharacterType()) {
        case CharacterType::Unknown:
            return killer->IsCollision() ? "car" : "other";
        case CharacterType::Player:
            return "opponent";
        case CharacterType::Police:
            return "cop";
        case CharacterType::Guard:
            return "guard";
        case CharacterType::Civilian:
        case CharacterType::BriefcaseCarrier:
            return "other";
    }
    // Catches a value outside the enumerators above, which would otherwise run off the end of the
    // function.
    return "other";
}

PropertyMap AnalyticsTracker::MatchCompletedProperties(const Events::GameMatchCompletedEvent& event,
                                                       const Data::AnalyticsMatchData& match, int32_t matchNumber) {
    const Game::GameModes::ChasingMoney::PlayerMatchStats& stats = event.playerMatchStats;
    PropertyMap properties;
    // Only first place counts as a win. Place 1 gives "win" with 0 opponents left, and place 3
    // gives "lose" with 2 left.
    properties.Add("result", std::string(event.place == 1 ? "win" : "lose"));
    properties.Add("match_number", matchNumber);
    properties.Add("match_time", Floor(event.secondsElapsed));
    properties.Add("place", event.place);
    // Remaining time is rounded up while elapsed time is rounded down: 47.6 seconds played with
    // 12.4 left are reported as 47 and 13, which still add up to 60.
    properties.Add("time_left", static_cast<int32_t>(std::ceil(event.secondsLeft)));
    properties.Add("opponents_left", event.place - 1);
    // The total is the sum of the four counts reported separately below, so a new kind of victim
    // has to be added here too. Kills of 2, 1, 0 and 3 give 6.
    properties.Add("kills", stats.killedPlayers + stats.killedPolice + stats.killedCivilians + stats.killedOthers);
    properties.Add("opponent_kills", stats.killedPlayers);
    properties.Add("cops_kills", stats.killedPolice);
    properties.Add("civilians_kills", stats.killedCivilians);
    properties.Add("others_kills", stats.killedOthers);
    properties.Add("death_reason", DeathReason(match.shooterInformation));
    properties.Add("dodge_used", match.dodgeUsed);
    properties.Add("hp_kits_used", match.hpKitUsed);
    properties.Add("car_hits", match.carHits);
    // The switches the player made, as counted; never the count less one.
    properties.Add("weapon_switched", match.weaponSwitched);
    properties.Add("player_level", match.level);
    return properties;
}

}  // namespace GRVN::Services::Analytics
