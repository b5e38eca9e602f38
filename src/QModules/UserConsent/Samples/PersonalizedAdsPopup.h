#pragma once

#include "QModules/UserConsent/AUserConsentPopup.h"
#include "engine/core/Ref.h"

namespace engine::animation {
class Animation;
}
namespace engine::ui {
class Button;
}

namespace QModules::UserConsent {

// The sample personalised-ads popup: accept, deny and cancel. A press plays the show clip
// backwards and the popup closes with the latest answer when the clip is back at its start; a
// second press during the closing replaces the answer and starts the closing over.
class PersonalizedAdsPopup final : public AUserConsentPopup {
public:
    struct Buttons {
        engine::Ref<engine::ui::Button> accept;
        engine::Ref<engine::ui::Button> deny;
        engine::Ref<engine::ui::Button> cancel;
    };

    PersonalizedAdsPopup(engine::Ref<engine::animation::Animation> animation, Buttons buttons);

    void OnAcceptButtonPressed() { OnButtonPressed(EConsent::ACCEPT); }
    void OnDenyButtonPressed() { OnButtonPressed(EConsent::DENY); }
    void OnCancelButtonPressed() { OnButtonPressed(EConsent::CANCEL); }
    void OnAnimationEnded();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnButtonPressed(EConsent consent);
    void ManageListeners(bool add);

    engine::Ref<engine::animation::Animation> m_animation;
    Buttons m_buttons;
    bool m_isClosing = false;
    EConsent m_consent = EConsent::DENY;
    bool m_listenersAdded = false;
};

}  // namespace QModules::UserConsent
