/*
 * Searches the generated build list for one exact scene name; a difference in letter case counts
 * as absent.
 */
#include "Project/StartUpScene.h"

#include <algorithm>

#include "Auto-generated/Scenes.h"

namespace GRVN::Project {

bool StartUpScene::IsInBuildList(std::string_view name) {
    return std::find(k::Scenes::BUILD_LIST.begin(), k::Scenes::BUILD_LIST.end(), name) != k::Scenes::BUILD_LIST.end();
}

}  // namespace GRVN::Project
