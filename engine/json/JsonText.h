#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/Value.h"

namespace engine::json {

// Documents nested deeper than this are refused, so that reading, writing and destroying a
// value from outside data never recurses without bound.
inline constexpr size_t MAX_DEPTH = 256;

enum class WriteStyle : int32_t { Compact = 0, Pretty = 1 };

// Parses one JSON document (strict: no comments, no trailing commas, UTF-8 only). When a name
// occurs twice in an object the last value wins, at the first one's place. On failure returns
// empty and, when `error` is given, stores a message with the line and column.
std::optional<Value> Parse(std::string_view text, std::string* error = nullptr);

// Compact writes no whitespace; Pretty indents by two spaces. Integers are written exactly,
// doubles in their shortest round-trip form, NaN and infinities as null, and invalid UTF-8 in
// strings as U+FFFD.
std::string Write(const Value& value, WriteStyle style = WriteStyle::Compact);

}  // namespace engine::json
