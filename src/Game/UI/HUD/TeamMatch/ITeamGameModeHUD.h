#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <glm/glm.hpp>
#include <string>

namespace GRVN::Game::UI::HUD::TeamMatch {

// A value per team id, in the order the controller keeps its teams (0 first).
using TeamValues = tsl::ordered_map<int32_t, int32_t>;

// What a team mode's controller drives its HUD through. Main thread only.
class ITeamGameModeHUD {
public:
    virtual ~ITeamGameModeHUD() = default;

    virtual void SetSecondsLeft(float secondsLeft) = 0;
    virtual void UpdateTeamPoints(const TeamValues& teamPoints) = 0;
    // Rank per team id, 0 for the best team.
    virtual void UpdateTeamRank(const TeamValues& teamRank) = 0;
    // How long each battle log entry stays, in real seconds; 0 or less keeps entries until disposal.
    virtual void ConfigureBattleLog(float secondsItemLifeTime) = 0;
    virtual void AddBattleLog(const std::string& shooterPlayerName, const std::string& diedPlayerName,
                              const glm::vec4& backgroundColor, const glm::vec4& shoterPlayerNameTextColor,
                              const glm::vec4& diedPlayerNameTextColor) = 0;
    virtual void Show(bool show) = 0;
};

}  // namespace GRVN::Game::UI::HUD::TeamMatch
