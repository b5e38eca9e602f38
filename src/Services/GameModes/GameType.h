#pragma once

#include <array>
#include <cstdint>

#include "engine/core/EnumNames.h"

namespace GRVN::Services::GameModes {

// The kind of match a game scene plays; chosen per game scene.
enum class GameType : int32_t {
    District = 0,
    TeamDeathMatch = 1,
    ChasingMoney = 2,
};

constexpr auto EnumEntries(GameType) {
    return std::array{engine::EnumEntry{GameType::District, "District"},
                      engine::EnumEntry{GameType::TeamDeathMatch, "TeamDeathMatch"},
                      engine::EnumEntry{GameType::ChasingMoney, "ChasingMoney"}};
}

}  // namespace GRVN::Services::GameModes
