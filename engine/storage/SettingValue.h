#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace engine::storage {

// The value of one stored setting; its alternative is the kind it was stored as.
using SettingValue = std::variant<int32_t, float, std::string>;
using SettingValues = std::map<std::string, SettingValue, std::less<>>;

}  // namespace engine::storage
