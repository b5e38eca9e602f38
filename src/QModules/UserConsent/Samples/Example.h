#pragma once

#include <functional>
#include <memory>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Text;
}

namespace QModules::UserConsent {

class UserConsentModule;

// The consent module's sample screen: the two choices and the advertising identifier on labels,
// and a handler for each operation of the module, for the sample scene's buttons. When it
// starts it runs the game's own consent order and then starts analytics. Not part of the game.
class Example final : public engine::Behaviour {
public:
    struct Labels {
        engine::Ref<engine::ui::Text> legalTermsConsent;
        engine::Ref<engine::ui::Text> adsPersonalizationConsent;
        engine::Ref<engine::ui::Text> advertisingIdentifier;
    };
    // Starts analytics when it is not running yet.
    using StartAnalytics = std::function<engine::Task<>()>;

    Example(std::shared_ptr<UserConsentModule> module, Labels labels, StartAnalytics startAnalytics);

    // Each runs on by itself; a failure is reported as a task nobody awaited.
    void ShowLegalTermsPopup();
    void ShowAdsPersonalizationPopup();
    // Only the legal terms go back to not accepted.
    void ResetConsent();
    void RequestTrackingAuthorization();

protected:
    void Start() override;
    // Refreshes the two consent labels.
    void Update() override;

private:
    engine::Task<> StartRoutine();
    engine::Task<> ShowLegalTermsPopupAsync();
    engine::Task<> ShowAdsPersonalizationPopupAsync();
    engine::Task<> RequestTrackingAuthorizationAsync();
    engine::Task<> ShowAdvertisingIdentifier();

    std::shared_ptr<UserConsentModule> m_module;
    Labels m_labels;
    StartAnalytics m_startAnalytics;
};

}  // namespace QModules::UserConsent
