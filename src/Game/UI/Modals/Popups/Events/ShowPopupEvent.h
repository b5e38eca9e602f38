#pragma once

#include <memory>
#include <utility>

#include "Game/UI/Modals/Data/IModalMetadata.h"
#include "Game/UI/Modals/Popups/Data/PopupType.h"
#include "QModules/EventsManager/IEvent.h"

namespace GRVN::Game::UI::Modals::Popups::Events {

// Asks the popup manager to show the popup of a type, handing it `metadata` (may be empty).
struct ShowPopupEvent : QModules::EventsManager::IEvent {
    ShowPopupEvent() = default;
    ShowPopupEvent(Data::PopupType popupTypeValue, std::shared_ptr<Modals::Data::IModalMetadata> metadataValue,
                   bool showBackgroundValue)
        : popupType(popupTypeValue), metadata(std::move(metadataValue)), showBackground(showBackgroundValue) {}

    Data::PopupType popupType = Data::PopupType::None;
    std::shared_ptr<Modals::Data::IModalMetadata> metadata;
    bool showBackground = false;
};

}  // namespace GRVN::Game::UI::Modals::Popups::Events
