#pragma once

#include <cstddef>

namespace engine {
class TemplateRegistry;
}

namespace GRVN::Game::UI::Modals::Popups::TeamMatchResults {

// The team results popup's template "Popups/TeamMatchResults": a panel with the outcome, the
// close reason, the points goal, TEAM_ROWS standings rows, the win, defeat and draw looks, and
// the continue button.
class TeamMatchResultsPopupTemplate {
public:
    static constexpr const char* NAME = "Popups/TeamMatchResults";
    static constexpr size_t TEAM_ROWS = 4;

    static void Register(engine::TemplateRegistry& templates);
};

}  // namespace GRVN::Game::UI::Modals::Popups::TeamMatchResults
