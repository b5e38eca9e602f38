#pragma once

#include <string>

namespace GRVN::Game::UI::HUD::TeamMatch {
class BattleLogColorSettings;
class ITeamGameModeHUD;
}  // namespace GRVN::Game::UI::HUD::TeamMatch

namespace GRVN::Game::GameModes::Teams {

// A team player's kill of a team player as both team modes write it in the battle log: the
// local player "0" is "YOU", any other "PLAYER <id>"; the local player's kills stand on their
// own background and its death in its own colour.
class TeamBattleLog {
public:
    static constexpr const char* MAIN_PLAYER_ID = "0";
    static constexpr const char* MAIN_PLAYER_NAME = "YOU";
    static constexpr const char* PLAYER_NAME_PREFIX = "PLAYER ";

    static std::string PlayerName(const std::string& playerId);
    static void AddKill(UI::HUD::TeamMatch::ITeamGameModeHUD& hud,
                        const UI::HUD::TeamMatch::BattleLogColorSettings& colors, const std::string& shooterId,
                        const std::string& diedId);
};

}  // namespace GRVN::Game::GameModes::Teams
