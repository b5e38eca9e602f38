#pragma once

#include <memory>

#include "Game/UI/Modals/BaseModal.h"
#include "Game/UI/Modals/Popups/Data/PopupType.h"
#include "QModules/EventsManager/IEventBus.h"
#include "engine/di/Injectable.h"

namespace GRVN::Game::UI::Modals::Popups {

// A modal shown by the popup manager. The template that carries it on its root sets its type to
// the one its popup info is listed under.
class BasePopup : public engine::di::Injectable<BasePopup, BaseModal> {
public:
    void Construct(std::shared_ptr<QModules::EventsManager::IEventBus> eventBus);

    Data::PopupType PopupType() const { return m_popupType; }
    void SetPopupType(Data::PopupType popupType) { m_popupType = popupType; }

    // Asks the manager to hide this popup; the only sender of HidePopupEvent.
    void ClosePopup();

private:
    Data::PopupType m_popupType = Data::PopupType::None;
    std::shared_ptr<QModules::EventsManager::IEventBus> m_eventBus;
};

}  // namespace GRVN::Game::UI::Modals::Popups
