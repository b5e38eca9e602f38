/*
 * Links the dodge button to the dodge service: a click asks for a dodge, and the service's
 * cooldown events drive the fill of the image. SetParts must come before Init, because Init
 * subscribes to the button it finds at that moment. While a cooldown lasts, a coroutine copies its
 * progress to the image once a frame.
 */
#include "Game/Characters/UI/DodgeButtonIndicator.h"

#include "Game/Characters/Animations/Dodge/ICharacterDodgeService.h"
#include "engine/async/Awaitables.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace GRVN::Game::Characters::UI {

namespace {

using Service = Animations::Dodge::ICharacterDodgeService;

}  // namespace

void DodgeButtonIndicator::SetParts(engine::Ref<engine::ui::Button> button, engine::Ref<engine::ui::Image> image) {
    m_button = std::move(button);
    m_image = std::move(image);
}

void DodgeButtonIndicator::Init(std::shared_ptr<Service> characterDodgeService) {
    // Unsubscribes from the old service before it is replaced, as afterwards there would be no
    // pointer left to remove the callbacks from. On the first call this does nothing.
    ManageListeners(false);
    m_characterDodgeService = std::move(characterDodgeService);
    ManageListeners(true);
}

void DodgeButtonIndicator::OnDestroy() {
    ManageListeners(false);
    m_destroyed = true;
}

void DodgeButtonIndicator::ManageListeners(bool add) {
    // Makes repeated calls harmless: a second add would otherwise dodge twice per click. With a
    // null service the flag stays false, so a later Init can still subscribe.
    if (m_listenersAdded == add || !m_characterDodgeService) {
        return;
    }
    const auto started = Service::Callback::From(this, &DodgeButtonIndicator::UpdateIndicator);
    const auto finished = Service::Callback::From(this, &DodgeButtonIndicator::OnCooldownFinished);
    engine::ui::Button* button = m_button.Get();
    if (add) {
        if (button) {
            button->onClick.AddListener(engine::Delegate<>::From(this, &DodgeButtonIndicator::OnButtonClicked));
        }
        m_characterDodgeService->CooldownStarted().Add(started);
        m_characterDodgeService->CooldownFinished().Add(finished);
    } else {
        // Every code listener of the button goes, not only this one's: the HUD owns the button.
        if (button) {
            button->onClick.RemoveAllListeners();
        }
        m_characterDodgeService->CooldownStarted().Remove(started);
        m_characterDodgeService->CooldownFinished().Remove(finished);
    }
    m_listenersAdded = add;
}

void DodgeButtonIndicator::OnButtonClicked() {
    if (m_characterDodgeService) {
        m_characterDodgeService->ApplyDodge();
    }
}

void DodgeButtonIndicator::UpdateIndicator() {
    RunCooldown();
}

void DodgeButtonIndicator::OnCooldownFinished() {
    if (engine::ui::Image* image = m_image.Get()) {
        // The coroutine stops writing once the cooldown is over, so its last value may be just
        // short of full, say 0.98. This sets the exact end value.
        image->SetFillAmount(1.0f);
    }
}

engine::Task<> DodgeButtonIndicator::RunCooldown() {
    // Checked again after each frame's wait, since the component or the cooldown may have ended
    // meanwhile.
    while (!m_destroyed && m_characterDodgeService && m_characterDodgeService->IsInCooldown()) {
        if (engine::ui::Image* image = m_image.Get()) {
            image->SetFillAmount(m_characterDodgeService->CooldownProgress());
        }
        co_await engine::NextFrame();
    }
}

}  // namespace GRVN::Game::Characters::UI
