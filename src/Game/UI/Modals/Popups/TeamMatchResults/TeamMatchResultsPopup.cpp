/*
 * Turns the results of a closed team match into texts and a look, and leads back to the main menu.
 * OnSetup copies the metadata into m_results, then the static helpers derive the outcome, the
 * standings and the row texts from that copy alone. Those helpers hold no state, so they can be
 * called without a popup. The continue button starts the scene load first and closes the popup
 * after it.
 */
#include "Game/UI/Modals/Popups/TeamMatchResults/TeamMatchResultsPopup.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "Auto-generated/Scenes.h"
#include "Game/UI/HUD/TeamMatch/TeamPointsComponent.h"
#include "Game/UI/Modals/Popups/MatchResults/MatchResultsPopup.h"
#include "Utils/UI/HideActivatorUtils/HideActivatorUI.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace GRVN::Game::UI::Modals::Popups::TeamMatchResults {

namespace {

// Does nothing when the reference is empty, so callers need not check each part.
void SetText(const engine::Ref<engine::ui::Text>& text, std::string value) {
    if (engine::ui::Text* target = text.Get()) {
        target->SetText(std::move(value));
    }
}

}  // namespace

void TeamMatchResultsPopup::Construct(std::shared_ptr<engine::SceneManager> sceneManager) {
    m_sceneManager = std::move(sceneManager);
}

TeamMatchResultsPopup::Outcome TeamMatchResultsPopup::OutcomeOf(const TeamMatchResultsData& results) {
    const std::vector<int32_t>& winners = results.winnerTeamIds;
    // An empty winner list also ends here, which is why default data shows a defeat.
    if (std::find(winners.begin(), winners.end(), results.playerTeamId) == winners.end()) {
        return Outcome::Defeat;
    }
    // Counts entries, so team ids must not repeat in the list. For player team 2, the winners {2}
    // give a win and {0, 2} a draw.
    return winners.size() == 1 ? Outcome::Win : Outcome::Draw;
}

std::vector<TeamMatchResultsPopup::Standing> TeamMatchResultsPopup::Standings(const TeamMatchResultsData& results) {
    struct Ranked {
        int32_t rank;
        Standing standing;
    };
    std::vector<Ranked> ranked;
    ranked.reserve(results.teamPoints.size());
    for (const auto& [teamId, points] : results.teamPoints) {
        const auto rank = results.teamRank.find(teamId);
        // A team missing from teamRank gets the largest rank, which sorts it last instead of
        // dropping it.
        ranked.push_back({rank != results.teamRank.end() ? rank->second : std::numeric_limits<int32_t>::max(),
                          Standing{teamId, 1, points}});
    }
    // The rank decides only the order of the rows; the place shown in them is worked out from the
    // points below.
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) { return a.rank < b.rank; });
    std::vector<Standing> standings;
    standings.reserve(ranked.size());
    for (const Ranked& entry : ranked) {
        Standing standing = entry.standing;
        // The place is 1 plus the number of teams with strictly more points. With 5, 5 and 2
        // points the first two find no higher score and stay at 1, while the third finds two and
        // moves to 3.
        for (const auto& [teamId, points] : results.teamPoints) {
            if (points > standing.points) {
                ++standing.place;
            }
        }
        standings.push_back(standing);
    }
    return standings;
}

std::string TeamMatchResultsPopup::TeamName(int32_t teamId, int32_t playerTeamId) {
    // The HUD's names, seen from the player's team: it is the HUD's own team 0, and the others
    // keep their order with the player's team left out, so with the player on team 0 they read
    // as on the HUD.
    if (teamId == playerTeamId) {
        return UI::HUD::TeamMatch::TeamPointsComponent::TeamName(0);
    }
    // Ids below the player's move up by one to fill the gap, since 0 now stands for the player.
    // With the player on team 2, teams 0, 1 and 3 take the HUD names 1, 2 and 3.
    return UI::HUD::TeamMatch::TeamPointsComponent::TeamName(teamId > playerTeamId ? teamId : teamId + 1);
}

