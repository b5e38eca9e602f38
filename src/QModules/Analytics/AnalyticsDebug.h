#pragma once

#include <exception>
#include <string_view>

namespace QModules::Analytics {

// The analytics module's logger. Each operation reports only when its build switch is defined
// (ANALYTICS_LOG, ANALYTICS_WARNING, ANALYTICS_ERROR, ANALYTICS_EXCEPTION); without it the
// operation is an empty inline function and its calls compile away.
class AnalyticsDebug {
public:
    static constexpr std::string_view PREFIX = "<color=#00B6FF>[Analytics Module] </color>";

#ifdef ANALYTICS_LOG
    static void Log(std::string_view message);
#else
    static void Log(std::string_view /*message*/) {}
#endif

#ifdef ANALYTICS_WARNING
    static void LogWarning(std::string_view message);
#else
    static void LogWarning(std::string_view /*message*/) {}
#endif

#ifdef ANALYTICS_ERROR
    static void LogError(std::string_view message);
#else
    static void LogError(std::string_view /*message*/) {}
#endif

#ifdef ANALYTICS_EXCEPTION
    // An exception-level line with the error's own text (what() for a std::exception), no prefix.
    static void LogException(const std::exception_ptr& exception);
#else
    static void LogException(const std::exception_ptr& /*exception*/) {}
#endif
};

}  // namespace QModules::Analytics
