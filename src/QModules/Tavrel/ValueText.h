#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>
#include <type_traits>

#include "engine/core/EnumNames.h"

namespace Tavrel {

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

// The text a control shows for a value without a naming function: an enumeration's value name,
// a string as it is, an empty optional as an empty text, anything else through fmt's "{}"
// (an empty text for a type fmt cannot format).
template <typename T>
std::string ValueText(const T& value) {
    if constexpr (engine::NamedEnum<T>) {
        return std::string(engine::EnumToString(value));
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (IsOptional<T>::value) {
        return value ? ValueText(*value) : std::string();
    } else if constexpr (fmt::is_formattable<T>::value) {
        return fmt::format("{}", value);
    } else {
        // A type without a text form needs a naming function.
        return std::string();
    }
}

}  // namespace Tavrel
