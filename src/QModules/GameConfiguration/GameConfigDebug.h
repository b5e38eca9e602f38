#pragma once

#include <string_view>

namespace QModules::GameConfiguration {

// The configuration module's logger. Each operation reports only when its build switch is
// defined (GameConfiguration_LOG, GameConfiguration_ERROR); without it the operation is an empty
// inline function and its calls compile away.
class GameConfigDebug {
public:
    static constexpr std::string_view PREFIX = "<color=#D9E042>[Game Configuration] </color>";

#ifdef GameConfiguration_LOG
    // An information line whose text is PREFIX followed by the message.
    static void Log(std::string_view message);
#else
    static void Log(std::string_view /*message*/) {}
#endif

#ifdef GameConfiguration_ERROR
    // An error line whose text is PREFIX followed by the message.
    static void LogError(std::string_view message);
#else
    static void LogError(std::string_view /*message*/) {}
#endif
};

}  // namespace QModules::GameConfiguration
