/*
 * Holds a weapon record, shows its id on a label and hands the weapon out on request. SetLabel has
 * to come before Init, because Init writes the id and the camera through the handles SetLabel
 * stored and skips a handle that is empty.
 */
#include "Game/Crates/WeaponCrate.h"

#include "Game/Characters/Attacks/Grenades/ICharacterGrenadeService.h"
#include "Services/Weapons/IWeaponService.h"
#include "Services/Weapons/WeaponConstants.h"
#include "Utils/Billboards/Billboard.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"

namespace GRVN::Game::Crates {

void WeaponCrate::SetLabel(engine::Ref<Utils::Billboard> billboard, engine::Ref<engine::ui::Text> text) {
    m_billboard = std::move(billboard);
    m_text = std::move(text);
}

void WeaponCrate::Init(const Services::Weapons::Data::WeaponInfo& weaponInfo,
                       engine::Ref<engine::render::Camera> worldCamera, float collectCooldown) {
    // A copy, so the crate does not depend on the caller's record afterwards.
    m_weaponInfo = weaponInfo;
    if (Utils::Billboard* billboard = m_billboard.Get()) {
        engine::render::Camera* camera = worldCamera.Get();
        billboard->SetCameraTransform(camera ? &camera->GetTransform() : nullptr);
    }
    if (engine::ui::Text* text = m_text.Get()) {
        text->SetText(m_weaponInfo.Id);
    }
    SetCollectCooldown(collectCooldown);
}

std::shared_ptr<Services::Weapons::Data::WeaponData> WeaponCrate::Resolve(
    Services::Weapons::IWeaponService& weaponService,
    Characters::Attacks::Grenades::ICharacterGrenadeService& characterGrenadeService) {
    // A grenade is a counter increase, not a weapon: the weapon service is not called for it, and
    // nothing is replaced.
    if (m_weaponInfo.Id == Services::Weapons::WeaponConstants::GRENADE) {
        characterGrenadeService.Increase(1);
        return nullptr;
    }
    return weaponService.AddWeapon(m_weaponInfo);
}

}  // namespace GRVN::Game::Crates
