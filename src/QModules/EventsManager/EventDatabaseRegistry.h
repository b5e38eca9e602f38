#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "QModules/EventsManager/EventDatabaseInstance.h"
#include "engine/di/Dependencies.h"

namespace engine {
class Clock;
}
namespace engine::storage {
class ISettingsStore;
}

namespace QModules::EventsManager {

// The stores of every database id of a run, all over one stored-settings store and one clock.
// It only grows: a store is made and loaded at the first request for its id and kept as long as
// the registry, so every handle of one id shares its entries and its dirty flag. A project binds
// one registry for the whole run; main thread only.
class EventDatabaseRegistry {
public:
    using Inject = engine::di::Dependencies<engine::storage::ISettingsStore, engine::Clock>;
    EventDatabaseRegistry(std::shared_ptr<engine::storage::ISettingsStore> settings,
                          std::shared_ptr<const engine::Clock> clock);
    EventDatabaseRegistry(const EventDatabaseRegistry&) = delete;
    EventDatabaseRegistry& operator=(const EventDatabaseRegistry&) = delete;

    // The store of the id. A blank id throws std::invalid_argument("Please, pass in a valid id")
    // and registers nothing.
    std::shared_ptr<EventDatabaseInstance> GetOrCreate(std::string_view id);

private:
    std::shared_ptr<engine::storage::ISettingsStore> m_settings;
    std::shared_ptr<const engine::Clock> m_clock;
    std::unordered_map<std::string, std::shared_ptr<EventDatabaseInstance>> m_instances;
};

}  // namespace QModules::EventsManager
