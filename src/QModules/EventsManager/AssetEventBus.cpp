/*
 * Passes each send and subscription on to one EventBus that Bus() makes on demand. It goes through
 * helpers such as SendEventTo because EventBus keeps those operations protected.
 */
#include "QModules/EventsManager/AssetEventBus.h"

#include "QModules/EventsManager/EventBus.h"

namespace QModules::EventsManager {

AssetEventBus::AssetEventBus() = default;
// Defined here because the unique_ptr must see EventBus complete to delete it.
AssetEventBus::~AssetEventBus() = default;

void AssetEventBus::SendEventWithName(const SentEvent& event, std::string_view name) {
    SendEventWithNameTo(Bus(), event, name);
}

void AssetEventBus::SendEvent(const SentEvent& event) {
    SendEventTo(Bus(), event);
}

void AssetEventBus::AddListenerEntry(const IListenerChange& change) {
    AddListenerEntryTo(Bus(), change);
}

void AssetEventBus::RemoveListenerEntry(const IListenerChange& change) {
    RemoveListenerEntryFrom(Bus(), change);
}

EventBus& AssetEventBus::Bus() {
    if (m_eventBus == nullptr) {
        m_eventBus = std::make_unique<EventBus>();
    }
    return *m_eventBus;
}

}  // namespace QModules::EventsManager
