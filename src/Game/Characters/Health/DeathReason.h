#pragma once

#include <array>
#include <cstdint>

#include "engine/core/EnumNames.h"

namespace GRVN::Game::Characters::Health {

// What killed a character; it decides whether a bullet death may play its death animation.
enum class DeathReason : int32_t {
    // A projectile's direct hit, and the default.
    Bullet = 0,
    // Explosions and vehicles.
    RagDoll = 1,
    // The level's dead zone.
    OutOfBounds = 2,
};

constexpr auto EnumEntries(DeathReason) {
    return std::array{engine::EnumEntry{DeathReason::Bullet, "Bullet"},
                      engine::EnumEntry{DeathReason::RagDoll, "RagDoll"},
                      engine::EnumEntry{DeathReason::OutOfBounds, "OutOfBounds"}};
}

}  // namespace GRVN::Game::Characters::Health
