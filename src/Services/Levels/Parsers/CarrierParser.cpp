/*
 * Reads carrier waves in two steps, from text to a JSON value and from there to nested lists, then
 * wraps each inner list in a CarrierWaveInfo.
 */
#include "Services/Levels/Parsers/CarrierParser.h"

#include <optional>
#include <string>

#include "Services/Levels/Parsers/LevelJsonReader.h"
#include "Utils/Logger/GRVNLogger.h"
#include "engine/json/Record.h"

namespace GRVN::Services::Levels::Parsers {

std::vector<Data::CarrierWaveInfo> CarrierParser::ParseWaves(std::string_view json) {
    std::optional<engine::json::Value> value;
    std::string error;
    std::vector<std::vector<Data::CarrierInfo>> waves;
    // The second read runs only when there is a value; an empty text or null skips it and leaves
    // no waves, without a log.
    if (!LevelJsonReader::Parse(json, value, error) || (value && !engine::json::ReadValue(*value, waves, &error))) {
        GRVNLogger::LogError("CarrierParser: ParseWaves: " + error);
        return {};
    }
    std::vector<Data::CarrierWaveInfo> result;
    result.reserve(waves.size());
    for (std::vector<Data::CarrierInfo>& carriers : waves) {
        result.push_back(Data::CarrierWaveInfo{std::move(carriers)});
    }
    return result;
}

}  // namespace GRVN::Services::Levels::Parsers
