#pragma once

#include "QModules/EventsManager/IEvent.h"

namespace GRVN::Services::Configs::Events {

// Sent when a load of the configuration was not accepted; the reason is in the log.
struct ErrorLoadingConfigEvent : QModules::EventsManager::IEvent {
    ErrorLoadingConfigEvent() = default;
};

}  // namespace GRVN::Services::Configs::Events
