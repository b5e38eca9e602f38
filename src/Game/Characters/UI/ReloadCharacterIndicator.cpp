/*
 * Drives a reload ring from two events of a weapon service: a reload start launches a coroutine
 * that polls the service frame by frame, and a weapon switch refreshes the fill once. Both paths
 * end in UpdateReloadProgress, which asks the service for its current weapon rather than using the
 * event's argument. The listener flag keeps adding and removing paired, so Init can be called
 * again with another service.
 */
#include "Game/Characters/UI/ReloadCharacterIndicator.h"

#include "Services/Weapons/IWeaponService.h"
#include "engine/async/Awaitables.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace GRVN::Game::Characters::UI {

void ReloadCharacterIndicator::SetParts(engine::Ref<engine::GameObject> background,
                                        engine::Ref<engine::ui::Image> fillImage) {
    m_background = std::move(background);
    m_fillImage = std::move(fillImage);
}

void ReloadCharacterIndicator::Init(std::shared_ptr<Services::Weapons::IWeaponService> weaponService) {
    // Must run before the assignment: it unsubscribes from the service still held, which would
    // otherwise keep callbacks into this object.
    ManageListeners(false);
    m_weaponService = std::move(weaponService);
    Show(false);
    ManageListeners(true);
}

void ReloadCharacterIndicator::SetFillAmount(float fill) {
    if (engine::ui::Image* image = m_fillImage.Get()) {
        image->SetFillAmount(fill);
    }
}

void ReloadCharacterIndicator::Start() {
    Show(false);
}

void ReloadCharacterIndicator::OnDestroy() {
    ManageListeners(false);
    m_destroyed = true;
}

void ReloadCharacterIndicator::ManageListeners(bool add) {
    // Without a service the flag stays as it is, so Init with null leaves it false and a later
    // Init can still subscribe.
    if (m_listenersAdded == add || !m_weaponService) {
        return;
    }
    const auto onReload =
        Services::Weapons::IWeaponService::Callback::From(this, &ReloadCharacterIndicator::UpdateReloading);
    const auto onSwitch =
        Services::Weapons::IWeaponService::WeaponCallback::From(this, &ReloadCharacterIndicator::OnWeaponUpdated);
    if (add) {
        m_weaponService->WeaponReloadStarted().Add(onReload);
        m_weaponService->WeaponSwitched().Add(onSwitch);
    } else {
        m_weaponService->WeaponReloadStarted().Remove(onReload);
        m_weaponService->WeaponSwitched().Remove(onSwitch);
    }
    m_listenersAdded = add;
}

void ReloadCharacterIndicator::Show(bool show) {
    if (engine::GameObject* background = m_background.Get()) {
        background->SetActive(show);
    }
}

void ReloadCharacterIndicator::UpdateReloading() {
    RunReloading();
}

engine::Task<> ReloadCharacterIndicator::RunReloading() {
    // Tested again after each wait, because the reload can end or Init can swap the service
    // between frames.
    while (!m_destroyed && m_weaponService && m_weaponService->IsReloading()) {
        Show(true);
        UpdateReloadProgress();
        co_await engine::NextFrame();
    }
    if (!m_destroyed) {
        Show(false);
    }
}

void ReloadCharacterIndicator::OnWeaponUpdated(std::shared_ptr<Services::Weapons::Data::WeaponData> /*weaponData*/) {
    UpdateReloadProgress();
}

void ReloadCharacterIndicator::UpdateReloadProgress() {
    const std::shared_ptr<Services::Weapons::Data::WeaponData> weapon =
        m_weaponService ? m_weaponService->CurrentWeapon() : nullptr;
    // No weapon and a weapon without progress both give a full ring; a progress of 0.25 fills a
    // quarter.
    SetFillAmount(weapon ? weapon->ReloadProgress().value_or(1.0f) : 1.0f);
}

}  // namespace GRVN::Game::Characters::UI
