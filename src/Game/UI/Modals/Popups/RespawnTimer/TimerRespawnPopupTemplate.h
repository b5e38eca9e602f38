#pragma once

namespace engine {
class TemplateRegistry;
}

namespace GRVN::Game::UI::Modals::Popups::RespawnTimer {

// The respawn countdown's template "Popups/TimerRespawn": a small panel with the title, the
// seconds left and a fill bar that empties with them.
class TimerRespawnPopupTemplate {
public:
    static constexpr const char* NAME = "Popups/TimerRespawn";

    static void Register(engine::TemplateRegistry& templates);
};

}  // namespace GRVN::Game::UI::Modals::Popups::RespawnTimer
