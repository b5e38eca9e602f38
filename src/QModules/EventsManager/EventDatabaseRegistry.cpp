/*
 * Hands out one shared store per id, making it at the first request with the registry's own
 * settings and clock.
 */
#include "QModules/EventsManager/EventDatabaseRegistry.h"

#include <stdexcept>

namespace QModules::EventsManager {

EventDatabaseRegistry::EventDatabaseRegistry(std::shared_ptr<engine::storage::ISettingsStore> settings,
                                             std::shared_ptr<const engine::Clock> clock)
    : m_settings(std::move(settings)), m_clock(std::move(clock)) {
    if (m_settings == nullptr || m_clock == nullptr) {
        throw std::invalid_argument("An event database registry needs stored settings and a clock");
    }
}

// Ids are compared exactly, so Main and main are two stores.
std::shared_ptr<EventDatabaseInstance> EventDatabaseRegistry::GetOrCreate(std::string_view id) {
    const std::string key(id);
    if (const auto found = m_instances.find(key); found != m_instances.end()) {
        return found->second;
    }
    auto instance = std::make_shared<EventDatabaseInstance>(id, m_settings, m_clock);
    // Reached only when the store was built, so an id whose constructor threw leaves no entry.
    m_instances.emplace(key, instance);
    return instance;
}

}  // namespace QModules::EventsManager
