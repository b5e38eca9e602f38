/*
 * Reads the scene list from a JSON resource and answers lookups by scene name. The vector holds
 * the entries and the map holds only indices into it, so the map has to be rebuilt whenever the
 * list changes. Load and AddSceneInfo both do that before they return.
 */
#include "QModules/SceneLoader/SceneLoaderSettings.h"

#include <fmt/format.h>

#include <optional>
#include <utility>

#include "QModules/SceneLoader/SceneLoaderDebug.h"
#include "engine/assets/Resources.h"
#include "engine/json/Record.h"

namespace QModules::SceneLoader {

std::shared_ptr<SceneLoaderSettings> SceneLoaderSettings::Load(const engine::assets::Resources& resources) {
    const std::optional<std::string> text = resources.LoadText(SettingsResourcePath);
    if (!text) {
        return nullptr;
    }
    std::string error;
    std::optional<SceneLoaderSettings> settings = engine::json::FromText<SceneLoaderSettings>(*text, &error);
    if (!settings) {
        SceneLoaderDebug::LogError(
            fmt::format("SceneLoader Settings at {} cannot be read: {}", SettingsResourcePath, error));
        return nullptr;
    }
    auto loaded = std::make_shared<SceneLoaderSettings>(std::move(*settings));
    // Parsing fills only the list, the one member Fields names; without this call every lookup on
    // loaded settings would return null.
    loaded->UpdateSceneInfoDictionaries();
    return loaded;
}

void SceneLoaderSettings::UpdateSceneInfoDictionaries() {
    m_sceneInfoByName.clear();
    for (std::size_t i = 0; i < m_scenesLoadInfo.size(); ++i) {
        const std::string& name = m_scenesLoadInfo[i].sceneName;
        // emplace leaves an existing key alone: for the list A, B, A the map keeps A at 0 and B at
        // 1, and index 2 is only reported.
        if (!m_sceneInfoByName.emplace(name, i).second) {
            SceneLoaderDebug::LogError(
                fmt::format("Scene {} is listed more than once in the settings; its first entry is used", name));
        }
    }
}

const SceneLoadInfo* SceneLoaderSettings::GetSceneLoadInfo(const std::string& sceneName) const {
    const auto found = m_sceneInfoByName.find(sceneName);
    return found == m_sceneInfoByName.end() ? nullptr : &m_scenesLoadInfo[found->second];
}

void SceneLoaderSettings::AddSceneInfo(SceneLoadInfo info) {
    m_scenesLoadInfo.push_back(std::move(info));
    UpdateSceneInfoDictionaries();
}

}  // namespace QModules::SceneLoader
