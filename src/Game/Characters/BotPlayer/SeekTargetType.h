#pragma once

#include <cstdint>

namespace GRVN::Game::Characters::BotPlayer {

// What a bot's seeker is after.
enum class SeekTargetType : int32_t {
    None = 0,
    // A character with health.
    ShootableTarget = 1,
    // Money lying around; money-chase bots only.
    Money = 2,
    UrgentMedkit = 3,
    Medkit = 4,
};

}  // namespace GRVN::Game::Characters::BotPlayer
