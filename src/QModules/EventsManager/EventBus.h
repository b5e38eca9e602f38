#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "QModules/EventsManager/IEventBus.h"

namespace QModules::EventsManager {

// The event bus: synchronous, first-in first-out, main thread only.
//
// An event sent while no delivery runs reaches all of its listeners before Send returns; one sent
// from inside a listener waits until every event ahead of it has reached everyone. Each event goes
// to the listeners of its exact run-time type, in the order in which they subscribed (a newcomer
// takes the place of the most recently departed one), then, when it bubbles, to those of its
// hierarchy. A listener that throws is reported and the others still hear the event. Subscription
// changes made during a delivery apply from the next event on, except that a removed listener is
// not called again. The bus does not own its listeners' receivers.
class EventBus : public IEventBus {
public:
    static constexpr bool BUBBLING_ENABLED_BY_DEFAULT = false;

    EventBus();

    // Each check logs its warning and answers false when it refuses.
    static bool IsValidEvent(const IEvent* event);
    static bool IsValidName(std::string_view eventName);
    static bool IsValidListener(const void* listener);
    // Checks the name only when the listener passes.
    static bool IsValidListenerAndName(const void* listener, std::string_view eventName);

protected:
    void SendEventWithName(const SentEvent& event, std::string_view name) override;
    void SendEvent(const SentEvent& event) override;
    void AddListenerEntry(const IListenerChange& change) override;
    void RemoveListenerEntry(const IListenerChange& change) override;

    // Null when nothing ever subscribed to the type.
    ASender* GetSender(const EventTypeInfo& type) const;

private:
    struct QueuedEvent {
        SentEvent event;
        std::optional<std::string> name;
    };

    static bool IsValidChange(const IListenerChange& change);
    void Enqueue(const SentEvent& event, std::optional<std::string_view> name);
    ASender& GetOrCreateSender(const IListenerChange& change);
    void SendInternal(const SentEvent& event, std::optional<std::string_view> name);
    void ProcessQueue();
    void Deliver(const SentEvent& event, std::string_view name);
    void BubbleUp(const SentEvent& event, std::string_view name);

    std::unordered_map<const EventTypeInfo*, std::unique_ptr<ASender>> m_senders;
    // Events wait from m_queueHead on; the vector is cleared once drained so its room is reused.
    std::vector<QueuedEvent> m_eventQueue;
    std::size_t m_queueHead = 0;
    bool m_isSending = false;
};

}  // namespace QModules::EventsManager
