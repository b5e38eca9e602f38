/*
 * Reads both quota forms through one template, Read, whose target type decides the shape expected
 * of the JSON. Each form is taken whole or not at all.
 */
#include "Services/Levels/Parsers/WalkableAreasParser.h"

#include <optional>
#include <string>

#include "Services/Levels/Parsers/LevelJsonReader.h"
#include "Utils/Logger/GRVNLogger.h"
#include "engine/json/Record.h"

namespace GRVN::Services::Levels::Parsers {

namespace {

// Reads `json` into `out`; an empty text or JSON null leaves it as it is.
template <typename T>
bool Read(std::string_view json, T& out, std::string& error) {
    std::optional<engine::json::Value> value;
    if (!LevelJsonReader::Parse(json, value, error)) {
        return false;
    }
    // No value counts as success with `out` untouched, which here means the empty list the caller
    // passed in.
    return !value || engine::json::ReadValue(*value, out, &error);
}

}  // namespace

std::vector<Data::WalkableAreaInfo> WalkableAreasParser::ParseWalkableAreas(std::string_view json, bool& errors) {
    // Reset on each call, so a caller that shares one flag between calls must look at it after
    // each.
    errors = false;
    std::vector<Data::WalkableAreaInfo> areas;
    std::string error;
    if (!Read(json, areas, error)) {
        errors = true;
        GRVNLogger::LogError("Error parsing walkable areas JSON: " + error);
        // Returns a new list, so nothing a failed read may have put in `areas` gets out.
        return {};
    }
    return areas;
}

tsl::ordered_map<int32_t, std::vector<Data::WalkableAreaInfo>> WalkableAreasParser::ParseWalkableAreasByLevel(
    std::string_view json, bool& errors) {
    errors = false;
    std::vector<std::vector<Data::WalkableAreaInfo>> levels;
    std::string error;
    if (!Read(json, levels, error)) {
        errors = true;
        GRVNLogger::LogError("Error parsing walkable areas by level JSON: " + error);
        return {};
    }
    tsl::ordered_map<int32_t, std::vector<Data::WalkableAreaInfo>> byLevel;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // Keys count from 1 while the array counts from 0: two inner arrays land under keys 1 and
        // 2. An empty inner array still takes its key, so later ones do not shift.
        byLevel.emplace(static_cast<int32_t>(i + 1), std::move(levels[i]));
    }
    return byLevel;
}

}  // namespace GRVN::Services::Levels::Parsers
