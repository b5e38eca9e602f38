#pragma once

#include <array>
#include <cstdint>

#include "engine/core/EnumNames.h"

namespace GRVN::Game::Characters::BotPlayer {

// Where a bot player is in its life: playing, dead and waiting, coming back, or out for good.
enum class BotPlayerState : int32_t {
    Unknown = 0,
    Playing = 1,
    WaitingToRespawn = 2,
    Respawning = 3,
    Respawned = 4,
    Inactive = 5,
};

constexpr auto EnumEntries(BotPlayerState) {
    return std::array{engine::EnumEntry{BotPlayerState::Unknown, "Unknown"},
                      engine::EnumEntry{BotPlayerState::Playing, "Playing"},
                      engine::EnumEntry{BotPlayerState::WaitingToRespawn, "WaitingToRespawn"},
                      engine::EnumEntry{BotPlayerState::Respawning, "Respawning"},
                      engine::EnumEntry{BotPlayerState::Respawned, "Respawned"},
                      engine::EnumEntry{BotPlayerState::Inactive, "Inactive"}};
}

}  // namespace GRVN::Game::Characters::BotPlayer
