/*
 * Extends the shared team HUD with a points goal label and the team plates. Initialize and Dispose
 * run the base version first, which handles the battle log, and then the plates; points and ranks
 * are passed straight on to the plates component.
 */
#include "Game/UI/HUD/TeamMatch/TeamDeathMatchHUD.h"

#include <string>
#include <utility>

#include "Game/UI/HUD/TeamMatch/TeamPointsComponent.h"
#include "engine/ui/Text.h"

namespace GRVN::Game::UI::HUD::TeamMatch {

void TeamDeathMatchHUD::SetModeParts(engine::Ref<engine::ui::Text> pointsGoalText,
                                     engine::Ref<TeamPointsComponent> teamPointsComponent) {
    m_pointsGoalText = std::move(pointsGoalText);
    m_teamPointsComponent = std::move(teamPointsComponent);
}

void TeamDeathMatchHUD::Initialize() {
    // Called explicitly because this override replaces the base one; without it the battle log
    // would not be initialized.
    TeamGameModeHUD::Initialize();
    if (m_teamPointsComponent) {
        m_teamPointsComponent->Initialize();
    }
}

void TeamDeathMatchHUD::Dispose() {
    TeamGameModeHUD::Dispose();
    if (m_teamPointsComponent) {
        m_teamPointsComponent->Dispose();
    }
}

void TeamDeathMatchHUD::SetPointsGoal(int32_t pointGoals) {
    if (m_pointsGoalText) {
        m_pointsGoalText->SetText(std::to_string(pointGoals));
    }
}

void TeamDeathMatchHUD::UpdateTeamPoints(const TeamValues& teamPoints) {
    if (m_teamPointsComponent) {
        m_teamPointsComponent->UpdateTeamPoints(teamPoints);
    }
}

void TeamDeathMatchHUD::UpdateTeamRank(const TeamValues& teamRank) {
    if (m_teamPointsComponent) {
        m_teamPointsComponent->UpdateTeamRank(teamRank);
    }
}

}  // namespace GRVN::Game::UI::HUD::TeamMatch
