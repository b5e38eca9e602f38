#pragma once

namespace engine {
class TemplateRegistry;
}

namespace GRVN::Game::UI::Modals::Popups::Tutorial {

// The tutorial popup's template "Popups/Tutorial": a dimmed screen, a panel with the pages
// "tutorial_move", "tutorial_shoot" and "tutorial_money" (ids and object names alike) and the
// button "TutorialNext".
class TutorialPopupTemplate {
public:
    static constexpr const char* NAME = "Popups/Tutorial";

    static void Register(engine::TemplateRegistry& templates);
};

}  // namespace GRVN::Game::UI::Modals::Popups::Tutorial
