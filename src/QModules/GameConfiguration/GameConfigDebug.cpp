/*
 * Builds the prefixed lines for the engine's log. Each body is compiled only under the switch that
 * makes the header declare it, as it would otherwise clash with the empty inline one.
 */
#include "QModules/GameConfiguration/GameConfigDebug.h"

#include <string>

#include "engine/core/Log.h"

namespace QModules::GameConfiguration {

#ifdef GameConfiguration_LOG
void GameConfigDebug::Log(std::string_view message) {
    std::string text(PREFIX);
    text += message;
    engine::Log::Info(text);
}
#endif

#ifdef GameConfiguration_ERROR
void GameConfigDebug::LogError(std::string_view message) {
    std::string text(PREFIX);
    text += message;
    engine::Log::Error(text);
}
#endif

}  // namespace QModules::GameConfiguration
