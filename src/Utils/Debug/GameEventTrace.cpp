/*
 * Turns engine callbacks and event-bus messages into prefixed Info lines in the engine log. Scene
 * loads and the late tick are hooked for the object's whole life, while the event bus and the
 * control-mode service are attached later through Listen and ListenToControlScheme, and either can
 * be swapped or dropped by a further call. Each handler formats its line and passes it to Trace.
 * The subscriptions hold this object's address, so the destructor undoes them, and the scene
 * manager must still be alive then.
 */
#include "Utils/Debug/GameEventTrace.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "Game/Characters/BotPlayer/BotPlayerDiedEvent.h"
#include "Game/Characters/InputHandler/IInputControlModeService.h"
#include "Game/Characters/Main/Events/MainCharacterDiedEvent.h"
#include "Game/Characters/NPC/Events/CivilianDiedEvent.h"
#include "Game/Characters/NPC/Events/PoliceDiedEvent.h"
#include "Game/Scene/Events/GameMatchReadyEvent.h"
#include "Game/UI/Modals/Popups/Events/HidePopupEvent.h"
#include "Game/UI/Modals/Popups/Events/ShowPopupEvent.h"
#include "QModules/EventsManager/IEventBus.h"
#include "Services/Analytics/Events/GameMatchStartedLoadingEvent.h"
#include "Services/Analytics/Events/HpKitUsedEvent.h"
#include "Services/Analytics/Events/LobbyLoadedEvent.h"
#include "Services/Analytics/Events/TutorialScreenShown.h"
#include "Services/Analytics/Events/WeaponSwitchedEvent.h"
#include "Services/GameModes/Common/Events/CharacterMoneyUpdatedEvent.h"
#include "Services/GameModes/Common/Events/CloseMatchEvent.h"
#include "engine/core/Application.h"
#include "engine/core/EnumNames.h"
#include "engine/core/FramePhase.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace GRVN::Utils::Debug {
namespace {

using namespace GRVN::Game::UI::Modals::Popups::Events;
using namespace GRVN::Services::Analytics::Events;
using GRVN::Game::Characters::BotPlayer::BotPlayerDiedEvent;
using GRVN::Game::Characters::Main::Events::MainCharacterDiedEvent;
using GRVN::Game::Characters::NPC::Events::CivilianDiedEvent;
using GRVN::Game::Characters::NPC::Events::PoliceDiedEvent;
using GRVN::Game::Scene::Events::GameMatchReadyEvent;
using GRVN::Services::GameModes::Common::Events::CharacterMoneyUpdatedEvent;
using GRVN::Services::GameModes::Common::Events::CloseMatchEvent;
using QModules::EventsManager::IEventBus;

void Trace(const std::string& line) {
    engine::Log::Info("[GameEventTrace] " + line);
}

}  // namespace

// Starting from the current scale means the first late tick logs a line only if the scale has
// changed since construction, not because it differs from the header's default of 1.
GameEventTrace::GameEventTrace(engine::SceneManager& scenes)
    : m_scenes(scenes), m_timeScale(scenes.App().GetTime().TimeScale()) {
    m_scenes.SceneLoaded.Add(engine::MakeDelegate(this, &GameEventTrace::OnSceneLoaded));
    m_scenes.App().AddPhaseCallback(engine::FramePhase::LateTick,
                                    engine::MakeDelegate(this, &GameEventTrace::OnLateTick));
}

GameEventTrace::~GameEventTrace() {
    // Removal names the same object and method pairs the constructor added; a hook added there
    // needs its counterpart here, or it would be called on a destroyed object.
    m_scenes.SceneLoaded.Remove(engine::MakeDelegate(this, &GameEventTrace::OnSceneLoaded));
    m_scenes.App().RemovePhaseCallback(engine::FramePhase::LateTick,
                                       engine::MakeDelegate(this, &GameEventTrace::OnLateTick));
    // Both calls need m_eventBus and m_controlScheme, so they run here in the body, before the
    // members are destroyed.
    ManageListeners(false);
    ListenToControlScheme(nullptr);
}

// Detaches from the old service before m_controlScheme is overwritten, because afterwards the old
// one could no longer be reached from here. Passing the same service again removes and re-adds the
// listener, leaving one subscription; null leaves none. The mode in force at the time of the call
// isn't logged.
void GameEventTrace::ListenToControlScheme(
    std::shared_ptr<Game::Characters::InputHandler::IInputControlModeService> service) {
    const auto listener = engine::MakeDelegate(this, &GameEventTrace::OnControlSchemeChanged);
    if (m_controlScheme) {
        m_controlScheme->OnModeChanged().Remove(listener);
    }
    m_controlScheme = std::move(service);
    if (m_controlScheme) {
        m_controlScheme->OnModeChanged().Add(listener);
    }
}

