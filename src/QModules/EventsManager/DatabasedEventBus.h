#pragma once

#include <memory>
#include <string_view>

#include "QModules/EventsManager/IEventBus.h"
#include "QModules/EventsManager/IEventDatabase.h"
#include "QModules/EventsManager/IEventExtensions.h"

namespace QModules::EventsManager {

// An event bus that counts every send in an event database before passing it to the bus it wraps.
// A plain send is counted under the full name of the event's run-time type, a named send under
// that name, one blank and the event name, never under the plain type name. The database is
// saved after each counted send, so a listener already finds its event counted and stored.
// What the checks refuse is counted nothing and still passed on, for the wrapped bus to refuse in
// its own way. Subscriptions go to the wrapped bus unchanged.
class DatabasedEventBus final : public IEventBus {
public:
    // Throws std::invalid_argument when either is null.
    DatabasedEventBus(std::shared_ptr<IEventDatabase> database, std::shared_ptr<IEventBus> eventBus);

    IEventDatabase& database() const { return *m_database; }

    // The entry of T's plain sends, or of its sends under `eventName` when that is not blank.
    template <EventRecord T>
    const EventMetaData& GetMetaData(std::string_view eventName = {}) {
        return m_database->GetMetaData(IEventExtensions::GetMetaDataName(EventTypeInfo::Of<T>().FullName(), eventName));
    }
    template <EventRecord T>
    void ResetMetaData(std::string_view eventName = {}) {
        m_database->ResetMetaData(IEventExtensions::GetMetaDataName(EventTypeInfo::Of<T>().FullName(), eventName));
    }

protected:
    void SendEventWithName(const SentEvent& event, std::string_view name) override;
    void SendEvent(const SentEvent& event) override;
    void AddListenerEntry(const IListenerChange& change) override;
    void RemoveListenerEntry(const IListenerChange& change) override;

private:
    void Count(const std::string& entryName);

    std::shared_ptr<IEventDatabase> m_database;
    std::shared_ptr<IEventBus> m_eventBus;
};

}  // namespace QModules::EventsManager
