/*
 * Defines the milestones as an enum with explicit, non-consecutive values and a table pairing each
 * with its name.
 */
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/EnumNames.h"

namespace QModules::Analytics {

// Once-per-install progression milestones; only their names travel.
enum class EProgressionEvent : int32_t {
    D3PROGRESSION_TOP_5 = 3005,
    D3PROGRESSION_TOP_20 = 3020,
    D3PROGRESSION_TOP_50 = 3050,
};

// The unnamed parameter only selects the overload by enum type. A new enumerator needs its own
// entry here to have a name.
constexpr auto EnumEntries(EProgressionEvent) {
    return std::array{engine::EnumEntry{EProgressionEvent::D3PROGRESSION_TOP_5, "D3PROGRESSION_TOP_5"},
                      engine::EnumEntry{EProgressionEvent::D3PROGRESSION_TOP_20, "D3PROGRESSION_TOP_20"},
                      engine::EnumEntry{EProgressionEvent::D3PROGRESSION_TOP_50, "D3PROGRESSION_TOP_50"}};
}

}  // namespace QModules::Analytics
