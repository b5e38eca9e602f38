/*
 * Joins two separate class trees: TeamGameModeHUD, which has the working canvas, countdown and
 * battle log, and ITeamDeathMatchHUD, the interface a mode controller calls. The shared operations
 * are forwarded to the base, while the points and rank calls are answered with parts of this
 * class's own. Both SetParts and SetModeParts have to run before Initialize, since a component set
 * later misses its initialization.
 */
#pragma once

#include <cstdint>
#include <tuple>

#include "Game/UI/HUD/TeamMatch/ITeamDeathMatchHUD.h"
#include "Game/UI/HUD/TeamMatch/TeamGameModeHUD.h"

namespace GRVN::Game::UI::HUD::TeamMatch {

class TeamPointsComponent;

// The team deathmatch's HUD: the team HUD with the points goal and the teams' points plates,
// ordered by rank. Bound from the scene under its interfaces in team deathmatch scenes.
class TeamDeathMatchHUD : public TeamGameModeHUD, public ITeamDeathMatchHUD {
public:
    using Interfaces =
        std::tuple<ITeamDeathMatchHUD, ITeamGameModeHUD, engine::di::IInitializable, engine::di::IDisposable>;

    void SetModeParts(engine::Ref<engine::ui::Text> pointsGoalText,
                      engine::Ref<TeamPointsComponent> teamPointsComponent);

    void Initialize() override;
    void Dispose() override;

    void SetPointsGoal(int32_t pointGoals) override;
    void UpdateTeamPoints(const TeamValues& teamPoints) override;
    void UpdateTeamRank(const TeamValues& teamRank) override;

    // A base class does not implement the pure functions of an unrelated interface, so without
    // these four forwards the class would stay abstract. The qualified name sends each call to the
    // base body; an unqualified one would call itself without end.
    void Show(bool show) override { TeamGameModeHUD::Show(show); }
    void SetSecondsLeft(float secondsLeft) override { TeamGameModeHUD::SetSecondsLeft(secondsLeft); }
    void ConfigureBattleLog(float secondsItemLifeTime) override {
        TeamGameModeHUD::ConfigureBattleLog(secondsItemLifeTime);
    }
    void AddBattleLog(const std::string& shooterPlayerName, const std::string& diedPlayerName,
                      const glm::vec4& backgroundColor, const glm::vec4& shoterPlayerNameTextColor,
                      const glm::vec4& diedPlayerNameTextColor) override {
        TeamGameModeHUD::AddBattleLog(shooterPlayerName, diedPlayerName, backgroundColor, shoterPlayerNameTextColor,
                                      diedPlayerNameTextColor);
    }

    const engine::Ref<engine::ui::Text>& PointsGoalText() const { return m_pointsGoalText; }
    const engine::Ref<TeamPointsComponent>& TeamPoints() const { return m_teamPointsComponent; }

private:
    engine::Ref<engine::ui::Text> m_pointsGoalText;
    engine::Ref<TeamPointsComponent> m_teamPointsComponent;
};

}  // namespace GRVN::Game::UI::HUD::TeamMatch
