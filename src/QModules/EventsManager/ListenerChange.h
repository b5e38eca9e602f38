/*
 * Carries one typed listener entry through the untyped IListenerChange interface, so a bus can
 * find or create the matching sender and have the entry added or removed.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "QModules/EventsManager/IListenerChange.h"
#include "QModules/EventsManager/Sender.h"

namespace QModules::EventsManager {

template <EventRecord T>
class ListenerChange final : public IListenerChange {
public:
    explicit ListenerChange(ListenerEntry<T> entry) : m_entry(std::move(entry)) {}

    const EventTypeInfo& EventType() const override { return EventTypeInfo::Of<T>(); }
    // For a callback this points into m_entry, so it is valid only while this change lives.
    const void* Listener() const override { return m_entry.Listener(); }
    const std::optional<std::string>& EventName() const override { return m_entry.EventName(); }

    std::unique_ptr<ASender> CreateSender() const override { return std::make_unique<Sender<T>>(); }
    // The cast is unchecked: a sender of another event type would be undefined behaviour.
    void AddTo(ASender& sender) const override { static_cast<Sender<T>&>(sender).Add(m_entry); }
    void RemoveFrom(ASender& sender) const override { static_cast<Sender<T>&>(sender).Remove(m_entry); }

private:
    ListenerEntry<T> m_entry;
};

}  // namespace QModules::EventsManager
