#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Game/UI/Modals/Popups/BasePopup.h"
#include "Game/UI/Modals/Popups/TeamMatchResults/TeamMatchResultsData.h"
#include "engine/core/Ref.h"
#include "engine/di/Injectable.h"

namespace engine {
class SceneManager;
}
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace Brivex::Game::UI::Utils::HideActivatorUtils {
class HideActivatorUI;
}

namespace GRVN::Game::UI::Modals::Popups::TeamMatchResults {

// The team match's results: victory, defeat or draw for the local player's team, why the match
// ended, the points goal, and one row per team in rank order with its place, name and points.
// The data is copied at set-up, so the popup keeps showing it after the scene's match model is
// gone. The button loads the main menu in place of the game scene, then closes the popup. A
// popup set up without team results data shows a defeat with no rows; rows the template has
// beyond the teams are emptied and hidden, teams beyond its rows are left out. Parts that are
// not set are skipped.
class TeamMatchResultsPopup : public engine::di::Injectable<TeamMatchResultsPopup, BasePopup> {
public:
    static constexpr const char* WIN_STATE = "WinPopup";
    static constexpr const char* DEFEAT_STATE = "DefeatPopup";
    static constexpr const char* DRAW_STATE = "DrawPopup";

    enum class Outcome { Win, Defeat, Draw };

    // A team's line of the standings. `place` is shared by teams with equal points (1, 1, 3).
    struct Standing {
        int32_t teamId = 0;
        int32_t place = 1;
        int32_t points = 0;
        bool operator==(const Standing&) const = default;
    };

    void Construct(std::shared_ptr<engine::SceneManager> sceneManager);

    struct Parts {
        engine::Ref<engine::ui::Text> titleText;
        engine::Ref<engine::ui::Text> subtitleText;
        engine::Ref<engine::ui::Text> pointsGoalText;
        // Top to bottom; row i shows the team of rank i.
        std::vector<engine::Ref<engine::ui::Text>> teamRows;
        engine::Ref<engine::ui::Button> continueButton;
        // Its states WIN_STATE, DEFEAT_STATE and DRAW_STATE are the three looks.
        engine::Ref<Brivex::Game::UI::Utils::HideActivatorUtils::HideActivatorUI> hideActivator;
    };
    void SetParts(Parts parts) { m_parts = std::move(parts); }
    const Parts& GetParts() const { return m_parts; }

    // The data of the last set-up, kept as a copy.
    const TeamMatchResultsData& Results() const { return m_results; }
    // One of the three states after set-up; empty before.
    const std::string& LookState() const { return m_lookState; }

    // A win when the player's team is the only winner, a draw when it shares the win, a
    // defeat otherwise.
    static Outcome OutcomeOf(const TeamMatchResultsData& results);
    // Every team of `teamPoints` ordered by its rank index, teams without a rank last; equal
    // ranks keep team order.
    static std::vector<Standing> Standings(const TeamMatchResultsData& results);
    // "YOUR TEAM" for the player's team; the others are lettered A, B, ... in team order.
    static std::string TeamName(int32_t teamId, int32_t playerTeamId);
    // The row of a standing: "1ST  YOUR TEAM  5".
    static std::string RowText(const Standing& standing, int32_t playerTeamId);
    static std::string_view Title(Outcome outcome);

protected:
    void OnSetup() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void OnButtonClicked();

    Parts m_parts;
    std::shared_ptr<engine::SceneManager> m_sceneManager;
    TeamMatchResultsData m_results;
    std::string m_lookState;
};

}  // namespace GRVN::Game::UI::Modals::Popups::TeamMatchResults
