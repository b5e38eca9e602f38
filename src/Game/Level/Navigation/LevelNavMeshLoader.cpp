/*
 * Finds a level's baked navigation mesh and hands it to the navigation system, baking one in
 * memory when the file can't be used. Load checks the name, turns it into a path under the baked
 * root and calls LoadOrRebuild, which derives the mesh source and its hash from the level and
 * tries the file against that hash. A file that fails leads to a warning and a bake, so
 * LoadOrRebuild gives null only when the fresh bake does not load either.
 */
#include "Game/Level/Navigation/LevelNavMeshLoader.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "Game/Level/Navigation/LevelNavMeshSource.h"
#include "engine/assets/ContentDirectory.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshBaker.h"
#include "engine/navigation/NavigationSystem.h"

namespace GRVN::Game::Level::Navigation {
namespace {

// The name becomes part of a file path, so separators, dots and spaces are refused: "Arena_2"
// passes, "Maps/Arena" fails at the slash. The empty name needs its own test because all_of is
// true for an empty range.
bool IsPlainName(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

std::optional<std::vector<uint8_t>> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    // An empty file gives an empty vector, not nullopt, so it goes on to NavMesh::Load and is not
    // reported as missing.
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

std::filesystem::path LevelNavMeshLoader::DefaultBakedRoot() {
    // An installed game keeps its baked meshes beside its content.
    std::error_code error;
    const std::filesystem::path installed = engine::assets::ContentDirectory::Find().parent_path() / "navmeshes";
    // The error_code overload answers false on a failed lookup instead of throwing, so a missing
    // folder just falls through to the choice below.
    if (std::filesystem::is_directory(installed, error)) {
        return installed;
    }
#ifdef GRVN_NAVMESH_DIR
    return GRVN_NAVMESH_DIR;
#else
    // This folder may not exist; ReadFile then opens nothing and the mesh is rebuilt from the
    // level.
    return installed;
#endif
}

LevelNavMeshLoader::LevelNavMeshLoader(std::shared_ptr<engine::navigation::NavigationSystem> navigation,
                                       std::filesystem::path bakedRoot)
    : m_navigation(std::move(navigation)), m_bakedRoot(std::move(bakedRoot)) {}

std::shared_ptr<engine::navigation::NavMesh> LevelNavMeshLoader::Load(std::string_view levelName,
                                                                      const Data::LevelFile& level) const {
    if (!IsPlainName(levelName)) {
        engine::Log::Error(fmt::format("Navigation mesh: level name '{}' is not a plain name", levelName));
        return nullptr;
    }
    std::shared_ptr<engine::navigation::NavMesh> mesh =
        LoadOrRebuild(levelName, level, m_bakedRoot / (std::string(levelName) + ".navmesh"));
    // Without a navigation system the mesh is still returned to the caller, just not installed
    // anywhere.
    if (mesh && m_navigation) {
        m_navigation->SetNavMesh(mesh);
    }
    return mesh;
}

std::shared_ptr<engine::navigation::NavMesh> LevelNavMeshLoader::LoadOrRebuild(std::string_view levelName,
                                                                               const Data::LevelFile& level,
                                                                               const std::filesystem::path& bakedFile) {
    using engine::navigation::NavMesh;
    using engine::navigation::NavMeshLoadResult;
    using engine::navigation::NavMeshLoadStatus;
    const engine::navigation::NavMeshSource source = LevelNavMeshSource::FromLevel(level);
    // One hash serves both loads below: it ties the baked file to the level as it is now, and the
    // fresh bake, made from the same source, is held to it too.
    const uint64_t hash = source.Hash();
    std::string why;
    if (const std::optional<std::vector<uint8_t>> bytes = ReadFile(bakedFile)) {
        NavMeshLoadResult loaded = NavMesh::Load(*bytes, hash);
        if (loaded.status == NavMeshLoadStatus::Loaded) {
            return loaded.mesh;
        }
        why = fmt::format("{} is {}: {}", bakedFile.string(), engine::navigation::NavMeshLoadStatusName(loaded.status),
                          loaded.reason);
    } else {
        why = fmt::format("no baked file at {}", bakedFile.string());
    }
    engine::Log::Warning(
        fmt::format("Navigation mesh of level '{}': {}; rebuilding it from the level", levelName, why));
    const std::vector<uint8_t> rebuilt = engine::navigation::NavMeshBaker::Bake(source);
    NavMeshLoadResult loaded = NavMesh::Load(rebuilt, hash);
    if (loaded.status != NavMeshLoadStatus::Loaded) {
        engine::Log::Error(fmt::format("Navigation mesh of level '{}': the rebuilt mesh does not load ({})", levelName,
                                       loaded.reason));
        return nullptr;
    }
    return loaded.mesh;
}

}  // namespace GRVN::Game::Level::Navigation
