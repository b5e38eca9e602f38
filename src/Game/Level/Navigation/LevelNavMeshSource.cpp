/*
 * Flattens a level's groups into the single box list the navigation baker takes, giving each box
 * the walkable flag of its group.
 */
#include "Game/Level/Navigation/LevelNavMeshSource.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace GRVN::Game::Level::Navigation {

bool LevelNavMeshSource::IsWalkableGroup(std::string_view groupName) {
    std::string lower(groupName);
    // std::tolower is undefined for negative values other than EOF, hence the unsigned char
    // parameter.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // This is a plain substring test, so "Broadway" counts as walkable: it holds "road".
    return lower.find("road") != std::string::npos || lower.find("ground") != std::string::npos;
}

engine::navigation::NavMeshSource LevelNavMeshSource::FromLevel(const Data::LevelFile& level) {
    engine::navigation::NavMeshSource source;
    for (const Data::LevelGroup& group : level.children) {
        const bool walkable = IsWalkableGroup(group.name);
        for (const Data::LevelBox& box : group.boxes) {
            source.boxes.push_back({box.position, box.size, box.yaw, walkable});
        }
    }
    return source;
}

}  // namespace GRVN::Game::Level::Navigation
