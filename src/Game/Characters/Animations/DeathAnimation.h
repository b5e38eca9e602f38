#pragma once

#include <array>
#include <cstdint>

#include "engine/core/EnumNames.h"

namespace GRVN::Game::Characters::Animations {

// How a character dies by a bullet; other deaths always go to ragdoll.
enum class DeathAnimation : int32_t {
    Ragdoll = 0,
    Animation = 1,
};

constexpr auto EnumEntries(DeathAnimation) {
    return std::array{engine::EnumEntry{DeathAnimation::Ragdoll, "Ragdoll"},
                      engine::EnumEntry{DeathAnimation::Animation, "Animation"}};
}

}  // namespace GRVN::Game::Characters::Animations
