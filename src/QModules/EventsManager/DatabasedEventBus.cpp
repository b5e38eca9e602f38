/*
 * Records a send in the database, then hands it to the wrapped bus; only what passes the static
 * checks of EventBus reaches Count.
 */
#include "QModules/EventsManager/DatabasedEventBus.h"

#include <stdexcept>

#include "QModules/EventsManager/EventBus.h"

namespace QModules::EventsManager {

DatabasedEventBus::DatabasedEventBus(std::shared_ptr<IEventDatabase> database, std::shared_ptr<IEventBus> eventBus)
    : m_database(std::move(database)), m_eventBus(std::move(eventBus)) {
    if (m_database == nullptr || m_eventBus == nullptr) {
        throw std::invalid_argument("A databased event bus needs a database and an event bus");
    }
}

void DatabasedEventBus::SendEventWithName(const SentEvent& event, std::string_view name) {
    // The && skips the name check for a null event, so one refusal logs one warning here. A type
    // Game.Hit sent as Boss is counted under "Game.Hit Boss".
    if (EventBus::IsValidEvent(event.Record()) && EventBus::IsValidName(name)) {
        Count(IEventExtensions::GetMetaDataName(event.Type().FullName(), name));
    }
    SendEventWithNameTo(*m_eventBus, event, name);
}

void DatabasedEventBus::SendEvent(const SentEvent& event) {
    if (EventBus::IsValidEvent(event.Record())) {
        Count(event.Type().FullName());
    }
    SendEventTo(*m_eventBus, event);
}

void DatabasedEventBus::AddListenerEntry(const IListenerChange& change) {
    AddListenerEntryTo(*m_eventBus, change);
}

void DatabasedEventBus::RemoveListenerEntry(const IListenerChange& change) {
    RemoveListenerEntryFrom(*m_eventBus, change);
}

// Runs to its end before the event is passed on, so an exception from the database keeps the event
// from being sent.
void DatabasedEventBus::Count(const std::string& entryName) {
    m_database->Register(entryName);
    m_database->Save();
}

}  // namespace QModules::EventsManager
