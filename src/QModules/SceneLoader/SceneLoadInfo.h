#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "QModules/SceneLoader/ScenePathAttribute.h"
#include "engine/json/Field.h"

namespace QModules::SceneLoader {

// One scene of the loader's settings: its group, its flags and the scenes it depends on.
struct SceneLoadInfo {
    // The three scene-name fields are picked from the enabled scenes of the build and stored as
    // bare names.
    static constexpr ScenePathAttribute SCENE_PATH{.FullProjectPath = false};

    std::string sceneName;
    // Groups compare as exact texts.
    std::string groupId;
    // The scene becomes the engine's active scene when it is handled as loaded.
    bool setActiveAfterLoading = true;
    // An unload of all scenes leaves the scene loaded; only an unload of it, or of its group,
    // closes it.
    bool isPersistent = false;
    // Loaded, in order, before this scene; they stay when it is unloaded.
    std::vector<std::string> loadBeforeCurrent;
    // Loaded, in order, after this scene, and unloaded after it when it is unloaded on its own.
    std::vector<std::string> loadAfterCurrent;

    bool operator==(const SceneLoadInfo&) const = default;

    static constexpr auto Fields() {
        using engine::json::Field;
        return std::tuple{Field{"sceneName", &SceneLoadInfo::sceneName},
                          Field{"groupId", &SceneLoadInfo::groupId},
                          Field{"setActiveAfterLoading", &SceneLoadInfo::setActiveAfterLoading},
                          Field{"isPersistent", &SceneLoadInfo::isPersistent},
                          Field{"loadBeforeCurrent", &SceneLoadInfo::loadBeforeCurrent},
                          Field{"loadAfterCurrent", &SceneLoadInfo::loadAfterCurrent}};
    }
};

}  // namespace QModules::SceneLoader
