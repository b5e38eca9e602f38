#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>
#include <type_traits>

#include "engine/core/EnumNames.h"

namespace Tavrel {

// The text a control shows for a value without a naming function: an enumeration's value name,
// a string as it is, an empty optional as an empty text, anything else through fmt's "{}".
template <typename T>
std::string ValueText(const T& value) {
    if constexpr (engine::NamedEnum<T>) {
        return std::string(engine::EnumToString(value));
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
        return value.value_or(std::string());
    } else {
        return fmt::format("{}", value);
    }
}

}  // namespace Tavrel
