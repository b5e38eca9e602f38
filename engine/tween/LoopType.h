#pragma once

#include <array>
#include <cstdint>

#include "engine/core/EnumNames.h"

namespace engine::tween {

// How a looping tween starts its next cycle: from its start value again (Restart), or by
// running back from the end value to the start value, the ease mirrored in time (Yoyo).
enum class LoopType : int32_t { Restart = 0, Yoyo = 1 };

constexpr auto EnumEntries(LoopType) {
    return std::array{engine::EnumEntry{LoopType::Restart, "Restart"}, engine::EnumEntry{LoopType::Yoyo, "Yoyo"}};
}

}  // namespace engine::tween
