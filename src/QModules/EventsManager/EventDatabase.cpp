/*
 * Forwards each operation to a store shared with the other handles of the same id; the handle
 * itself holds no counts.
 */
#include "QModules/EventsManager/EventDatabase.h"

#include "QModules/EventsManager/EventDatabaseInstance.h"
#include "QModules/EventsManager/EventDatabaseRegistry.h"

namespace QModules::EventsManager {

// The registry is needed only here: the shared pointer keeps the store alive even when the
// registry goes first.
EventDatabase::EventDatabase(EventDatabaseRegistry& registry, std::string_view id)
    : m_instance(registry.GetOrCreate(id)) {}

void EventDatabase::Register(std::string_view eventName) {
    m_instance->Register(eventName);
}

const EventMetaData& EventDatabase::GetMetaData(std::string_view eventName) {
    return m_instance->GetMetaData(eventName);
}

void EventDatabase::ResetMetaData(std::string_view eventName) {
    m_instance->ResetMetaData(eventName);
}

// Writes the counts made through all handles of the id, not only this one's.
void EventDatabase::Save() {
    m_instance->Save();
}

const std::vector<std::string>& EventDatabase::GetAllRegisteredEvents() const {
    return m_instance->GetAllRegisteredEvents();
}

void EventDatabase::ResetAllMetaData() {
    m_instance->ResetAllMetaData();
}

const std::string& EventDatabase::id() const {
    return m_instance->id();
}

}  // namespace QModules::EventsManager
