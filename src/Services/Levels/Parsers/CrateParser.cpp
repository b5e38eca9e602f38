/*
 * Reads weapon crates and medkits entry by entry instead of converting the whole array at once,
 * which is what lets the entries before a bad one survive. Each operation parses the text, checks
 * that it is an array and then reads items in order until one fails. The failing item's index is
 * put before the message, so the log tells where in the field the fault is.
 */
#include "Services/Levels/Parsers/CrateParser.h"

#include <optional>
#include <string>

#include "Services/Levels/Parsers/LevelJsonReader.h"
#include "Utils/Logger/GRVNLogger.h"
#include "engine/json/JsonText.h"

namespace GRVN::Services::Levels::Parsers {

namespace {

constexpr std::string_view WEAPONS_ERROR = "Error parsing weapon crates JSON: ";
constexpr std::string_view MEDKITS_ERROR = "Error parsing medkits JSON: ";

void LogFailure(std::string_view prefix, const std::string& error) {
    GRVNLogger::LogError(std::string(prefix) + error);
}

std::optional<Data::WeaponCrateInfo> ReadWeaponCrate(const engine::json::Value& pair, std::string& error) {
    // Items after the second are ignored; fewer than two would make the reads below go past the
    // end.
    if (!pair.IsArray() || pair.Size() < 2) {
        error = pair.IsArray() ? "expected a weapon id and a position, got " + std::to_string(pair.Size()) + " items"
                               : std::string("expected an array, got ") + engine::json::ValueTypeName(pair.Type());
        return std::nullopt;
    }
    const engine::json::Value& id = pair.Items()[0];
    if (id.IsNull()) {
        error = "[0]: expected a weapon id, got null";
        return std::nullopt;
    }
    std::string pointError;
    const std::optional<glm::vec3> position = LevelJsonReader::ReadPoint(pair.Items()[1], pointError);
    if (!position) {
        // The position is item 1 of the pair. If crate 2 has a position of two numbers, the log
        // ends in "[2][1]: expected at least three numbers, got 2", the outer index being added by
        // ParseWeapons.
        error = LevelJsonReader::AtIndex(1, pointError);
        return std::nullopt;
    }
    const std::string* text = id.AsString();
    // A string id is taken as it is, since writing it as JSON would put quotes around it. A number
    // 7 becomes the text "7".
    return Data::WeaponCrateInfo{text != nullptr ? *text : engine::json::Write(id), *position};
}

}  // namespace

std::vector<Data::WeaponCrateInfo> CrateParser::ParseWeapons(std::string_view json) {
    std::vector<Data::WeaponCrateInfo> crates;
    std::optional<engine::json::Value> value;
    std::string error;
    if (!LevelJsonReader::Parse(json, value, error)) {
        LogFailure(WEAPONS_ERROR, error);
        return crates;
    }
    if (!value) {
        return crates;
    }
    if (!value->IsArray()) {
        LogFailure(WEAPONS_ERROR, std::string("expected an array, got ") + engine::json::ValueTypeName(value->Type()));
        return crates;
    }
    for (std::size_t i = 0; i < value->Size(); ++i) {
        std::optional<Data::WeaponCrateInfo> crate = ReadWeaponCrate(value->Items()[i], error);
        if (!crate) {
            LogFailure(WEAPONS_ERROR, LevelJsonReader::AtIndex(i, error));
            // Stops at the first bad entry instead of skipping it: with entry 1 of three bad, the
            // result holds entry 0 alone.
            break;
        }
        crates.push_back(std::move(*crate));
    }
    return crates;
}

std::vector<glm::vec3> CrateParser::ParseMedkits(std::string_view json) {
    std::vector<glm::vec3> positions;
    std::optional<engine::json::Value> value;
    std::string error;
    if (!LevelJsonReader::Parse(json, value, error)) {
        LogFailure(MEDKITS_ERROR, error);
        return positions;
    }
    // An absent value is not a failure, so nothing is logged.
    if (!value) {
        return positions;
    }
    if (!value->IsArray()) {
        LogFailure(MEDKITS_ERROR, std::string("expected an array, got ") + engine::json::ValueTypeName(value->Type()));
        return positions;
    }
    for (std::size_t i = 0; i < value->Size(); ++i) {
        const std::optional<glm::vec3> position = LevelJsonReader::ReadPoint(value->Items()[i], error);
        if (!position) {
            LogFailure(MEDKITS_ERROR, LevelJsonReader::AtIndex(i, error));
            // As with weapons, later medkits are not read even if they are well formed.
            break;
        }
        positions.push_back(*position);
    }
    return positions;
}

}  // namespace GRVN::Services::Levels::Parsers
