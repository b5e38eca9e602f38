#pragma once

#include <string_view>

#include "Game/Level/Data/LevelFile.h"
#include "engine/navigation/NavMeshSource.h"

namespace GRVN::Game::Level::Navigation {

// What a level's navigation mesh is baked from: every box of the level, walkable when its group
// is ground to walk on (a group whose name holds "Road" or "Ground", in any case), an obstacle
// otherwise (buildings, props, vehicles, limits). Groups without boxes (paths, lighting) add
// nothing. The game's agents are baked for with the engine's default settings.
class LevelNavMeshSource {
public:
    static engine::navigation::NavMeshSource FromLevel(const Data::LevelFile& level);
    static bool IsWalkableGroup(std::string_view groupName);
};

}  // namespace GRVN::Game::Level::Navigation
