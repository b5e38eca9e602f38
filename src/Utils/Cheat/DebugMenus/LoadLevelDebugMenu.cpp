/*
 * Collects the scenes that count as levels, then offers them in a dropdown with a load button. The
 * scan in Initialize fills m_levels and may preselect the active scene; the dropdown then writes
 * m_selectedLevel, and the button reads it at click time. The list is filled before the dropdown
 * is built on it.
 */
#include "Utils/Cheat/DebugMenus/LoadLevelDebugMenu.h"

#include <algorithm>

#include "Auto-generated/Scenes.h"
#include "QModules/SceneLoader/SceneLoader.h"
#include "QModules/Tavrel/DebugMenuTypes.h"
#include "QModules/Tavrel/IContainer.h"
#include "Services/Configs/Config.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/di/Container.h"

namespace GRVN::Utils::Cheat::DebugMenus {

TAVREL_DEBUG_MENU(LoadLevelDebugMenu)

void LoadLevelDebugMenu::Initialize() {
    auto application = DiContainer()->TryResolve<engine::Application>();
    auto config = DiContainer()->TryResolve<Services::Configs::Config>();
    if (application) {
        engine::SceneManager& scenes = application->Scenes();
        const engine::Scene* active = scenes.ActiveScene();
        for (int32_t index = 0; index < scenes.SceneCountInBuildSettings(); ++index) {
            const std::string& name = scenes.SceneNameAt(index);
            // The map scene counts as a level by its name alone, so it is listed even when no
            // configuration is found.
            bool level = name == k::Scenes::MAP;
            if (config) {
                const auto& rows = config->Levels();
                level = level || std::any_of(rows.begin(), rows.end(),
                                             [&name](const auto& row) { return row.second.scene == name; });
            }
            if (!level) {
                continue;
            }
            // Entries are appended and the list is not cleared first, so Initialize counts on
            // running once per page. Both fields get the scene name, which serves as shown text
            // and as load key.
            m_levels->push_back({name, name});
            if (active && active->Name() == name) {
                // Copied, not pointed to, because a later push_back can move the vector's
                // elements.
                m_selectedLevel = m_levels->back();
            }
        }
    }
    ::Tavrel::IContainer& container = *Container();
    container.Label("Levels");
    container.Dropdown<LevelInfo>(m_selectedLevel, m_levels)
        .CustomNaming([](const LevelInfo& level) { return level.id; })
        .OnValueChanged([this](const LevelInfo& level) { m_selectedLevel = level; });
    container.Button("Load level").Interactable([this] { return !m_selectedLevel.assetName.empty(); }).OnClick([this] {
        // The click checks again for itself, so an empty name does not reach the loader even if
        // the button's state is out of date.
        if (!m_selectedLevel.assetName.empty()) {
            QModules::SceneLoader::SceneLoader::LoadScene(m_selectedLevel.assetName);
        }
    });
}

}  // namespace GRVN::Utils::Cheat::DebugMenus
