#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Game/UI/HUD/TeamMatch/ITeamGameModeHUD.h"
#include "Game/UI/Modals/Data/IModalMetadata.h"
#include "Services/GameModes/Common/CloseMatchReason.h"

namespace GRVN::Game::UI::Modals::Popups::TeamMatchResults {

// What the team results popup shows of a closed team match. Every field is a value: the
// sender fills it from its model, and the popup keeps its own copy, so neither depends on the
// other still being there.
struct TeamMatchResultsData : Modals::Data::IModalMetadata {
    Services::GameModes::Common::CloseMatchReason closeMatchReason =
        Services::GameModes::Common::CloseMatchReason::Exit;
    // The local player's team and its rank index (0 for the best team).
    int32_t playerTeamId = 0;
    int32_t teamRankIndex = 0;
    // Per team id, in team order: points, and rank index (distinct, 0 for the best team).
    HUD::TeamMatch::TeamValues teamPoints;
    HUD::TeamMatch::TeamValues teamRank;
    // Every team at the highest score, in team order; every team when none scored.
    std::vector<int32_t> winnerTeamIds;
    std::optional<int32_t> pointsGoal;
};

}  // namespace GRVN::Game::UI::Modals::Popups::TeamMatchResults
