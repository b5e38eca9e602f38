/*
 * Keeps a fill image in step with a character's grenade throw. The service's started event shows
 * the root and launches a coroutine that copies the throw progress into the image frame by frame.
 * The finished event just hides the root; the coroutine ends by itself once IsThrowing turns
 * false.
 */
#include "Game/Characters/UI/GrenadeCharacterIndicator.h"

#include "Game/Characters/Attacks/Grenades/ICharacterGrenadeService.h"
#include "engine/async/Awaitables.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace GRVN::Game::Characters::UI {

namespace {

using Service = Attacks::Grenades::ICharacterGrenadeService;

}  // namespace

void GrenadeCharacterIndicator::SetParts(engine::Ref<engine::GameObject> root,
                                         engine::Ref<engine::ui::Image> fillImage) {
    m_root = std::move(root);
    m_fillImage = std::move(fillImage);
}

void GrenadeCharacterIndicator::Init(std::shared_ptr<Service> characterGrenadeService) {
    // The listeners have to leave the old service before the pointer is replaced, because
    // ManageListeners works on whichever service is current. On a first Init this call does
    // nothing.
    ManageListeners(false);
    m_characterGrenadeService = std::move(characterGrenadeService);
    ManageListeners(true);
}

void GrenadeCharacterIndicator::Show(bool show) {
    if (engine::GameObject* root = m_root.Get()) {
        root->SetActive(show);
    }
}

void GrenadeCharacterIndicator::OnDestroy() {
    ManageListeners(false);
    m_destroyed = true;
}

void GrenadeCharacterIndicator::ManageListeners(bool add) {
    // Repeating a request is harmless. Without a service the flag stays false, so a later Init can
    // still add the listeners.
    if (m_listenersAdded == add || !m_characterGrenadeService) {
        return;
    }
    // Built the same way for adding and removing, so that Remove can match what Add registered.
    const auto started = Service::Callback::From(this, &GrenadeCharacterIndicator::OnThrowingStarted);
    const auto finished = Service::Callback::From(this, &GrenadeCharacterIndicator::OnThrowingFinished);
    if (add) {
        m_characterGrenadeService->ThrowingStarted().Add(started);
        m_characterGrenadeService->ThrowingFinished().Add(finished);
    } else {
        m_characterGrenadeService->ThrowingStarted().Remove(started);
        m_characterGrenadeService->ThrowingFinished().Remove(finished);
    }
    m_listenersAdded = add;
}

void GrenadeCharacterIndicator::OnThrowingStarted() {
    Show(true);
    UpdateThrowing();
}

void GrenadeCharacterIndicator::OnThrowingFinished() {
    Show(false);
}

engine::Task<> GrenadeCharacterIndicator::UpdateThrowing() {
    while (!m_destroyed && m_characterGrenadeService && m_characterGrenadeService->IsThrowing()) {
        if (engine::ui::Image* fill = m_fillImage.Get()) {
            fill->SetFillAmount(m_characterGrenadeService->ThrowingProgress());
        }
        co_await engine::NextFrame();
    }
}

}  // namespace GRVN::Game::Characters::UI
