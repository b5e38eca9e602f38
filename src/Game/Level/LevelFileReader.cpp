#include "Game/Level/LevelFileReader.h"

#include <fmt/format.h>

#include <string>
#include <utility>

#include "Utils/Logger/GRVNLogger.h"
#include "engine/assets/ContentDirectory.h"
#include "engine/json/Record.h"

namespace GRVN::Game::Level {

namespace {

constexpr float MIN_BOX_LENGTH = 1e-3f;

void Refuse(std::string_view levelName, std::string_view reason) {
    GRVNLogger::LogError(fmt::format("[LevelFileReader] Level '{}' was refused: {}", levelName, reason));
}

// What the JSON reader cannot say: boxes that enclose nothing and layers out of range.
std::optional<std::string> CheckShapes(const Data::LevelFile& level) {
    for (std::size_t g = 0; g < level.children.size(); ++g) {
        const Data::LevelGroup& group = level.children[g];
        if (group.layer < 0 || group.layer > 31) {
            return fmt::format("children[{}].layer: {} is not a layer from 0 to 31", g, group.layer);
        }
        for (std::size_t b = 0; b < group.boxes.size(); ++b) {
            const glm::vec3& size = group.boxes[b].size;
            if (!(size.x >= MIN_BOX_LENGTH && size.y >= MIN_BOX_LENGTH && size.z >= MIN_BOX_LENGTH)) {
                return fmt::format("children[{}].boxes[{}].size: every length must be positive", g, b);
            }
        }
    }
    return std::nullopt;
}

}  // namespace

std::filesystem::path LevelFileReader::DefaultRoot() {
    return engine::assets::ContentDirectory::Find() / "levels";
}

LevelFileReader::LevelFileReader(std::filesystem::path root) : m_levels(std::move(root)) {}

std::optional<Data::LevelFile> LevelFileReader::Read(std::string_view levelName) const {
    const std::optional<std::string> text = m_levels.LoadText(levelName);
    if (!text) {
        Refuse(levelName, fmt::format("no level file in {}", m_levels.Root().string()));
        return std::nullopt;
    }
    return Parse(*text, levelName);
}

std::optional<Data::LevelFile> LevelFileReader::Parse(std::string_view text, std::string_view levelName) {
    std::string error;
    std::optional<Data::LevelFile> level = engine::json::FromText<Data::LevelFile>(text, &error);
    if (!level) {
        Refuse(levelName, error);
        return std::nullopt;
    }
    if (const std::optional<std::string> shapeError = CheckShapes(*level)) {
        Refuse(levelName, *shapeError);
        return std::nullopt;
    }
    return level;
}

}  // namespace GRVN::Game::Level
