#pragma once

namespace engine {
class TemplateRegistry;
}

namespace GRVN::Game::UI::Modals::Popups::Settings {

// The settings popup's template "Popups/Settings": a dimmed screen and a panel with the close
// button "SettingsClose". Its clip scales the panel in when the popup opens and, played
// backwards, out again; the clip's event at its start closes the popup.
class SettingsPopupTemplate {
public:
    static constexpr const char* NAME = "Popups/Settings";
    static constexpr const char* CLIP_NAME = "SettingsPopupShow";
    static constexpr float CLIP_SECONDS = 0.25f;

    static void Register(engine::TemplateRegistry& templates);
};

}  // namespace GRVN::Game::UI::Modals::Popups::Settings
