/*
 * Collects one of three answers and reports it through Close, normally after the closing
 * animation. A press records the answer and starts the clip backwards; the clip's event then leads
 * to OnAnimationEnded, which closes the popup. Listeners are attached in Awake and detached in
 * OnDestroy by the same routine.
 */
#include "QModules/UserConsent/Samples/PersonalizedAdsPopup.h"

#include <utility>

#include "engine/animation/Animation.h"
#include "engine/core/Delegate.h"
#include "engine/ui/Button.h"

namespace QModules::UserConsent {

PersonalizedAdsPopup::PersonalizedAdsPopup(engine::Ref<engine::animation::Animation> animation, Buttons buttons)
    : m_animation(std::move(animation)), m_buttons(std::move(buttons)) {}

void PersonalizedAdsPopup::Awake() {
    ManageListeners(true);
}

void PersonalizedAdsPopup::OnDestroy() {
    ManageListeners(false);
}

void PersonalizedAdsPopup::ManageListeners(bool add) {
    // Makes a repeated call harmless: adding twice would answer one press twice, and removing
    // without having added does nothing.
    if (add == m_listenersAdded) {
        return;
    }
    m_listenersAdded = add;
    // The delegates are built anew on each call, so removal must name the same object and methods
    // as adding did.
    const auto ended = engine::Delegate<>::From(this, &PersonalizedAdsPopup::OnAnimationEnded);
    const auto accept = engine::Delegate<>::From(this, &PersonalizedAdsPopup::OnAcceptButtonPressed);
    const auto deny = engine::Delegate<>::From(this, &PersonalizedAdsPopup::OnDenyButtonPressed);
    const auto cancel = engine::Delegate<>::From(this, &PersonalizedAdsPopup::OnCancelButtonPressed);
    if (auto* animation = m_animation.Get()) {
        add ? animation->AddEventHandler(ANIMATION_ENDED_EVENT, ended)
            : animation->RemoveEventHandler(ANIMATION_ENDED_EVENT, ended);
    }
    // The table holds pointers to the references, and each button is resolved in the loop, so a
    // missing one is skipped and the others are still wired.
    const std::pair<engine::Ref<engine::ui::Button>*, engine::Delegate<>> wiring[] = {
        {&m_buttons.accept, accept}, {&m_buttons.deny, deny}, {&m_buttons.cancel, cancel}};
    for (const auto& [button, handler] : wiring) {
        if (auto* target = button->Get()) {
            add ? target->onClick.AddListener(handler) : target->onClick.RemoveListener(handler);
        }
    }
}

void PersonalizedAdsPopup::OnButtonPressed(EConsent consent) {
    // Both fields are set before the clip starts, because OnAnimationEnded reads them when the
    // event arrives.
    m_consent = consent;
    m_isClosing = true;
    if (auto* animation = m_animation.Get()) {
        PlayShowClipBackwards(*animation);
    } else {
        // Without an animation no event would ever come, so the popup closes at once.
        Close(m_consent);
    }
}

void PersonalizedAdsPopup::OnAnimationEnded() {
    // The event sits at the clip's start, so it can also fire while the popup opens; the flag
    // keeps that from closing it.
    if (m_isClosing) {
        Close(m_consent);
    }
}

}  // namespace QModules::UserConsent
