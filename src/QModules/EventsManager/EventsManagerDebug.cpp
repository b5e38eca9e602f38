/*
 * Writes the bus's warnings and exceptions to the engine log, each function being compiled only
 * under its own switch.
 */
#include "QModules/EventsManager/EventsManagerDebug.h"

#include <string>

#include "engine/core/Log.h"

namespace QModules::EventsManager {

#ifdef EVENTS_MANAGER_WARNING
void EventsManagerDebug::LogWarning(std::string_view message) {
    std::string text(PREFIX);
    text += message;
    engine::Log::Warning(text);
}
#endif

#ifdef EVENTS_MANAGER_EXCEPTION
void EventsManagerDebug::LogException(const std::exception_ptr& exception) {
    // Rethrowing a null exception_ptr is undefined, so it is dropped here. Rethrowing is how the
    // stored error's type is recovered.
    if (exception == nullptr) {
        return;
    }
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        engine::Log::Exception(error.what());
    } catch (...) {
        engine::Log::Exception("Unknown exception");
    }
}
#endif

}  // namespace QModules::EventsManager