// Polls instead of subscribing, so a scale that changes and returns to its old value between two
// late ticks leaves no line.
void GameEventTrace::OnLateTick() {
    const float timeScale = m_scenes.App().GetTime().TimeScale();
    // Compared exactly, while the line shows two decimals: going from 1 to 0.5 logs "Time scale:
    // 0.50", and a step from 0.501 to 0.502 logs "0.50" again.
    if (timeScale != m_timeScale) {
        m_timeScale = timeScale;
        Trace(fmt::format("Time scale: {:.2f}", timeScale));
    }
}

void GameEventTrace::OnControlSchemeChanged(Game::Characters::InputHandler::InputControlMode mode) {
    Trace(fmt::format("Control scheme: {}", engine::EnumToString(mode)));
}

void GameEventTrace::Listen(std::shared_ptr<IEventBus> bus) {
    // Must come before the move: it removes the listeners from the bus that m_eventBus still
    // points to. With a bus the second call then subscribes to the new one; with null it finds
    // nothing added and returns.
    ManageListeners(false);
    m_eventBus = std::move(bus);
    ManageListeners(m_eventBus != nullptr);
}

// Adds or removes the whole set of listeners in one go, so m_listenersAdded can stand for them
// all. Both branches use callbacks built from this object and the same methods, so a removal names
// what an earlier call added. A new event needs three entries here: its callback, an AddListener
// and a RemoveListener; leaving out the last would leave the bus holding a callback to a destroyed
// trace.
void GameEventTrace::ManageListeners(bool add) {
    // A repeated request does nothing, so an event isn't subscribed twice, and a missing bus
    // leaves the flag unchanged.
    if (add == m_listenersAdded || !m_eventBus) {
        return;
    }
    m_listenersAdded = add;
    const auto lobby = IEventBus::Callback<LobbyLoadedEvent>::From(this, &GameEventTrace::OnLobbyLoaded);
    const auto tutorial = IEventBus::Callback<TutorialScreenShown>::From(this, &GameEventTrace::OnTutorialScreenShown);
    const auto match =
        IEventBus::Callback<GameMatchStartedLoadingEvent>::From(this, &GameEventTrace::OnGameMatchStartedLoading);
    const auto show = IEventBus::Callback<ShowPopupEvent>::From(this, &GameEventTrace::OnShowPopup);
    const auto hide = IEventBus::Callback<HidePopupEvent>::From(this, &GameEventTrace::OnHidePopup);
    const auto ready = IEventBus::Callback<GameMatchReadyEvent>::From(this, &GameEventTrace::OnGameMatchReady);
    const auto civilian = IEventBus::Callback<CivilianDiedEvent>::From(this, &GameEventTrace::OnCivilianDied);
    const auto police = IEventBus::Callback<PoliceDiedEvent>::From(this, &GameEventTrace::OnPoliceDied);
    const auto died = IEventBus::Callback<MainCharacterDiedEvent>::From(this, &GameEventTrace::OnMainCharacterDied);
    const auto botDied = IEventBus::Callback<BotPlayerDiedEvent>::From(this, &GameEventTrace::OnBotPlayerDied);
    const auto closed = IEventBus::Callback<CloseMatchEvent>::From(this, &GameEventTrace::OnCloseMatch);
    const auto money =
        IEventBus::Callback<CharacterMoneyUpdatedEvent>::From(this, &GameEventTrace::OnCharacterMoneyUpdated);
    const auto medkit = IEventBus::Callback<HpKitUsedEvent>::From(this, &GameEventTrace::OnHpKitUsed);
    const auto weapon = IEventBus::Callback<WeaponSwitchedEvent>::From(this, &GameEventTrace::OnWeaponSwitched);
    if (add) {
        m_eventBus->AddListener<LobbyLoadedEvent>(lobby);
        m_eventBus->AddListener<TutorialScreenShown>(tutorial);
        m_eventBus->AddListener<GameMatchStartedLoadingEvent>(match);
        m_eventBus->AddListener<ShowPopupEvent>(show);
        m_eventBus->AddListener<HidePopupEvent>(hide);
        m_eventBus->AddListener<GameMatchReadyEvent>(ready);
        m_eventBus->AddListener<CivilianDiedEvent>(civilian);
        m_eventBus->AddListener<PoliceDiedEvent>(police);
        m_eventBus->AddListener<MainCharacterDiedEvent>(died);
        m_eventBus->AddListener<BotPlayerDiedEvent>(botDied);
        m_eventBus->AddListener<CloseMatchEvent>(closed);
        m_eventBus->AddListener<CharacterMoneyUpdatedEvent>(money);
        m_eventBus->AddListener<HpKitUsedEvent>(medkit);
        m_eventBus->AddListener<WeaponSwitchedEvent>(weapon);
    } else {
        m_eventBus->RemoveListener<LobbyLoadedEvent>(lobby);
        m_eventBus->RemoveListener<TutorialScreenShown>(tutorial);
        m_eventBus->RemoveListener<GameMatchStartedLoadingEvent>(match);
        m_eventBus->RemoveListener<ShowPopupEvent>(show);
        m_eventBus->RemoveListener<HidePopupEvent>(hide);
        m_eventBus->RemoveListener<GameMatchReadyEvent>(ready);
        m_eventBus->RemoveListener<CivilianDiedEvent>(civilian);
        m_eventBus->RemoveListener<PoliceDiedEvent>(police);
        m_eventBus->RemoveListener<MainCharacterDiedEvent>(died);
        m_eventBus->RemoveListener<BotPlayerDiedEvent>(botDied);
        m_eventBus->RemoveListener<CloseMatchEvent>(closed);
        m_eventBus->RemoveListener<CharacterMoneyUpdatedEvent>(money);
        m_eventBus->RemoveListener<HpKitUsedEvent>(medkit);
        m_eventBus->RemoveListener<WeaponSwitchedEvent>(weapon);
    }
}

