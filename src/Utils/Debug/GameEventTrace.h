#pragma once

#include <memory>

namespace engine {
class Scene;
class SceneManager;
enum class LoadSceneMode : int32_t;
}  // namespace engine
namespace QModules::EventsManager {
class IEventBus;
}
namespace GRVN::Game::UI::Modals::Popups::Events {
struct HidePopupEvent;
struct ShowPopupEvent;
}  // namespace GRVN::Game::UI::Modals::Popups::Events
namespace GRVN::Services::Analytics::Events {
class GameMatchStartedLoadingEvent;
class LobbyLoadedEvent;
class TutorialScreenShown;
}  // namespace GRVN::Services::Analytics::Events

namespace GRVN::Game::Scene::Events {
struct GameMatchReadyEvent;
}
namespace GRVN::Game::Characters::NPC::Events {
struct CivilianDiedEvent;
struct PoliceDiedEvent;
}  // namespace GRVN::Game::Characters::NPC::Events
namespace GRVN::Game::Characters::Main::Events {
struct MainCharacterDiedEvent;
}
namespace GRVN::Game::Characters::BotPlayer {
struct BotPlayerDiedEvent;
}
namespace GRVN::Services::GameModes::Common::Events {
class CharacterMoneyUpdatedEvent;
struct CloseMatchEvent;
}  // namespace GRVN::Services::GameModes::Common::Events
namespace GRVN::Services::Analytics::Events {
class HpKitUsedEvent;
class WeaponSwitchedEvent;
}  // namespace GRVN::Services::Analytics::Events

namespace GRVN::Game::Characters::InputHandler {
class IInputControlModeService;
enum class InputControlMode : int32_t;
}  // namespace GRVN::Game::Characters::InputHandler

namespace GRVN::Utils::Debug {

// A tester's trace of a run: writes a line "[GameEventTrace] ..." to the engine log for every
// scene loaded and for the screens' events (lobby shown, tutorial pages, popups shown and
// hidden, match loading), the match's (ready, street characters, bot players and the local
// player killed, the local player's money gains, medkits used, weapons switched, a team match's
// close with its reason and winners), control-scheme change and
// time-scale change (looked at once a frame), so a headless run can be followed from its log.
class GameEventTrace {
public:
    explicit GameEventTrace(engine::SceneManager& scenes);
    ~GameEventTrace();
    GameEventTrace(const GameEventTrace&) = delete;
    GameEventTrace& operator=(const GameEventTrace&) = delete;

    // The bus is known once the project container exists; events sent before are not traced.
    void Listen(std::shared_ptr<QModules::EventsManager::IEventBus> bus);
    // Traces the scheme's changes from now on; null stops tracing them.
    void ListenToControlScheme(std::shared_ptr<Game::Characters::InputHandler::IInputControlModeService> service);

private:
    void OnSceneLoaded(engine::Scene& scene, engine::LoadSceneMode mode);
    void OnLobbyLoaded(std::shared_ptr<Services::Analytics::Events::LobbyLoadedEvent> event);
    void OnTutorialScreenShown(std::shared_ptr<Services::Analytics::Events::TutorialScreenShown> event);
    void OnGameMatchStartedLoading(std::shared_ptr<Services::Analytics::Events::GameMatchStartedLoadingEvent> event);
    void OnShowPopup(const Game::UI::Modals::Popups::Events::ShowPopupEvent& event);
    void OnHidePopup(const Game::UI::Modals::Popups::Events::HidePopupEvent& event);
    void OnGameMatchReady(const Game::Scene::Events::GameMatchReadyEvent& event);
    void OnCivilianDied(const Game::Characters::NPC::Events::CivilianDiedEvent& event);
    void OnPoliceDied(const Game::Characters::NPC::Events::PoliceDiedEvent& event);
    void OnMainCharacterDied(const Game::Characters::Main::Events::MainCharacterDiedEvent& event);
    void OnBotPlayerDied(const Game::Characters::BotPlayer::BotPlayerDiedEvent& event);
    void OnCloseMatch(const Services::GameModes::Common::Events::CloseMatchEvent& event);
    void OnCharacterMoneyUpdated(
        std::shared_ptr<Services::GameModes::Common::Events::CharacterMoneyUpdatedEvent> event);
    void OnHpKitUsed(std::shared_ptr<Services::Analytics::Events::HpKitUsedEvent> event);
    void OnWeaponSwitched(std::shared_ptr<Services::Analytics::Events::WeaponSwitchedEvent> event);
    void OnLateTick();
    void OnControlSchemeChanged(Game::Characters::InputHandler::InputControlMode mode);
    void ManageListeners(bool add);

    engine::SceneManager& m_scenes;
    std::shared_ptr<QModules::EventsManager::IEventBus> m_eventBus;
    bool m_listenersAdded = false;
    float m_timeScale = 1.0f;
    std::shared_ptr<Game::Characters::InputHandler::IInputControlModeService> m_controlScheme;
};

}  // namespace GRVN::Utils::Debug
