#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace QModules::Analytics {

// One value of an event's or a user's properties: none, a text, a 32-bit integer, a float of
// 32 or 64 bits, or a flag.
using PropertyValue = std::variant<std::monostate, std::string, int32_t, float, double, bool>;

}  // namespace QModules::Analytics
