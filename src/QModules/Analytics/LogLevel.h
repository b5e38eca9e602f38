/*
 * Defines the log levels, numbered from 0 for the most detailed up to 6 for Suppress, with a table
 * of their names.
 */
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/EnumNames.h"

namespace QModules::Analytics {

// The attribution service's own log level.
enum class LogLevel : int32_t { Verbose = 0, Debug = 1, Info = 2, Warn = 3, Error = 4, Assert = 5, Suppress = 6 };

// Each level pairs with its exact enumerator name. A level added above needs an entry here too.
constexpr auto EnumEntries(LogLevel) {
    return std::array{engine::EnumEntry{LogLevel::Verbose, "Verbose"},  engine::EnumEntry{LogLevel::Debug, "Debug"},
                      engine::EnumEntry{LogLevel::Info, "Info"},        engine::EnumEntry{LogLevel::Warn, "Warn"},
                      engine::EnumEntry{LogLevel::Error, "Error"},      engine::EnumEntry{LogLevel::Assert, "Assert"},
                      engine::EnumEntry{LogLevel::Suppress, "Suppress"}};
}

}  // namespace QModules::Analytics
