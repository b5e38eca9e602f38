/*
 * Formats the analytics module's messages and passes them to the engine's log at a level matching
 * the call.
 */
#include "QModules/Analytics/AnalyticsDebug.h"

#include <string>

#include "engine/core/Log.h"

namespace QModules::Analytics {
namespace {

// With the info, warning and error switches all undefined nothing calls this, hence maybe_unused.
[[maybe_unused]] void Write(engine::LogLevel level, std::string_view message) {
    std::string text(AnalyticsDebug::PREFIX);
    text += message;
    engine::Log::Write(level, text);
}

}  // namespace

#ifdef ANALYTICS_LOG
void AnalyticsDebug::Log(std::string_view message) {
    Write(engine::LogLevel::Info, message);
}
#endif

#ifdef ANALYTICS_WARNING
void AnalyticsDebug::LogWarning(std::string_view message) {
    Write(engine::LogLevel::Warning, message);
}
#endif

#ifdef ANALYTICS_ERROR
void AnalyticsDebug::LogError(std::string_view message) {
    Write(engine::LogLevel::Error, message);
}
#endif

#ifdef ANALYTICS_EXCEPTION
void AnalyticsDebug::LogException(const std::exception_ptr& exception) {
    // Rethrowing a null exception_ptr is undefined behaviour, so null ends here.
    if (exception == nullptr) {
        return;
    }
    try {
        // An exception_ptr shows its content only when rethrown and caught again.
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        engine::Log::Exception(error.what());
    } catch (...) {
        engine::Log::Exception("Unknown exception");
    }
}
#endif

}  // namespace QModules::Analytics
