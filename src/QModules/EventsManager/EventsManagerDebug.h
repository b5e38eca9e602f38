#pragma once

#include <exception>
#include <string_view>

namespace QModules::EventsManager {

// The event bus's logger. Each operation reports only when its build switch is defined
// (EVENTS_MANAGER_WARNING, EVENTS_MANAGER_EXCEPTION); without it the operation is an empty
// inline function and its calls compile away.
class EventsManagerDebug {
public:
    static constexpr std::string_view PREFIX = "<color=#367FFE>[Events Manager] </color>";

#ifdef EVENTS_MANAGER_WARNING
    // A warning whose text is PREFIX followed by the message.
    static void LogWarning(std::string_view message);
#else
    static void LogWarning(std::string_view /*message*/) {}
#endif

#ifdef EVENTS_MANAGER_EXCEPTION
    // An exception-level line with the error's own text (what() for a std::exception), no prefix.
    static void LogException(const std::exception_ptr& exception);
#else
    static void LogException(const std::exception_ptr& /*exception*/) {}
#endif
};

}  // namespace QModules::EventsManager
