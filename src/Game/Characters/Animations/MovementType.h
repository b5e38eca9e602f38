#pragma once

#include <array>
#include <cstdint>

#include "engine/core/EnumNames.h"

namespace GRVN::Game::Characters::Animations {

// The locomotion variant the body blends to; the local player's cover detection sets it.
enum class MovementType : int32_t {
    Base = 0,
    PeekOutLeft = 1,
    PeekOutRight = 2,
    Crouch = 3,
};

constexpr auto EnumEntries(MovementType) {
    return std::array{engine::EnumEntry{MovementType::Base, "Base"},
                      engine::EnumEntry{MovementType::PeekOutLeft, "PeekOutLeft"},
                      engine::EnumEntry{MovementType::PeekOutRight, "PeekOutRight"},
                      engine::EnumEntry{MovementType::Crouch, "Crouch"}};
}

}  // namespace GRVN::Game::Characters::Animations
