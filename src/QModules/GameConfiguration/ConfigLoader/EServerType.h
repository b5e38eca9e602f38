/*
 * Defines the two server types and the table pairing each with its text; a value added to the enum
 * needs its own entry there.
 */
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/EnumNames.h"

namespace QModules::GameConfiguration::ConfigLoader {

enum class EServerType : int32_t { DEVELOPMENT = 0, PRODUCTION = 1 };

constexpr auto EnumEntries(EServerType) {
    return std::array{engine::EnumEntry{EServerType::DEVELOPMENT, "DEVELOPMENT"},
                      engine::EnumEntry{EServerType::PRODUCTION, "PRODUCTION"}};
}

}  // namespace QModules::GameConfiguration::ConfigLoader
