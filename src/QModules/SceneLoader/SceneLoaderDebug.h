#pragma once

#include <string_view>

namespace QModules::SceneLoader {

// The scene loader's logger. Each operation reports only when its build switch is defined
// (SCENE_LOADER_LOG, SCENE_LOADER_ERROR); without it the operation is an empty inline function
// and its calls compile away.
class SceneLoaderDebug {
public:
    static constexpr std::string_view PREFIX = "<color=#C782F8>[Scenes Loader] </color>";

#ifdef SCENE_LOADER_LOG
    // An info line whose text is PREFIX followed by the message.
    static void Log(std::string_view message);
#else
    static void Log(std::string_view /*message*/) {}
#endif

#ifdef SCENE_LOADER_ERROR
    // An error line whose text is PREFIX followed by the message.
    static void LogError(std::string_view message);
#else
    static void LogError(std::string_view /*message*/) {}
#endif
};

}  // namespace QModules::SceneLoader
