#pragma once

#include <utility>

#include "engine/core/Delegate.h"
#include "engine/core/Event.h"

namespace engine {

// The subscribing side of an owner's Event: listeners can be added and removed through it, the
// list can be neither raised nor cleared. An owner hands it out by value from an accessor named
// after the notification, so that only the owner fires its own notifications. It holds a
// pointer to the owner's Event and must not outlive the owner; a copy reaches the same Event.
// Adding and removing follow the Event's rules, also during a dispatch.
template <typename... Args>
class EventSource {
public:
    using DelegateType = Delegate<Args...>;

    explicit EventSource(Event<Args...>& event) : m_event(&event) {}

    void Add(DelegateType delegate) const { m_event->Add(std::move(delegate)); }
    void Remove(const DelegateType& delegate) const { m_event->Remove(delegate); }

    const EventSource& operator+=(DelegateType delegate) const {
        Add(std::move(delegate));
        return *this;
    }
    const EventSource& operator-=(const DelegateType& delegate) const {
        Remove(delegate);
        return *this;
    }

private:
    Event<Args...>* m_event;
};

}  // namespace engine