std::string TeamMatchResultsPopup::RowText(const Standing& standing, int32_t playerTeamId) {
    return std::to_string(standing.place) + std::string(MatchResults::MatchResultsPopup::PlaceSuffix(standing.place)) +
           "  " + TeamName(standing.teamId, playerTeamId) + "  " + std::to_string(standing.points);
}

std::string_view TeamMatchResultsPopup::Title(Outcome outcome) {
    switch (outcome) {
        case Outcome::Win:
            return "VICTORY";
        case Outcome::Defeat:
            return "DEFEAT";
        case Outcome::Draw:
            return "DRAW";
    }
    // Reached only by a value outside the enum.
    return "";
}

void TeamMatchResultsPopup::OnSetup() {
    // The cast gives null both for missing metadata and for metadata of another type, so both
    // cases fall back to default data.
    const auto* results = dynamic_cast<const TeamMatchResultsData*>(Metadata().get());
    m_results = results ? *results : TeamMatchResultsData{};
    const Outcome outcome = OutcomeOf(m_results);
    // Stored even when there is no hide activator, so LookState still reports the outcome.
    m_lookState = outcome == Outcome::Win ? WIN_STATE : outcome == Outcome::Draw ? DRAW_STATE : DEFEAT_STATE;
    if (Brivex::Game::UI::Utils::HideActivatorUtils::HideActivatorUI* looks = m_parts.hideActivator.Get()) {
        looks->SetCurrentState(m_lookState);
    }
    SetText(m_parts.titleText, std::string(Title(outcome)));
    SetText(m_parts.subtitleText, std::string(MatchResults::MatchResultsPopup::Subtitle(m_results.closeMatchReason)));
    // Tests whether a goal is present, not its value, so a goal of 0 would still print "GOAL 0".
    SetText(m_parts.pointsGoalText, m_results.pointsGoal ? "GOAL " + std::to_string(*m_results.pointsGoal) : "");
    const std::vector<Standing> standings = Standings(m_results);
    // Runs over the rows rather than the teams so that unused rows are cleared too. With two teams
    // and three rows, the last row is emptied and deactivated; a later set-up with three teams
    // activates it again.
    for (size_t row = 0; row < m_parts.teamRows.size(); ++row) {
        engine::ui::Text* text = m_parts.teamRows[row].Get();
        if (!text) {
            continue;
        }
        const bool used = row < standings.size();
        text->SetText(used ? RowText(standings[row], m_results.playerTeamId) : "");
        text->GetGameObject().SetActive(used);
    }
}

void TeamMatchResultsPopup::AddListeners() {
    if (engine::ui::Button* button = m_parts.continueButton.Get()) {
        button->onClick.AddListener(engine::Delegate<>::From(this, &TeamMatchResultsPopup::OnButtonClicked));
    }
}

void TeamMatchResultsPopup::RemoveListeners() {
    if (engine::ui::Button* button = m_parts.continueButton.Get()) {
        // The same object and method as in AddListeners, so the click no longer reaches this
        // popup.
        button->onClick.RemoveListener(engine::Delegate<>::From(this, &TeamMatchResultsPopup::OnButtonClicked));
    }
}

void TeamMatchResultsPopup::OnButtonClicked() {
    // The popups live in the project's scene and outlive the load; a copy of this one placed
    // in the game scene would go with it.
    const engine::Ref<TeamMatchResultsPopup> self = GetRefAs<TeamMatchResultsPopup>();
    if (m_sceneManager) {
        m_sceneManager->LoadScene(std::string(k::Scenes::MAIN_MENU));
    }
    // The load may have destroyed this popup, so the local handle is tested before any member is
    // used again.
    if (self) {
        ClosePopup();
    }
}

}  // namespace GRVN::Game::UI::Modals::Popups::TeamMatchResults
