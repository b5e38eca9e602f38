#pragma once

#include "QModules/EventsManager/IEvent.h"

namespace GRVN::Services::Analytics::Events {

// The money-chase match scene starts loading, from the main menu's play button or the
// tutorial's last page.
class GameMatchStartedLoadingEvent : public QModules::EventsManager::IEvent {
public:
    static constexpr bool IS_OBJECT_RECORD = true;
};

}  // namespace GRVN::Services::Analytics::Events
