/*
 * Keeps the event bus and turns a close request into a HidePopupEvent carrying the popup's own
 * type; without a bus the request does nothing.
 */
#include "Game/UI/Modals/Popups/BasePopup.h"

#include <utility>

#include "Game/UI/Modals/Popups/Events/HidePopupEvent.h"

namespace GRVN::Game::UI::Modals::Popups {

void BasePopup::Construct(std::shared_ptr<QModules::EventsManager::IEventBus> eventBus) {
    m_eventBus = std::move(eventBus);
}

void BasePopup::ClosePopup() {
    if (m_eventBus) {
        m_eventBus->Send(Events::HidePopupEvent(m_popupType));
    }
}

}  // namespace GRVN::Game::UI::Modals::Popups
