#pragma once

namespace engine {
class TemplateRegistry;
}

namespace QModules::UserConsent {

// The sample personalised-ads popup's template "User Consent/PersonalizedAdsPopup": a panel
// with the question and the buttons "PersonalizedAdsAccept", "PersonalizedAdsDeny" and
// "PersonalizedAdsCancel", and the show clip whose event at its start ends a closing.
class PersonalizedAdsPopupTemplate {
public:
    static constexpr const char* NAME = "User Consent/PersonalizedAdsPopup";
    static constexpr const char* SHOW_CLIP = "PersonalizedAdsShow";
    static constexpr float SHOW_SECONDS = 0.25f;

    static void Register(engine::TemplateRegistry& templates);
};

}  // namespace QModules::UserConsent
