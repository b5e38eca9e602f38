#pragma once

#include <cstddef>
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/Value.h"

namespace GRVN::Services::Levels::Parsers {

// What the level parsers share: reading the JSON text held in a string field of a levels or
// match row, and the point form (an array of at least three numbers x, y, z).
class LevelJsonReader {
public:
    // False with the reason in `error` when the text is not JSON. Otherwise true, with `value`
    // empty for an empty text and for JSON null, which every parser reads as an empty result.
    static bool Parse(std::string_view json, std::optional<engine::json::Value>& value, std::string& error);

    // A point from an array of at least three numbers; further numbers are ignored. Empty with
    // the reason in `error` otherwise.
    static std::optional<glm::vec3> ReadPoint(const engine::json::Value& value, std::string& error);

    // `error` as found at item `index` of an enclosing array: "[2]" + its own path, if any.
    static std::string AtIndex(std::size_t index, const std::string& error);
};

}  // namespace GRVN::Services::Levels::Parsers
