/*
 * Converts a property value to text by visiting whichever alternative the variant holds, with no
 * text for an empty one.
 */
#include "QModules/Analytics/PropertyValueText.h"

#include <fmt/format.h>

#include <type_traits>
#include <variant>

namespace QModules::Analytics {

std::optional<std::string> PropertyValueText::ToText(const PropertyValue& value) {
    return std::visit(
        [](const auto& held) -> std::optional<std::string> {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<Held, std::monostate>) {
                return std::nullopt;
            } else if constexpr (std::is_same_v<Held, std::string>) {
                return held;
            } else if constexpr (std::is_same_v<Held, bool>) {
                // Handled before the general branch, since fmt would write "true" in lower case.
                return std::string(held ? "True" : "False");
            } else {
                return fmt::format("{}", held);
            }
        },
        value);
}

// Only a missing value is replaced by `none`; an empty string held in the value stays empty.
std::string PropertyValueText::ToText(const PropertyValue& value, const std::string& none) {
    return ToText(value).value_or(none);
}

}  // namespace QModules::Analytics
