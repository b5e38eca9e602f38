#pragma once

#include <tsl/ordered_map.h>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "QModules/SceneLoader/SceneLoadInfo.h"
#include "engine/json/Field.h"

namespace engine::assets {
class Resources;
}

namespace QModules::SceneLoader {

// The scene loader's settings asset: the scenes it knows, as authored, and a map from scene
// name to entry rebuilt from that list.
class SceneLoaderSettings {
public:
    static constexpr std::string_view SettingsFolderName = "SceneLoader";
    static constexpr std::string_view SettingsResourcePath = "SceneLoader/Settings";
    static constexpr std::string_view SettingsFullPath = "Assets/Resources/SceneLoader/Settings";

    // The asset at SettingsResourcePath in the packaged resources, its map built; null when it
    // is missing, or when it cannot be read (which is logged).
    static std::shared_ptr<SceneLoaderSettings> Load(const engine::assets::Resources& resources);

    // Rebuilds the map in list order. A name listed twice is logged; its first entry is kept.
    void UpdateSceneInfoDictionaries();
    // The entry of the scene, or null. Valid until the next AddSceneInfo.
    const SceneLoadInfo* GetSceneLoadInfo(const std::string& sceneName) const;
    const std::vector<SceneLoadInfo>& scenesLoadInfo() const { return m_scenesLoadInfo; }
    void AddSceneInfo(SceneLoadInfo info);

    static constexpr auto Fields() {
        return std::tuple{engine::json::Field{"m_scenesLoadInfo", &SceneLoaderSettings::m_scenesLoadInfo}};
    }

private:
    std::vector<SceneLoadInfo> m_scenesLoadInfo;
    // Scene name to its index in m_scenesLoadInfo.
    tsl::ordered_map<std::string, std::size_t> m_sceneInfoByName;
};

}  // namespace QModules::SceneLoader
