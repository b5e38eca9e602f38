// Bakes the navigation mesh of one level file: NavMeshBaker <levels folder> <level name> <output>.
// The build runs it on every level of content/levels; the game loads what it writes.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "Game/Level/LevelFileReader.h"
#include "Game/Level/Navigation/LevelNavMeshSource.h"
#include "engine/navigation/NavMeshBaker.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: NavMeshBaker <levels folder> <level name> <output file>\n");
        return 2;
    }
    const std::string levelName = argv[2];
    const std::filesystem::path output = argv[3];
    const std::optional<GRVN::Game::Level::Data::LevelFile> level =
        GRVN::Game::Level::LevelFileReader(argv[1]).Read(levelName);
    if (!level) {
        std::fprintf(stderr, "NavMeshBaker: level '%s' cannot be read\n", levelName.c_str());
        return 1;
    }
    const std::vector<uint8_t> baked =
        engine::navigation::NavMeshBaker::Bake(GRVN::Game::Level::Navigation::LevelNavMeshSource::FromLevel(*level));
    if (baked.empty()) {
        std::fprintf(stderr, "NavMeshBaker: level '%s' cannot be baked\n", levelName.c_str());
        return 1;
    }
    std::error_code error;
    std::filesystem::create_directories(output.parent_path(), error);
    // Written beside the target and renamed over it, so a reader never sees half a file.
    const std::filesystem::path partial = output.string() + ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(baked.data()), static_cast<std::streamsize>(baked.size()));
        if (!out) {
            std::fprintf(stderr, "NavMeshBaker: cannot write %s\n", partial.c_str());
            return 1;
        }
    }
    std::filesystem::rename(partial, output, error);
    if (error) {
        std::fprintf(stderr, "NavMeshBaker: cannot write %s: %s\n", output.c_str(), error.message().c_str());
        return 1;
    }
    std::printf("NavMeshBaker: %s -> %s (%zu bytes)\n", levelName.c_str(), output.c_str(), baked.size());
    return 0;
}
