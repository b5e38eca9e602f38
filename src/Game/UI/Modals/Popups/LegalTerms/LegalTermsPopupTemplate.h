#pragma once

namespace engine {
class TemplateRegistry;
}

namespace GRVN::Game::UI::Modals::Popups::LegalTerms {

// The legal-terms popup's template "Popups/LegalTerms": a dimmed screen, a panel with the terms
// and the button "LegalTermsAccept", and the show clip "LegalTermsShow", whose event at its
// start tells the popup that a closing is over.
class LegalTermsPopupTemplate {
public:
    static constexpr const char* NAME = "Popups/LegalTerms";
    static constexpr const char* ACCEPT_BUTTON = "LegalTermsAccept";
    static constexpr const char* SHOW_CLIP = "LegalTermsShow";
    static constexpr float SHOW_SECONDS = 0.25f;

    static void Register(engine::TemplateRegistry& templates);
};

}  // namespace GRVN::Game::UI::Modals::Popups::LegalTerms
