#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "QModules/EventsManager/IEventListener.h"

namespace QModules::EventsManager {

// One entry of a listener set: a callback or a listener object, either plain or under an event
// name. Entries of different kinds never compare equal, so each kind of subscription is removed
// only by the same kind of unsubscription.
template <EventRecord T>
class ListenerEntry {
public:
    using Payload = typename EventTraits<T>::Payload;
    using Callback = typename EventTraits<T>::Callback;

    ListenerEntry(Callback callback, std::optional<std::string> eventName)
        : m_callback(std::move(callback)), m_eventName(std::move(eventName)) {}
    ListenerEntry(IEventListener<T>* listener, std::optional<std::string> eventName)
        : m_listener(listener), m_eventName(std::move(eventName)) {}

    // Null when the entry holds neither a callback nor a listener object.
    const void* Listener() const {
        if (m_listener != nullptr) {
            return m_listener;
        }
        return m_callback ? &m_callback : nullptr;
    }
    const std::optional<std::string>& EventName() const { return m_eventName; }

    // A plain entry hears every event; a named one only events whose current name is its own.
    bool Hears(std::string_view eventName) const { return !m_eventName.has_value() || *m_eventName == eventName; }

    void OnEventSent(Payload event) const {
        if (m_listener != nullptr) {
            m_listener->OnEventSent(std::move(event));
        } else {
            m_callback(std::move(event));
        }
    }

    bool operator==(const ListenerEntry& other) const {
        if (m_listener != other.m_listener || m_eventName != other.m_eventName) {
            return false;
        }
        return m_listener != nullptr || m_callback == other.m_callback;
    }

    std::size_t Hash() const {
        const std::size_t hash = m_listener != nullptr ? std::hash<const void*>{}(m_listener) : m_callback.Hash();
        return m_eventName.has_value() ? hash ^ std::hash<std::string>{}(*m_eventName) : hash;
    }

private:
    Callback m_callback;
    IEventListener<T>* m_listener = nullptr;
    std::optional<std::string> m_eventName;
};

}  // namespace QModules::EventsManager
