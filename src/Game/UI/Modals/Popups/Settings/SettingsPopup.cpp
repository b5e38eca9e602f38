/*
 * Delays closing until an animation has run in reverse. A click sets m_isClosing and starts the
 * clip from its end, and the clip's event then calls OnAnimationEnded, which closes the popup only
 * if that flag is set. The animation handler stays attached from Awake to OnDestroy, while the
 * click listener comes and goes with AddListeners and RemoveListeners.
 */
#include "Game/UI/Modals/Popups/Settings/SettingsPopup.h"

#include <utility>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationState.h"
#include "engine/core/Delegate.h"
#include "engine/ui/Button.h"

namespace GRVN::Game::UI::Modals::Popups::Settings {

SettingsPopup::SettingsPopup(engine::Ref<engine::ui::Button> closeButton,
                             engine::Ref<engine::animation::Animation> animation)
    : m_closeButton(std::move(closeButton)), m_animation(std::move(animation)) {
    SetPopupType(Data::PopupType::Settings);
}

void SettingsPopup::Awake() {
    if (auto* animation = m_animation.Get()) {
        animation->AddEventHandler(ANIMATION_ENDED_EVENT,
                                   engine::Delegate<>::From(this, &SettingsPopup::OnAnimationEnded));
    }
}

void SettingsPopup::OnDestroy() {
    if (auto* animation = m_animation.Get()) {
        // Needs the same event name, object and method as in Awake to match the handler added
        // there.
        animation->RemoveEventHandler(ANIMATION_ENDED_EVENT,
                                      engine::Delegate<>::From(this, &SettingsPopup::OnAnimationEnded));
    }
    // The base class tears down last, after this class has detached its own handler.
    BasePopup::OnDestroy();
}

void SettingsPopup::AddListeners() {
    if (auto* button = m_closeButton.Get()) {
        button->onClick.AddListener(engine::Delegate<>::From(this, &SettingsPopup::OnCloseButtonClicked));
    }
}

void SettingsPopup::RemoveListeners() {
    if (auto* button = m_closeButton.Get()) {
        button->onClick.RemoveListener(engine::Delegate<>::From(this, &SettingsPopup::OnCloseButtonClicked));
    }
}

void SettingsPopup::OnCloseButtonClicked() {
    // Set before Play, so the event counts as a close however soon it arrives.
    m_isClosing = true;
    auto* animation = m_animation.Get();
    engine::animation::AnimationState* state = animation != nullptr ? animation->DefaultState() : nullptr;
    if (state == nullptr) {
        return;
    }
    state->SetSpeed(-1.0f);
    // Normalized time 1 is the clip's end. Played backwards from 0 the clip would have nothing
    // left to run through.
    state->SetNormalizedTime(1.0f);
    animation->Play();
}

void SettingsPopup::OnAnimationEnded() {
    if (m_isClosing) {
        ClosePopup();
    }
}

}  // namespace GRVN::Game::UI::Modals::Popups::Settings
