#pragma once

#include <memory>
#include <type_traits>

#include "QModules/EventsManager/IEvent.h"
#include "engine/core/Delegate.h"

namespace QModules::EventsManager {

// A class with one unambiguous public IEvent base.
template <typename T>
concept EventRecord = std::is_class_v<T> && std::is_convertible_v<T*, IEvent*>;

// How records of type T travel to their listeners.
// - Value records (the default) are copied: every listener receives a T of its own.
// - Object records declare `static constexpr bool IS_OBJECT_RECORD = true;` (derived classes inherit
//   it) and are sent as std::shared_ptr<T>; all listeners of one send receive the same object.
// - Listeners of an abstract event type (IEvent itself, event interfaces) receive a std::shared_ptr
//   as well; a value record reaches each of them as a fresh shared copy.
template <EventRecord T>
struct EventTraits {
    static constexpr bool IS_OBJECT_RECORD = requires { requires static_cast<bool>(T::IS_OBJECT_RECORD); };
    static constexpr bool IS_SHARED = IS_OBJECT_RECORD || std::is_abstract_v<T>;

    using Payload = std::conditional_t<IS_SHARED, std::shared_ptr<T>, T>;
    using Callback = engine::Delegate<Payload>;

    // The record as a T; the record's run-time type must be T or derived from it.
    static const T& FromRecord(const IEvent& record) {
        if constexpr (STATIC_DOWNCAST) {
            return static_cast<const T&>(record);
        } else {
            return dynamic_cast<const T&>(record);
        }
    }

    static std::shared_ptr<T> FromHandle(std::shared_ptr<IEvent> handle) {
        if constexpr (STATIC_DOWNCAST) {
            return std::static_pointer_cast<T>(std::move(handle));
        } else {
            return std::dynamic_pointer_cast<T>(std::move(handle));
        }
    }

private:
    // A virtual IEvent base rules out the static downcast.
    static constexpr bool STATIC_DOWNCAST = requires(const IEvent& record) { static_cast<const T&>(record); };
};

}  // namespace QModules::EventsManager
