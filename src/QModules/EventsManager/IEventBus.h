#pragma once

#include <memory>
#include <string_view>

#include "QModules/EventsManager/IReadOnlyEventBus.h"
#include "QModules/EventsManager/SentEvent.h"

namespace QModules::EventsManager {

// The publishing side of an event bus. Value records are sent by value (`Send(SomeEvent{...})`),
// object records and records held through a base as std::shared_ptr. The operations are templates
// that pass a SentEvent to the overridable SendEvent / SendEventWithName.
class IEventBus : public IReadOnlyEventBus {
public:
    template <EventRecord T>
    requires(!EventTraits<T>::IS_SHARED) void SendWithName(T event, std::string_view name) {
        SendEventWithName(SentEvent::Borrow(event), name);
    }
    template <EventRecord T>
    void SendWithName(std::shared_ptr<T> event, std::string_view name) {
        SendEventWithName(SentEvent::Share(std::move(event)), name);
    }
    template <EventRecord T>
    requires(!EventTraits<T>::IS_SHARED) void Send(T event) { SendEvent(SentEvent::Borrow(event)); }
    template <EventRecord T>
    void Send(std::shared_ptr<T> event) {
        SendEvent(SentEvent::Share(std::move(event)));
    }

protected:
    virtual void SendEventWithName(const SentEvent& event, std::string_view name) = 0;
    virtual void SendEvent(const SentEvent& event) = 0;

    // For decorators that pass events on to the bus they wrap.
    static void SendEventWithNameTo(IEventBus& bus, const SentEvent& event, std::string_view name) {
        bus.SendEventWithName(event, name);
    }
    static void SendEventTo(IEventBus& bus, const SentEvent& event) { bus.SendEvent(event); }
};

}  // namespace QModules::EventsManager
