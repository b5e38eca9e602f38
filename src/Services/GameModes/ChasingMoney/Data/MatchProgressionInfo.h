#pragma once

#include <cstdint>
#include <vector>

#include "Services/GameModes/ChasingMoney/Data/PlayerLevelInfo.h"

namespace GRVN::Services::GameModes::ChasingMoney::Data {

// The money chase's in-match level table, shared by every money-chase match.
struct MatchProgressionInfo {
    // One entry per level; entry 0 is level 1.
    std::vector<Data::PlayerLevelInfo> PlayerLevelInfo;

    // base × multipliers[levelIndex]; base × 1 when the list has no element at that index.
    static float GetValue(float base, int32_t levelIndex, const std::vector<float>& multipliers);
    // The float form applied to the base, floored.
    static int32_t GetValue(int32_t base, int32_t levelIndex, const std::vector<float>& multipliers);

    bool operator==(const MatchProgressionInfo&) const = default;
};

}  // namespace GRVN::Services::GameModes::ChasingMoney::Data
