/*
 * Writes a kill to the HUD's battle log, picking the names and colours by testing both ids against
 * the local player's.
 */
#include "Game/GameModes/Teams/TeamBattleLog.h"

#include "Game/UI/HUD/TeamMatch/BattleLogColorSettings.h"
#include "Game/UI/HUD/TeamMatch/ITeamGameModeHUD.h"

namespace GRVN::Game::GameModes::Teams {

std::string TeamBattleLog::PlayerName(const std::string& playerId) {
    return playerId == MAIN_PLAYER_ID ? std::string(MAIN_PLAYER_NAME) : PLAYER_NAME_PREFIX + playerId;
}

void TeamBattleLog::AddKill(UI::HUD::TeamMatch::ITeamGameModeHUD& hud,
                            const UI::HUD::TeamMatch::BattleLogColorSettings& colors, const std::string& shooterId,
                            const std::string& diedId) {
    // Killer and victim are tested separately: when "3" kills "0", the background stays regular
    // and only the last colour changes.
    hud.AddBattleLog(
        PlayerName(shooterId), PlayerName(diedId),
        shooterId == MAIN_PLAYER_ID ? colors.BackgroundMainPlayerKillsColor() : colors.BackgroundRegularColor(),
        colors.TextColor(), diedId == MAIN_PLAYER_ID ? colors.TextMainPlayerDiedColor() : colors.TextColor());
}

}  // namespace GRVN::Game::GameModes::Teams
