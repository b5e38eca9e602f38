/*
 * Checks sends and subscriptions, then routes events by run-time type to senders, one ASender per
 * type, made at the first subscription. A send that passes the checks reaches SendInternal, which
 * delivers at once, or queues the event while m_isSending says a delivery is running. ProcessQueue
 * then delivers what listeners sent meanwhile. m_eventQueue and m_queueHead together hold the
 * backlog, which outlives a drain cut short by an exception.
 */
#include "QModules/EventsManager/EventBus.h"

#include "QModules/EventsManager/EventsManagerDebug.h"
#include "QModules/EventsManager/IEventExtensions.h"

namespace QModules::EventsManager {
namespace {

// Room reserved up front, not limits; both containers grow past it.
constexpr std::size_t SENDER_CAPACITY = 100;
constexpr std::size_t QUEUE_CAPACITY = 10;

// Clears the sending flag on every way out of a drain, so the bus keeps delivering after a failure.
class SendingScope {
public:
    explicit SendingScope(bool& isSending) : m_isSending(isSending) { m_isSending = true; }
    // Sets false rather than the former value, so a scope may be opened only while the flag is
    // false, as SendInternal ensures.
    ~SendingScope() { m_isSending = false; }
    SendingScope(const SendingScope&) = delete;
    SendingScope& operator=(const SendingScope&) = delete;

private:
    bool& m_isSending;
};

}  // namespace

EventBus::EventBus() {
    m_senders.reserve(SENDER_CAPACITY);
    m_eventQueue.reserve(QUEUE_CAPACITY);
}

bool EventBus::IsValidEvent(const IEvent* event) {
    if (event == nullptr) {
        EventsManagerDebug::LogWarning("Can't send null events");
        return false;
    }
    return true;
}

bool EventBus::IsValidName(std::string_view eventName) {
    if (IEventExtensions::IsBlank(eventName)) {
        EventsManagerDebug::LogWarning("The event name can't be null or empty");
        return false;
    }
    return true;
}

bool EventBus::IsValidListener(const void* listener) {
    if (listener == nullptr) {
        EventsManagerDebug::LogWarning("The listener can't be null");
        return false;
    }
    return true;
}

bool EventBus::IsValidListenerAndName(const void* listener, std::string_view eventName) {
    return IsValidListener(listener) && IsValidName(eventName);
}

void EventBus::SendEventWithName(const SentEvent& event, std::string_view name) {
    if (IsValidEvent(event.Record()) && IsValidName(name)) {
        SendInternal(event, name);
    }
}

void EventBus::SendEvent(const SentEvent& event) {
    if (IsValidEvent(event.Record())) {
        SendInternal(event, std::nullopt);
    }
}

void EventBus::AddListenerEntry(const IListenerChange& change) {
    if (IsValidChange(change)) {
        change.AddTo(GetOrCreateSender(change));
    }
}

void EventBus::RemoveListenerEntry(const IListenerChange& change) {
    if (!IsValidChange(change)) {
        return;
    }
    if (ASender* sender = GetSender(change.EventType())) {
        change.RemoveFrom(*sender);
    }
}

ASender* EventBus::GetSender(const EventTypeInfo& type) const {
    // Types are told apart by the address of their EventTypeInfo, not by its contents.
    const auto found = m_senders.find(&type);
    return found != m_senders.end() ? found->second.get() : nullptr;
}

bool EventBus::IsValidChange(const IListenerChange& change) {
    const std::optional<std::string>& name = change.EventName();
    return name.has_value() ? IsValidListenerAndName(change.Listener(), *name) : IsValidListener(change.Listener());
}

ASender& EventBus::GetOrCreateSender(const IListenerChange& change) {
    if (ASender* sender = GetSender(change.EventType())) {
        return *sender;
    }
    // The map may rehash when a listener subscribes during a delivery; the sender being run stays
    // put because the map holds only a pointer to it.
    return *m_senders.emplace(&change.EventType(), change.CreateSender()).first->second;
}

// If a listener of A sends B and C, both are queued; once A is delivered, ProcessQueue delivers B,
// then C, then whatever those two sent.
void EventBus::SendInternal(const SentEvent& event, std::optional<std::string_view> name) {
    if (m_isSending) {
        // The drain further up the call stack delivers it in its turn.
        Enqueue(event, name);
        return;
    }
    const SendingScope sending(m_isSending);
    if (m_queueHead == m_eventQueue.size()) {
        // Nothing waits ahead of it, so the borrowed record is delivered without being kept.
        Deliver(event, name.value_or(event.Type().FullName()));
    } else {
        // Left behind by a drain that ended in an error: those events go first.
        Enqueue(event, name);
    }
    ProcessQueue();
}

void EventBus::Enqueue(const SentEvent& event, std::optional<std::string_view> name) {
    // The record and the name are only borrowed for the length of the send, so the queue keeps its
    // own.
    m_eventQueue.push_back({event.Keep(), name.has_value() ? std::optional<std::string>(*name) : std::nullopt});
}

void EventBus::ProcessQueue() {
    while (m_queueHead < m_eventQueue.size()) {
        // Moved out and counted as taken before delivery: a listener may append and reallocate the
        // vector, and an exception must not lead to the same event being delivered twice.
        const QueuedEvent current = std::move(m_eventQueue[m_queueHead++]);
        Deliver(current.event, current.name.has_value() ? std::string_view(*current.name)
                                                        : std::string_view(current.event.Type().FullName()));
    }
    m_eventQueue.clear();
    m_queueHead = 0;
}

void EventBus::Deliver(const SentEvent& event, std::string_view name) {
    if (ASender* sender = GetSender(event.Type())) {
        sender->Send(event, name);
    }
    BubbleUp(event, name);
}

void EventBus::BubbleUp(const SentEvent& event, std::string_view name) {
    if (!event.Record()->bubblesUp()) {
        return;
    }
    // These senders get the same name as the first, so a plain event bubbles under the full name
    // of its own type.
    for (const EventTypeInfo* type : event.Type().Hierarchy()) {
        if (ASender* sender = GetSender(*type)) {
            sender->Send(event, name);
        }
    }
}

}  // namespace QModules::EventsManager
