#pragma once

namespace engine {
class TemplateRegistry;
}

namespace QModules::UserConsent {

// The canvas template "User Consent/Canvas" each consent popup is shown on: a screen canvas
// drawn above the game's popups.
class UserConsentCanvasTemplate {
public:
    static constexpr const char* NAME = "User Consent/Canvas";
    static constexpr int SORT_ORDER = 200;

    static void Register(engine::TemplateRegistry& templates);
};

}  // namespace QModules::UserConsent
