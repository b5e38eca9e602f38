/*
 * Keeps the grenade button in step with the grenade service: its count, the progress of a throw
 * and the cooldown. Clicks go to the service, and the display changes when the service raises its
 * events, not in the click handler. Two coroutines fill two different images, one during a throw
 * and one during a cooldown, and the matching finished events set the resting values. The parts
 * must be in place before Init, which draws the first state and subscribes.
 */
#include "Game/Characters/UI/GrenadeButtonIndicator.h"

#include <string>

#include "Game/Characters/Attacks/Grenades/ICharacterGrenadeService.h"
#include "Utils/Buttons/ButtonExposed.h"
#include "engine/async/Awaitables.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace GRVN::Game::Characters::UI {

namespace {

using Service = Attacks::Grenades::ICharacterGrenadeService;

}  // namespace

void GrenadeButtonIndicator::Init(std::shared_ptr<Service> characterGrenadeService) {
    ManageListeners(false);
    m_characterGrenadeService = std::move(characterGrenadeService);
    SetFill(m_parts.throwingImage, 0.0f);
    // Called by hand because AmountChanged reports later changes, not the count the service
    // already has. A null service counts as 0 and hides the button.
    OnAmountChanged();
    ManageListeners(true);
}

void GrenadeButtonIndicator::OnDestroy() {
    ManageListeners(false);
    m_destroyed = true;
}

void GrenadeButtonIndicator::ManageListeners(bool add) {
    // Keeps adds and removes in pairs, so Init can run again without doubling the callbacks.
    if (m_listenersAdded == add || !m_characterGrenadeService) {
        return;
    }
    Service& service = *m_characterGrenadeService;
    // The delegates are rebuilt on each call, so a removal has to match by object and method; both
    // branches must use these same values.
    const auto click = engine::Delegate<>::From(this, &GrenadeButtonIndicator::OnButtonClicked);
    const auto amount = Service::Callback::From(this, &GrenadeButtonIndicator::OnAmountChanged);
    const auto started = Service::Callback::From(this, &GrenadeButtonIndicator::UpdateThrowingIndicator);
    const auto finished = Service::Callback::From(this, &GrenadeButtonIndicator::OnThrowingFinished);
    const auto cooldown = Service::Callback::From(this, &GrenadeButtonIndicator::OnCooldownStarted);
    const auto ready = Service::Callback::From(this, &GrenadeButtonIndicator::OnCooldownFinished);
    Utils::ButtonExposed* button = m_parts.button.Get();
    if (add) {
        if (button) {
            button->onClick.AddListener(click);
        }
        service.AmountChanged().Add(amount);
        service.ThrowingStarted().Add(started);
        service.ThrowingFinished().Add(finished);
        service.CooldownStarted().Add(cooldown);
        service.CooldownFinished().Add(ready);
    } else {
        if (button) {
            // Takes off this component's own listener and leaves others on the button alone.
            button->onClick.RemoveListener(click);
        }
        service.AmountChanged().Remove(amount);
        service.ThrowingStarted().Remove(started);
        service.ThrowingFinished().Remove(finished);
        service.CooldownStarted().Remove(cooldown);
        service.CooldownFinished().Remove(ready);
    }
    m_listenersAdded = add;
}

void GrenadeButtonIndicator::OnAmountChanged() {
    const int32_t amount = m_characterGrenadeService ? m_characterGrenadeService->Amount() : 0;
    if (engine::ui::Text* text = m_parts.amountText.Get()) {
        text->SetText("X" + std::to_string(amount));
    }
    if (engine::GameObject* root = m_parts.root.Get()) {
        // With 3 grenades the text is "X3" and the root is shown; at 0 it reads "X0" but is
        // hidden.
        root->SetActive(amount > 0);
    }
}

void GrenadeButtonIndicator::OnButtonClicked() {
    if (!m_characterGrenadeService) {
        return;
    }
    // One button does both jobs: the first click starts a throw, and a click while it is still in
    // progress cancels it.
    if (m_characterGrenadeService->IsThrowing()) {
        m_characterGrenadeService->CancelThrow();
    } else {
        m_characterGrenadeService->Throw();
    }
}

void GrenadeButtonIndicator::UpdateThrowingIndicator() {
    RunThrowing();
}

void GrenadeButtonIndicator::OnThrowingFinished() {
    // The throwing image rests empty, unlike the cooldown image, which rests full.
    SetFill(m_parts.throwingImage, 0.0f);
}

void GrenadeButtonIndicator::OnCooldownStarted() {
    if (Utils::ButtonExposed* button = m_parts.button.Get()) {
        // Disabled until OnCooldownFinished enables it again, so the two events have to come in
        // pairs.
        button->SetEnabled(false);
    }
    RunCooldown();
}

void GrenadeButtonIndicator::OnCooldownFinished() {
    // RunCooldown ends without writing a final value, so the full fill is set here.
    SetFill(m_parts.image, 1.0f);
    if (Utils::ButtonExposed* button = m_parts.button.Get()) {
        button->SetEnabled(true);
    }
}

engine::Task<> GrenadeButtonIndicator::RunThrowing() {
    // Polls the service each frame, so a cancelled throw ends the loop just as a finished one
    // does.
    while (!m_destroyed && m_characterGrenadeService && m_characterGrenadeService->IsThrowing()) {
        SetFill(m_parts.throwingImage, m_characterGrenadeService->ThrowingProgress());
        co_await engine::NextFrame();
    }
}

engine::Task<> GrenadeButtonIndicator::RunCooldown() {
    while (!m_destroyed && m_characterGrenadeService && m_characterGrenadeService->IsInCooldown()) {
        SetFill(m_parts.image, m_characterGrenadeService->CooldownProgress());
        co_await engine::NextFrame();
    }
}

// Takes the Ref and looks it up on each call, because the coroutines run across frames and the
// image may be destroyed between two of them.
void GrenadeButtonIndicator::SetFill(const engine::Ref<engine::ui::Image>& image, float fill) {
    if (engine::ui::Image* alive = image.Get()) {
        alive->SetFillAmount(fill);
    }
}

}  // namespace GRVN::Game::Characters::UI
