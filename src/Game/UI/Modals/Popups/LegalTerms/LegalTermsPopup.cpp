/*
 * Closes the consent popup with ACCEPT once its closing animation has finished. Awake subscribes
 * to the clip's event and to the button, and OnDestroy undoes both. A press sets m_isClosing and
 * starts the reversed clip, whose event then leads to Close; with no animation the press closes at
 * once.
 */
#include "Game/UI/Modals/Popups/LegalTerms/LegalTermsPopup.h"

#include <utility>

#include "engine/animation/Animation.h"
#include "engine/core/Delegate.h"
#include "engine/ui/Button.h"

namespace GRVN::Game::UI::Modals::Popups::LegalTerms {

using QModules::UserConsent::EConsent;

LegalTermsPopup::LegalTermsPopup(engine::Ref<engine::animation::Animation> animation,
                                 engine::Ref<engine::ui::Button> acceptButton)
    : m_animation(std::move(animation)), m_acceptButton(std::move(acceptButton)) {}

void LegalTermsPopup::Awake() {
    if (auto* animation = m_animation.Get()) {
        animation->AddEventHandler(ANIMATION_ENDED_EVENT,
                                   engine::Delegate<>::From(this, &LegalTermsPopup::OnAnimationEnded));
    }
    if (auto* button = m_acceptButton.Get()) {
        button->onClick.AddListener(engine::Delegate<>::From(this, &LegalTermsPopup::OnAcceptButtonPressed));
    }
}

void LegalTermsPopup::OnDestroy() {
    if (auto* animation = m_animation.Get()) {
        // The delegate is made from the same object and method as in Awake, so that it matches the
        // handler added there.
        animation->RemoveEventHandler(ANIMATION_ENDED_EVENT,
                                      engine::Delegate<>::From(this, &LegalTermsPopup::OnAnimationEnded));
    }
    if (auto* button = m_acceptButton.Get()) {
        button->onClick.RemoveListener(engine::Delegate<>::From(this, &LegalTermsPopup::OnAcceptButtonPressed));
    }
}

void LegalTermsPopup::OnAcceptButtonPressed() {
    // Set before playback starts, because OnAnimationEnded ignores the event while this is false.
    m_isClosing = true;
    if (auto* animation = m_animation.Get()) {
        PlayShowClipBackwards(*animation);
    } else {
        // Without a clip there is nothing to wait for.
        Close(EConsent::ACCEPT);
    }
}

void LegalTermsPopup::OnAnimationEnded() {
    // The clip carries one event for both directions, so this flag is what tells closing from
    // opening.
    if (m_isClosing) {
        Close(EConsent::ACCEPT);
    }
}

}  // namespace GRVN::Game::UI::Modals::Popups::LegalTerms
