#pragma once

#include <memory>

#include "QModules/EventsManager/EventTypeInfo.h"

namespace QModules::EventsManager {

// An event record on its way through a bus, with the descriptor of its exact run-time type.
// A borrowed value record is valid only for the call it is passed to; Keep() makes an owning copy.
class SentEvent {
public:
    template <EventRecord T>
    static SentEvent Borrow(const T& record) {
        return SentEvent(&record, nullptr, EventTypeInfo::Of<T>());
    }

    // An absent object gives an event without record, which the bus refuses.
    template <EventRecord T>
    static SentEvent Share(std::shared_ptr<T> record) {
        const EventTypeInfo& staticType = EventTypeInfo::Of<T>();
        if (record == nullptr) {
            return SentEvent(nullptr, nullptr, staticType);
        }
        const IEvent* raw = record.get();
        return SentEvent(raw, std::move(record), EventTypeInfo::OfRunTimeType(*raw, staticType));
    }

    // Null for an absent event.
    const IEvent* Record() const { return m_record; }
    const EventTypeInfo& Type() const { return *m_type; }

    // An event that owns its record: an object record is shared, a value record copied.
    SentEvent Keep() const;

    // The handle one listener of a shared payload receives: the object record itself, or a fresh
    // copy of a value record.
    std::shared_ptr<IEvent> HandleForListener() const;

private:
    SentEvent(const IEvent* record, std::shared_ptr<IEvent> shared, const EventTypeInfo& type)
        : m_record(record), m_shared(std::move(shared)), m_type(&type) {}

    const IEvent* m_record;
    std::shared_ptr<IEvent> m_shared;
    const EventTypeInfo* m_type;
};

}  // namespace QModules::EventsManager
