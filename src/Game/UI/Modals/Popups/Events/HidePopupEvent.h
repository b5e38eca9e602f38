#pragma once

#include "Game/UI/Modals/Popups/Data/PopupType.h"
#include "QModules/EventsManager/IEvent.h"

namespace GRVN::Game::UI::Modals::Popups::Events {

// Asks the popup manager to hide and destroy the popup of a type; sent by the popup itself.
struct HidePopupEvent : QModules::EventsManager::IEvent {
    HidePopupEvent() = default;
    explicit HidePopupEvent(Data::PopupType popupTypeValue) : popupType(popupTypeValue) {}

    Data::PopupType popupType = Data::PopupType::None;
};

}  // namespace GRVN::Game::UI::Modals::Popups::Events
