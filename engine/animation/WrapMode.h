#pragma once

#include <array>
#include <cstdint>

#include "engine/core/EnumNames.h"

namespace engine::animation {

// What clip playback does at the clip's end (its start when playing backwards). Once: stops
// there and rewinds to time 0. Loop: carries on from the other end.
enum class WrapMode : int32_t { Once = 1, Loop = 2 };

constexpr auto EnumEntries(WrapMode) {
    return std::array{engine::EnumEntry{WrapMode::Once, "Once"}, engine::EnumEntry{WrapMode::Loop, "Loop"}};
}

}  // namespace engine::animation
