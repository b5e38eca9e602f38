/*
 * Gives the level parsers one way to open a text field, read a point and name the place of an
 * error. Errors are handed back as text, not logged, so that each caller can add its own index or
 * prefix.
 */
#include "Services/Levels/Parsers/LevelJsonReader.h"

#include <vector>

#include "engine/json/JsonText.h"
#include "engine/json/Record.h"

namespace GRVN::Services::Levels::Parsers {

namespace {
constexpr std::size_t POINT_COMPONENTS = 3;
}

bool LevelJsonReader::Parse(std::string_view json, std::optional<engine::json::Value>& value, std::string& error) {
    // Cleared first, so a failure or an empty text never leaves the caller with an earlier value.
    value.reset();
    if (json.empty()) {
        return true;
    }
    std::optional<engine::json::Value> parsed = engine::json::Parse(json, &error);
    if (!parsed) {
        return false;
    }
    if (!parsed->IsNull()) {
        value = std::move(parsed);
    }
    return true;
}

std::optional<glm::vec3> LevelJsonReader::ReadPoint(const engine::json::Value& value, std::string& error) {
    std::vector<float> numbers;
    if (!engine::json::ReadValue(value, numbers, &error)) {
        return std::nullopt;
    }
    if (numbers.size() < POINT_COMPONENTS) {
        error = "expected at least three numbers, got " + std::to_string(numbers.size());
        return std::nullopt;
    }
    return glm::vec3(numbers[0], numbers[1], numbers[2]);
}

std::string LevelJsonReader::AtIndex(std::size_t index, const std::string& error) {
    std::string text = "[" + std::to_string(index) + "]";
    // An error that already starts with an index is joined without a colon: "[1]: x" at index 2
    // becomes "[2][1]: x", while plain "x" becomes "[2]: x".
    if (error.empty() || error.front() != '[') {
        text += ": ";
    }
    return text + error;
}

}  // namespace GRVN::Services::Levels::Parsers
