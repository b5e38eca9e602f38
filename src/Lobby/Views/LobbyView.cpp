/*
 * Passes clicks from the UI button on to the view's own event, which the presenter listens to, so
 * the presenter needs no knowledge of the button. The button is listened to from Initialize until
 * Dispose.
 */
#include "Lobby/Views/LobbyView.h"

#include <utility>

#include "QModules/EventsManager/IEventBus.h"
#include "Services/Analytics/Events/LobbyLoadedEvent.h"
#include "engine/ui/Button.h"

namespace GRVN::Lobby::Views {

LobbyView::LobbyView(engine::Ref<engine::ui::Button> playButton) : m_playButton(std::move(playButton)) {}

void LobbyView::Construct(std::shared_ptr<QModules::EventsManager::IEventBus> eventBus) {
    m_eventBus = std::move(eventBus);
}

void LobbyView::Initialize() {
    ManageListeners(true);
    // Without the bus the container has already logged the missing binding.
    if (m_eventBus) {
        m_eventBus->Send(std::make_shared<Services::Analytics::Events::LobbyLoadedEvent>());
    }
}

void LobbyView::Dispose() {
    ManageListeners(false);
}

// The flag flips even when the button is gone, unlike in the presenter: a destroyed button has no
// listener left to remove, and Dispose still ends with the flag cleared.
void LobbyView::ManageListeners(bool add) {
    if (add == m_listenersAdded) {
        return;
    }
    m_listenersAdded = add;
    auto* button = m_playButton.Get();
    if (button == nullptr) {
        return;
    }
    const auto listener = engine::Delegate<>::From(this, &LobbyView::OnPlayButtonClicked);
    if (add) {
        button->onClick.AddListener(listener);
    } else {
        button->onClick.RemoveListener(listener);
    }
}

void LobbyView::OnPlayButtonClicked() {
    // A click with no subscriber is dropped.
    if (!m_playButtonClicked.Empty()) {
        m_playButtonClicked.Invoke();
    }
}

}  // namespace GRVN::Lobby::Views
