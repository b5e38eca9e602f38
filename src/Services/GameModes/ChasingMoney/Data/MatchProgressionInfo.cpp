/*
 * Scales a base value by its level's multiplier, using 1 for an index outside the list.
 */
#include "Services/GameModes/ChasingMoney/Data/MatchProgressionInfo.h"

#include <cmath>

namespace GRVN::Services::GameModes::ChasingMoney::Data {

float MatchProgressionInfo::GetValue(float base, int32_t levelIndex, const std::vector<float>& multipliers) {
    const bool inList = levelIndex >= 0 && static_cast<std::size_t>(levelIndex) < multipliers.size();
    return base * (inList ? multipliers[static_cast<std::size_t>(levelIndex)] : 1.0f);
}

int32_t MatchProgressionInfo::GetValue(int32_t base, int32_t levelIndex, const std::vector<float>& multipliers) {
    // 25 × 1.5 = 37.5 gives 37; floor also rounds negative results down, where a bare cast would
    // round towards zero.
    return static_cast<int32_t>(std::floor(GetValue(static_cast<float>(base), levelIndex, multipliers)));
}

}  // namespace GRVN::Services::GameModes::ChasingMoney::Data
