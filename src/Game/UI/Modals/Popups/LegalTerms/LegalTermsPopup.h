#pragma once

#include "QModules/UserConsent/AUserConsentPopup.h"
#include "engine/core/Ref.h"

namespace engine::animation {
class Animation;
}
namespace engine::ui {
class Button;
}

namespace GRVN::Game::UI::Modals::Popups::LegalTerms {

// The legal-terms popup of the first start: the terms and one accept button. The press plays
// the show clip backwards and the popup closes with ACCEPT when the clip is back at its start;
// the same notification at the end of the opening does nothing.
class LegalTermsPopup final : public QModules::UserConsent::AUserConsentPopup {
public:
    LegalTermsPopup(engine::Ref<engine::animation::Animation> animation, engine::Ref<engine::ui::Button> acceptButton);

    void OnAcceptButtonPressed();
    void OnAnimationEnded();

    bool IsClosing() const { return m_isClosing; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::animation::Animation> m_animation;
    engine::Ref<engine::ui::Button> m_acceptButton;
    bool m_isClosing = false;
};

}  // namespace GRVN::Game::UI::Modals::Popups::LegalTerms
