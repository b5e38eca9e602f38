#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "Game/Level/Data/LevelFile.h"
#include "engine/assets/Resources.h"

namespace GRVN::Game::Level {

// Reads level files by name from the levels folder ("Arena" is Arena.json there). A file that
// is missing, is not JSON or does not fit the level format is refused with an error that
// names the file and the place in it.
class LevelFileReader {
public:
    // The levels folder of the game's content directory (ContentDirectory::Find).
    static std::filesystem::path DefaultRoot();

    explicit LevelFileReader(std::filesystem::path root = DefaultRoot());

    std::optional<Data::LevelFile> Read(std::string_view levelName) const;
    // The same for text already in hand; `levelName` only names it in errors.
    static std::optional<Data::LevelFile> Parse(std::string_view text, std::string_view levelName);

private:
    engine::assets::Resources m_levels;
};

}  // namespace GRVN::Game::Level
