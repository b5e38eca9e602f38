/*
 * Turns button presses into weapon switches and shows the weapon that results. A click only asks
 * the service to switch; the text and icon change later, when the service raises its switch event,
 * so switches from elsewhere are shown the same way. Init subscribes but paints nothing itself,
 * which leaves the display untouched until the first such event.
 */
#include "Game/Characters/UI/SwitchWeaponIndicator.h"

#include "Services/Assets/IAssetReferenceService.h"
#include "Services/Weapons/IWeaponService.h"
#include "engine/assets/Addressables.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace GRVN::Game::Characters::UI {

namespace {

using Service = Services::Weapons::IWeaponService;

}  // namespace

void SwitchWeaponIndicator::Construct(engine::di::Optional<engine::assets::Addressables> addressables) {
    m_addressables = std::move(addressables);
    // Built here and in SetParts from whatever both members hold, so the order of the two calls
    // does not matter. Replacing a loader destroys the old one, which releases its icon.
    m_icon = std::make_unique<WeaponIconLoader>(m_addressables, m_parts.weaponImage);
}

void SwitchWeaponIndicator::SetParts(Parts parts) {
    m_parts = std::move(parts);
    m_icon = std::make_unique<WeaponIconLoader>(m_addressables, m_parts.weaponImage);
}

void SwitchWeaponIndicator::Init(std::shared_ptr<Service> weaponService,
                                 std::shared_ptr<Services::Assets::IAssetReferenceService> assetReferenceService) {
    // Detaches from the previous service while it is still held; after the assignment it could no
    // longer be reached to unsubscribe.
    ManageListeners(false);
    m_weaponService = std::move(weaponService);
    m_assetReferenceService = std::move(assetReferenceService);
    ManageListeners(true);
}

void SwitchWeaponIndicator::OnDestroy() {
    ManageListeners(false);
    m_icon.reset();
}

void SwitchWeaponIndicator::ManageListeners(bool add) {
    // Stops a repeated call from subscribing twice. The button is read from the parts on both
    // adding and removing, so it has to stay the same in between.
    if (m_listenersAdded == add || !m_weaponService) {
        return;
    }
    const auto click = engine::Delegate<>::From(this, &SwitchWeaponIndicator::OnSwitchButtonClicked);
    const auto switched = Service::WeaponCallback::From(this, &SwitchWeaponIndicator::OnWeaponSwitched);
    engine::ui::Button* button = m_parts.switchButton.Get();
    if (add) {
        if (button) {
            button->onClick.AddListener(click);
        }
        m_weaponService->WeaponSwitched().Add(switched);
    } else {
        if (button) {
            button->onClick.RemoveListener(click);
        }
        m_weaponService->WeaponSwitched().Remove(switched);
    }
    m_listenersAdded = add;
}

void SwitchWeaponIndicator::OnSwitchButtonClicked() {
    if (m_weaponService) {
        m_weaponService->SwitchWeapon();
    }
}

void SwitchWeaponIndicator::OnWeaponSwitched(std::shared_ptr<Services::Weapons::Data::WeaponData> weaponData) {
    // An event without a weapon keeps the previous id and icon.
    if (!weaponData) {
        return;
    }
    if (engine::ui::Text* text = m_parts.weaponText.Get()) {
        text->SetText(weaponData->Info().Id);
    }
    if (m_icon) {
        m_icon->Load(weaponData->Info());
    }
}

}  // namespace GRVN::Game::Characters::UI
