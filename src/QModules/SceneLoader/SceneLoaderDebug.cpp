/*
 * Puts the loader's prefix before each message and hands the text to the engine log; each
 * definition exists only under the switch that declares it.
 */
#include "QModules/SceneLoader/SceneLoaderDebug.h"

#include <string>

#include "engine/core/Log.h"

namespace QModules::SceneLoader {

#ifdef SCENE_LOADER_LOG
void SceneLoaderDebug::Log(std::string_view message) {
    std::string text(PREFIX);
    text += message;
    engine::Log::Info(text);
}
#endif

#ifdef SCENE_LOADER_ERROR
void SceneLoaderDebug::LogError(std::string_view message) {
    std::string text(PREFIX);
    text += message;
    engine::Log::Error(text);
}
#endif

}  // namespace QModules::SceneLoader
