/*
 * Reads the spawn-point lists of a level as a whole: Read stops at the first bad point, and
 * ParseSpawnPoints then logs the error and returns nothing from the field.
 */
#include "Services/Levels/Parsers/SpawnPointsParser.h"

#include <optional>
#include <string>
#include <vector>

#include "Services/Levels/Parsers/LevelJsonReader.h"
#include "Utils/Logger/GRVNLogger.h"
#include "engine/json/Record.h"

namespace GRVN::Services::Levels::Parsers {

namespace {

std::optional<Data::SpawnPointLists> Read(const engine::json::Value& value, std::string& error) {
    // The points stay raw JSON values here, so that ReadPoint can check each one and the error can
    // name its list and place.
    std::vector<std::vector<engine::json::Value>> rawLists;
    if (!engine::json::ReadValue(value, rawLists, &error)) {
        return std::nullopt;
    }
    Data::SpawnPointLists lists;
    lists.reserve(rawLists.size());
    for (std::size_t i = 0; i < rawLists.size(); ++i) {
        // An empty inner list is kept too, so the lists hold the same indexes as in the JSON.
        std::vector<glm::vec3>& points = lists.emplace_back();
        points.reserve(rawLists[i].size());
        for (std::size_t j = 0; j < rawLists[i].size(); ++j) {
            std::string pointError;
            const std::optional<glm::vec3> point = LevelJsonReader::ReadPoint(rawLists[i][j], pointError);
            if (!point) {
                // The inner index is added first: a point 2 of list 0 with two numbers gives
                // "[0][2]: expected at least three numbers, got 2".
                error = LevelJsonReader::AtIndex(i, LevelJsonReader::AtIndex(j, pointError));
                return std::nullopt;
            }
            points.push_back(*point);
        }
    }
    return lists;
}

}  // namespace

Data::SpawnPointLists SpawnPointsParser::ParseSpawnPoints(std::string_view json) {
    std::optional<engine::json::Value> value;
    std::string error;
    if (!LevelJsonReader::Parse(json, value, error)) {
        GRVNLogger::LogError(error);
        return {};
    }
    if (!value) {
        return {};
    }
    std::optional<Data::SpawnPointLists> lists = Read(*value, error);
    if (!lists) {
        GRVNLogger::LogError(error);
        return {};
    }
    // Moves the lists out of the optional; returning the dereferenced value alone would copy them.
    return std::move(*lists);
}

}  // namespace GRVN::Services::Levels::Parsers
