/*
 * Forwards sending and listener changes to one inner counting bus, built from the two referenced
 * assets. Each operation gets that bus through Bus(), which creates it on first use, so all of
 * them share the same instance.
 */
#include "QModules/EventsManager/AssetDatabasedEventBus.h"

#include <stdexcept>

namespace QModules::EventsManager {

AssetDatabasedEventBus::AssetDatabasedEventBus(std::shared_ptr<AssetEventDatabase> database,
                                               std::shared_ptr<AssetEventBus> eventBus)
    : m_database(std::move(database)), m_eventBus(std::move(eventBus)) {
    // Tests the members because the parameters have already been moved from and are null here.
    if (m_database == nullptr || m_eventBus == nullptr) {
        throw std::invalid_argument("A databased event bus asset needs a database asset and an event bus asset");
    }
}

void AssetDatabasedEventBus::SendEventWithName(const SentEvent& event, std::string_view name) {
    SendEventWithNameTo(Bus(), event, name);
}

void AssetDatabasedEventBus::SendEvent(const SentEvent& event) {
    SendEventTo(Bus(), event);
}

void AssetDatabasedEventBus::AddListenerEntry(const IListenerChange& change) {
    AddListenerEntryTo(Bus(), change);
}

void AssetDatabasedEventBus::RemoveListenerEntry(const IListenerChange& change) {
    RemoveListenerEntryFrom(Bus(), change);
}

DatabasedEventBus& AssetDatabasedEventBus::Bus() {
    // Both references were checked in the constructor, so the bus is built from non-null assets.
    if (m_databasedEventBus == nullptr) {
        m_databasedEventBus = std::make_unique<DatabasedEventBus>(m_database, m_eventBus);
    }
    return *m_databasedEventBus;
}

}  // namespace QModules::EventsManager