void GameEventTrace::OnSceneLoaded(engine::Scene& scene, engine::LoadSceneMode) {
    Trace("Scene loaded: " + scene.Name());
}

void GameEventTrace::OnLobbyLoaded(std::shared_ptr<LobbyLoadedEvent>) {
    Trace("LobbyLoadedEvent");
}

// The stepId is read straight through the pointer, so the bus has to deliver a non-null event.
void GameEventTrace::OnTutorialScreenShown(std::shared_ptr<TutorialScreenShown> event) {
    Trace("TutorialScreenShown stepId=" + event->stepId);
}

void GameEventTrace::OnGameMatchStartedLoading(std::shared_ptr<GameMatchStartedLoadingEvent>) {
    Trace("GameMatchStartedLoadingEvent");
}

void GameEventTrace::OnShowPopup(const ShowPopupEvent& event) {
    Trace(fmt::format("ShowPopupEvent popupType={}", engine::EnumToString(event.popupType)));
}

void GameEventTrace::OnHidePopup(const HidePopupEvent& event) {
    Trace(fmt::format("HidePopupEvent popupType={}", engine::EnumToString(event.popupType)));
}

void GameEventTrace::OnGameMatchReady(const GameMatchReadyEvent&) {
    Trace("GameMatchReadyEvent");
}

// CharacterId may hold no value; the line then ends in "shooter=" with nothing after it, as in the
// other death lines.
void GameEventTrace::OnCivilianDied(const CivilianDiedEvent& event) {
    Trace(fmt::format("CivilianDiedEvent civilianId={} shooter={}", event.civilianId,
                      event.shooterInformation.CharacterId().value_or("")));
}

void GameEventTrace::OnPoliceDied(const PoliceDiedEvent& event) {
    Trace(fmt::format("PoliceDiedEvent policeId={} shooter={}", event.policeId,
                      event.shooterInformation.CharacterId().value_or("")));
}

void GameEventTrace::OnMainCharacterDied(const MainCharacterDiedEvent& event) {
    Trace(fmt::format("MainCharacterDiedEvent shooter={}", event.shooterInformation.CharacterId().value_or("")));
}

void GameEventTrace::OnBotPlayerDied(const BotPlayerDiedEvent& event) {
    Trace(fmt::format("BotPlayerDiedEvent botId={} shooter={}", event.characterId,
                      event.shooterInformation.CharacterId().value_or("")));
}

// Winner ids are joined by a comma without a space: ids 1 and 2 give "winners=1,2", and an empty
// list leaves nothing after the equals sign.
void GameEventTrace::OnCloseMatch(const CloseMatchEvent& event) {
    Trace(fmt::format("CloseMatchEvent reason={} winners={}", engine::EnumToString(event.closeMatchReason),
                      fmt::join(event.winnerTeamIds, ",")));
}

// The "amount" in the log is the event's moneyDeltaAmount as it arrives; no running total is kept
// here.
void GameEventTrace::OnCharacterMoneyUpdated(std::shared_ptr<CharacterMoneyUpdatedEvent> event) {
    Trace(fmt::format("CharacterMoneyUpdatedEvent characterId={} amount={}", event->characterId,
                      event->moneyDeltaAmount));
}

void GameEventTrace::OnHpKitUsed(std::shared_ptr<HpKitUsedEvent>) {
    Trace("HpKitUsedEvent");
}

void GameEventTrace::OnWeaponSwitched(std::shared_ptr<WeaponSwitchedEvent>) {
    Trace("WeaponSwitchedEvent");
}

}  // namespace GRVN::Utils::Debug
