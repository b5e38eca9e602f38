#pragma once

#include "QModules/EventsManager/IEvent.h"

namespace GRVN::Services::Configs {
class Config;
}

namespace GRVN::Services::Configs::Events {

// Sent once the facade has taken a newly loaded configuration.
struct ConfigLoadedEvent : QModules::EventsManager::IEvent {
    explicit ConfigLoadedEvent(const Config* loadedConfig = nullptr) : config(loadedConfig) {}

    // The facade, loaded. It lives for the whole run, so listeners may keep it.
    const Config* config;
};

}  // namespace GRVN::Services::Configs::Events
