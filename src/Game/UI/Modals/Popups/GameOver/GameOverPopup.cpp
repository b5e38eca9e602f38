/*
 * Connects the respawn button while the popup is shown and answers a click with two events in
 * turn, the respawn and then the hide request.
 */
#include "Game/UI/Modals/Popups/GameOver/GameOverPopup.h"

#include <utility>

#include "Game/Characters/Main/Events/MainCharacterRespawnedEvent.h"
#include "engine/core/Delegate.h"

namespace GRVN::Game::UI::Modals::Popups::GameOver {

void GameOverPopup::Construct(std::shared_ptr<QModules::EventsManager::IEventBus> eventBus) {
    // Kept here as well because BasePopup's own bus pointer is private.
    m_eventBus = std::move(eventBus);
}

void GameOverPopup::AddListeners() {
    if (engine::ui::Button* button = m_respawnButton.Get()) {
        button->onClick.AddListener(engine::Delegate<>::From(this, &GameOverPopup::OnRespawnButtonClicked));
    }
}

void GameOverPopup::RemoveListeners() {
    if (engine::ui::Button* button = m_respawnButton.Get()) {
        // Built from the same object and method as in AddListeners, so that it names the listener
        // added there.
        button->onClick.RemoveListener(engine::Delegate<>::From(this, &GameOverPopup::OnRespawnButtonClicked));
    }
}

void GameOverPopup::OnRespawnButtonClicked() {
    if (m_eventBus) {
        m_eventBus->Send(Characters::Main::Events::MainCharacterRespawnedEvent{});
    }
    // Comes last because the hide request can lead to this popup being destroyed.
    ClosePopup();
}

}  // namespace GRVN::Game::UI::Modals::Popups::GameOver
