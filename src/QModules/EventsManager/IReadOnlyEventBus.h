#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "QModules/EventsManager/IEventListener.h"
#include "QModules/EventsManager/ListenerChange.h"

namespace QModules::EventsManager {

// The subscribing side of an event bus. A subscription for T hears records whose exact run-time
// type is T, and records of other types only through bubbling. Callbacks are engine::Delegates:
// one made from (object, member function) is removed by a fresh one made from the same pair, also
// when the member takes `const T&` (`Callback<T>::From(this, &C::OnSomething)`).
//
// The operations are templates that turn their arguments into an IListenerChange and pass it to
// the overridable AddListenerEntry / RemoveListenerEntry.
class IReadOnlyEventBus {
public:
    template <EventRecord T>
    using Callback = typename EventTraits<T>::Callback;

    virtual ~IReadOnlyEventBus() = default;

    template <EventRecord T>
    void AddListener(IEventListener<T>* listener) {
        AddListenerEntry(ListenerChange<T>({listener, std::nullopt}));
    }
    template <EventRecord T>
    void AddListenerToName(IEventListener<T>* listener, std::string_view eventName) {
        AddListenerEntry(ListenerChange<T>({listener, std::string(eventName)}));
    }
    template <EventRecord T>
    void AddListener(Callback<T> callback) {
        AddListenerEntry(ListenerChange<T>({std::move(callback), std::nullopt}));
    }
    template <EventRecord T>
    void AddListenerToName(Callback<T> callback, std::string_view eventName) {
        AddListenerEntry(ListenerChange<T>({std::move(callback), std::string(eventName)}));
    }
    template <EventRecord T>
    void RemoveListener(IEventListener<T>* listener) {
        RemoveListenerEntry(ListenerChange<T>({listener, std::nullopt}));
    }
    template <EventRecord T>
    void RemoveListenerFromName(IEventListener<T>* listener, std::string_view eventName) {
        RemoveListenerEntry(ListenerChange<T>({listener, std::string(eventName)}));
    }
    template <EventRecord T>
    void RemoveListener(Callback<T> callback) {
        RemoveListenerEntry(ListenerChange<T>({std::move(callback), std::nullopt}));
    }
    template <EventRecord T>
    void RemoveListenerFromName(Callback<T> callback, std::string_view eventName) {
        RemoveListenerEntry(ListenerChange<T>({std::move(callback), std::string(eventName)}));
    }

    // A delegate of another signature (say one made by engine::MakeDelegate from a member taking
    // `const T&`) would convert to Callback<T> as a new anonymous callable that no later delegate
    // equals, so its subscription could never be removed. Build it as Callback<T> instead.
    template <EventRecord T, typename... Args>
    requires(!std::is_same_v<engine::Delegate<Args...>, Callback<T>>) void AddListener(
        engine::Delegate<Args...> callback) = delete;
    template <EventRecord T, typename... Args>
    requires(!std::is_same_v<engine::Delegate<Args...>, Callback<T>>) void AddListenerToName(
        engine::Delegate<Args...> callback, std::string_view eventName) = delete;
    template <EventRecord T, typename... Args>
    requires(!std::is_same_v<engine::Delegate<Args...>, Callback<T>>) void RemoveListener(
        engine::Delegate<Args...> callback) = delete;
    template <EventRecord T, typename... Args>
    requires(!std::is_same_v<engine::Delegate<Args...>, Callback<T>>) void RemoveListenerFromName(
        engine::Delegate<Args...> callback, std::string_view eventName) = delete;

protected:
    virtual void AddListenerEntry(const IListenerChange& change) = 0;
    virtual void RemoveListenerEntry(const IListenerChange& change) = 0;

    // For decorators that pass changes on to the bus they wrap.
    static void AddListenerEntryTo(IReadOnlyEventBus& bus, const IListenerChange& change) {
        bus.AddListenerEntry(change);
    }
    static void RemoveListenerEntryFrom(IReadOnlyEventBus& bus, const IListenerChange& change) {
        bus.RemoveListenerEntry(change);
    }
};

}  // namespace QModules::EventsManager
