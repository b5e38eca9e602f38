#pragma once

#include <exception>
#include <string_view>
#include <type_traits>

#include "QModules/EventsManager/ASender.h"
#include "QModules/EventsManager/EventsManagerDebug.h"
#include "QModules/EventsManager/ListenerEntry.h"
#include "QModules/EventsManager/ListenerSet.h"

namespace QModules::EventsManager {

// The listeners of event type T. It checks no argument: the bus does that before calling it.
template <EventRecord T>
class Sender final : public ASender {
public:
    static constexpr std::size_t LISTENER_CAPACITY = 100;

    Sender() : m_listeners(LISTENER_CAPACITY) {}

    void Add(ListenerEntry<T> entry) { m_listeners.Add(std::move(entry)); }
    void Remove(const ListenerEntry<T>& entry) { m_listeners.Remove(entry); }

    // A failing entry is reported and the others are still called.
    void Send(const SentEvent& event, std::string_view eventName) override {
        m_listeners.ForEach([&event, eventName](const ListenerEntry<T>& entry) {
            if (!entry.Hears(eventName)) {
                return;
            }
            try {
                entry.OnEventSent(PayloadFor(event));
            } catch (...) {
                EventsManagerDebug::LogException(std::current_exception());
            }
        });
    }

private:
    using Traits = EventTraits<T>;

    // A value record is copied for every entry; a shared payload is the object record itself.
    static typename Traits::Payload PayloadFor(const SentEvent& event) {
        if constexpr (Traits::IS_SHARED) {
            return Traits::FromHandle(event.HandleForListener());
        } else {
            static_assert(std::is_copy_constructible_v<T>, "value records are copied for every listener");
            return Traits::FromRecord(*event.Record());
        }
    }

    ListenerSet<ListenerEntry<T>> m_listeners;
};

}  // namespace QModules::EventsManager
