/*
 * Defines a two-value environment enum and its name table, where a zero-initialised value means
 * Development.
 */
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/EnumNames.h"

namespace QModules::Analytics {

// The attribution service's environment.
enum class EnvironmentType : int32_t { Development = 0, Production = 1 };

// Keep these entries in step with the enumerators above.
constexpr auto EnumEntries(EnvironmentType) {
    return std::array{engine::EnumEntry{EnvironmentType::Development, "Development"},
                      engine::EnumEntry{EnvironmentType::Production, "Production"}};
}

}  // namespace QModules::Analytics
