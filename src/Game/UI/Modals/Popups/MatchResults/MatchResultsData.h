#pragma once

#include <cstdint>

#include "Game/GameModes/ChasingMoney/PlayerMatchStats.h"
#include "Game/UI/Modals/Data/IModalMetadata.h"
#include "Services/GameModes/Common/CloseMatchReason.h"

namespace GRVN::Game::UI::Modals::Popups::MatchResults {

// What the results popup shows of a closed match.
struct MatchResultsData : Modals::Data::IModalMetadata {
    Services::GameModes::Common::CloseMatchReason closeMatchReason =
        Services::GameModes::Common::CloseMatchReason::Exit;
    // The local player's place - 1: 0 for first place.
    int32_t rankIndex = 0;
    GameModes::ChasingMoney::PlayerMatchStats playerMatchStats;
    // Map progress gained or lost, as a fraction: 0.0123 is 1.23 %.
    float mapProgressDelta = 0.0f;
};

}  // namespace GRVN::Game::UI::Modals::Popups::MatchResults
