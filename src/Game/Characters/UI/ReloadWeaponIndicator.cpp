/*
 * Keeps a reload button's ammunition text, radial and icon in step with a weapon service. Init
 * paints the text and radial from the current weapon, then subscribes; from there a reload start
 * runs a per-frame coroutine for the radial, ammunition events rewrite the text, and a switch
 * refreshes all three. Clicks go the other way, to the service's Reload. The parts have to be in
 * place before Init, since subscribing takes the button from them.
 */
#include "Game/Characters/UI/ReloadWeaponIndicator.h"

#include <fmt/format.h>

#include "Services/Weapons/IWeaponService.h"
#include "engine/assets/Addressables.h"
#include "engine/async/Awaitables.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace GRVN::Game::Characters::UI {

namespace {

using Service = Services::Weapons::IWeaponService;

}  // namespace

void ReloadWeaponIndicator::Construct(engine::di::Optional<engine::assets::Addressables> addressables) {
    m_addressables = std::move(addressables);
    // Construct and SetParts each rebuild the loader from both members, so they can run in either
    // order and the second call yields a loader with both the assets and the image.
    m_icon = std::make_unique<WeaponIconLoader>(m_addressables, m_parts.weaponImage);
}

void ReloadWeaponIndicator::SetParts(Parts parts) {
    m_parts = std::move(parts);
    m_icon = std::make_unique<WeaponIconLoader>(m_addressables, m_parts.weaponImage);
}

void ReloadWeaponIndicator::Init(std::shared_ptr<Service> weaponService) {
    ManageListeners(false);
    m_weaponService = std::move(weaponService);
    // The old service is already unsubscribed here, so a null service leaves the indicator idle
    // with its last text and radial.
    if (!m_weaponService) {
        return;
    }
    if (const std::shared_ptr<Services::Weapons::Data::WeaponData> weapon = m_weaponService->CurrentWeapon()) {
        UpdateAmmoText(weapon->Ammo(), weapon->Info().Capacity);
    }
    UpdateReloadProgress();
    ManageListeners(true);
}

void ReloadWeaponIndicator::OnDestroy() {
    ManageListeners(false);
    m_destroyed = true;
    // Destroying the loader cancels its pending loads and gives back the icon it holds.
    m_icon.reset();
}

void ReloadWeaponIndicator::ManageListeners(bool add) {
    if (m_listenersAdded == add || !m_weaponService) {
        return;
    }
    const auto click = engine::Delegate<>::From(this, &ReloadWeaponIndicator::OnReloadButtonClicked);
    const auto reload = Service::Callback::From(this, &ReloadWeaponIndicator::UpdateReloading);
    const auto switched = Service::WeaponCallback::From(this, &ReloadWeaponIndicator::OnWeaponSwitched);
    const auto ammo = Service::AmmoCallback::From(this, &ReloadWeaponIndicator::UpdateAmmoText);
    // Looked up on adding and again on removing, so the parts must not be replaced while
    // subscribed, or the click would be removed from a different button. A missing button skips
    // only the click; the service events are still wired.
    engine::ui::Button* button = m_parts.reloadButton.Get();
    if (add) {
        if (button) {
            button->onClick.AddListener(click);
        }
        m_weaponService->WeaponReloadStarted().Add(reload);
        m_weaponService->WeaponSwitched().Add(switched);
        m_weaponService->AmmoUpdated().Add(ammo);
    } else {
        if (button) {
            button->onClick.RemoveListener(click);
        }
        m_weaponService->WeaponReloadStarted().Remove(reload);
        m_weaponService->WeaponSwitched().Remove(switched);
        m_weaponService->AmmoUpdated().Remove(ammo);
    }
    m_listenersAdded = add;
}

void ReloadWeaponIndicator::UpdateAmmoText(int32_t currentAmmo, int32_t maxAmmo) {
    if (engine::ui::Text* text = m_parts.ammoText.Get()) {
        // With a font size of 48 and 7 of 30 rounds this gives "<size=48>7</size>/30", so only the
        // current count is resized.
        text->SetText(fmt::format("<size={0}>{1}</size>/{2}", m_parts.currentAmmoFontSize, currentAmmo, maxAmmo));
    }
}

void ReloadWeaponIndicator::UpdateReloadProgress() {
    const std::shared_ptr<Services::Weapons::Data::WeaponData> weapon =
        m_weaponService ? m_weaponService->CurrentWeapon() : nullptr;
    const std::optional<float> progress = weapon ? weapon->ReloadProgress() : std::nullopt;
    if (engine::ui::Image* radial = m_parts.reloadRadialImage.Get()) {
        // Inverted, so the radial shows what remains: a progress of 0.25 gives 0.75. Without a
        // weapon or a progress it is empty.
        radial->SetFillAmount(progress ? 1.0f - *progress : 0.0f);
    }
}

void ReloadWeaponIndicator::UpdateReloading() {
    RunReloading();
}

engine::Task<> ReloadWeaponIndicator::RunReloading() {
    while (!m_destroyed && m_weaponService && m_weaponService->IsReloading()) {
        UpdateReloadProgress();
        co_await engine::NextFrame();
    }
}

void ReloadWeaponIndicator::OnReloadButtonClicked() {
    const std::shared_ptr<Services::Weapons::Data::WeaponData> weapon =
        m_weaponService ? m_weaponService->CurrentWeapon() : nullptr;
    // A weapon of limited ammunition is not reloaded by hand.
    if (weapon && weapon->Info().AmmoInfinite) {
        m_weaponService->Reload();
    }
}

void ReloadWeaponIndicator::OnWeaponSwitched(std::shared_ptr<Services::Weapons::Data::WeaponData> weaponData) {
    // Comes before the null check so that the radial is refreshed even when no weapon is passed;
    // the text and icon then stay unchanged.
    UpdateReloadProgress();
    if (!weaponData) {
        return;
    }
    UpdateAmmoText(weaponData->Ammo(), weaponData->Info().Capacity);
    // The loader is null until Construct or SetParts has run, and again after OnDestroy.
    if (m_icon) {
        m_icon->Load(weaponData->Info());
    }
}

}  // namespace GRVN::Game::Characters::UI
