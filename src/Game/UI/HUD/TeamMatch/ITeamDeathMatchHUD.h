#pragma once

#include <cstdint>

#include "Game/UI/HUD/TeamMatch/ITeamGameModeHUD.h"

namespace GRVN::Game::UI::HUD::TeamMatch {

// The team deathmatch's HUD: the team HUD with the points a team needs to win.
class ITeamDeathMatchHUD : public ITeamGameModeHUD {
public:
    virtual void SetPointsGoal(int32_t pointGoals) = 0;
};

}  // namespace GRVN::Game::UI::HUD::TeamMatch
