#pragma once

#include <cstdint>
#include <optional>

#include "Game/Characters/Data/ShooterInformation.h"

namespace GRVN::Services::Analytics::Data {

// The counters of the current match, from one press of play to the next.
struct AnalyticsMatchData {
    // The real time since application start when the match's loading started.
    float startLoadingTime = 0.0f;
    int32_t dodgeUsed = 0;
    int32_t hpKitUsed = 0;
    int32_t carHits = 0;
    int32_t weaponSwitched = 0;
    // The local player's level from the last level-up.
    int32_t level = 1;
    // The killer of the last death; none while the player has not died.
    std::optional<Game::Characters::Data::ShooterInformation> shooterInformation;
};

}  // namespace GRVN::Services::Analytics::Data
