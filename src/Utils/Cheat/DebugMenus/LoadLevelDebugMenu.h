#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Utils/Cheat/DebugMenus/GRVNDebugMenu.h"

namespace GRVN::Utils::Cheat::DebugMenus {

// "Levels": a dropdown of the level scenes and "Load level", which opens the chosen one through
// the game's scene loader, replacing the open scenes. The level scenes are the build list's
// scenes, in build order, that a level row of the configuration names, and the district's "Map".
// When the active scene is one of them it starts selected; otherwise the dropdown selects the
// first level when the page is first shown. "Load level" takes no clicks while none is selected.
class LoadLevelDebugMenu final : public GRVNDebugMenu {
public:
    struct LevelInfo {
        std::string id;
        std::string assetName;

        bool operator==(const LevelInfo&) const = default;
    };

    std::string Name() const override { return "Levels"; }
    void Initialize() override;

    const std::vector<LevelInfo>& Levels() const { return *m_levels; }
    const LevelInfo& SelectedLevel() const { return m_selectedLevel; }

private:
    std::shared_ptr<std::vector<LevelInfo>> m_levels = std::make_shared<std::vector<LevelInfo>>();
    LevelInfo m_selectedLevel;
};

}  // namespace GRVN::Utils::Cheat::DebugMenus
