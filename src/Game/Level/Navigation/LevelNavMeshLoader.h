#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "Game/Level/Data/LevelFile.h"

namespace engine::navigation {
class NavMesh;
class NavigationSystem;
}  // namespace engine::navigation

namespace GRVN::Game::Level::Navigation {

// Gives the navigation system the mesh of a level being loaded: the one the build baked for it
// ("<level>.navmesh" in the baked folder), or, when that file is missing, stale (baked from
// another version of the level) or bad, one rebuilt from the level there and then, with a
// warning that says why. The rebuilt mesh is not written back: the build's tool owns the baked
// folder.
class LevelNavMeshLoader {
public:
    // "navmeshes" beside the content folder of an installed game, else the folder the build
    // bakes the levels' meshes into.
    static std::filesystem::path DefaultBakedRoot();

    explicit LevelNavMeshLoader(std::shared_ptr<engine::navigation::NavigationSystem> navigation,
                                std::filesystem::path bakedRoot = DefaultBakedRoot());

    // `levelName` names the level's file ("Arena"); only letters, digits, "_" and "-" are taken.
    // Null, with an error, when the level's name is refused or no mesh can be made; the system
    // then keeps the mesh it had.
    std::shared_ptr<engine::navigation::NavMesh> Load(std::string_view levelName, const Data::LevelFile& level) const;

    // The mesh of a level from its baked file, rebuilt as above; it sets nothing.
    static std::shared_ptr<engine::navigation::NavMesh> LoadOrRebuild(std::string_view levelName,
                                                                      const Data::LevelFile& level,
                                                                      const std::filesystem::path& bakedFile);

private:
    std::shared_ptr<engine::navigation::NavigationSystem> m_navigation;
    std::filesystem::path m_bakedRoot;
};

}  // namespace GRVN::Game::Level::Navigation
