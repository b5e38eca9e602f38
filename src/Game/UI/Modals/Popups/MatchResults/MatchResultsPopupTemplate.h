#pragma once

namespace engine {
class TemplateRegistry;
}

namespace GRVN::Game::UI::Modals::Popups::MatchResults {

// The results popup's template "Popups/MatchResults": a panel with the place number, its
// shadow and ordinal ending, the close reason, the win and defeat looks, and the restart and
// continue buttons.
class MatchResultsPopupTemplate {
public:
    static constexpr const char* NAME = "Popups/MatchResults";

    static void Register(engine::TemplateRegistry& templates);
};

}  // namespace GRVN::Game::UI::Modals::Popups::MatchResults
