#pragma once

#include <cstdint>

namespace GRVN::Game::GameModes::ChasingMoney {

// The local player's kills in one match, by the kind of character killed.
struct PlayerMatchStats {
    int32_t killedPlayers = 0;
    int32_t killedPolice = 0;
    int32_t killedCivilians = 0;
    int32_t killedOthers = 0;
};

}  // namespace GRVN::Game::GameModes::ChasingMoney
