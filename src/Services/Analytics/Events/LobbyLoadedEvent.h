#pragma once

#include "QModules/EventsManager/IEvent.h"

namespace GRVN::Services::Analytics::Events {

// The lobby screen is shown; sent once each time the lobby scene loads.
class LobbyLoadedEvent : public QModules::EventsManager::IEvent {
public:
    static constexpr bool IS_OBJECT_RECORD = true;
};

}  // namespace GRVN::Services::Analytics::Events
