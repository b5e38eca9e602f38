#pragma once

namespace engine {
class TemplateRegistry;
}

namespace GRVN::Game::UI::Modals::Popups::GameOver {

// The game-over popup's template "Popups/GameOver": the popup with its respawn button.
class GameOverPopupTemplate {
public:
    static constexpr const char* NAME = "Popups/GameOver";

    static void Register(engine::TemplateRegistry& templates);
};

}  // namespace GRVN::Game::UI::Modals::Popups::GameOver
