#pragma once

#include <memory>

#include "Game/Crates/BaseCrate.h"
#include "Game/Crates/IWeaponCrate.h"
#include "Services/Weapons/Data/WeaponInfo.h"
#include "engine/core/Ref.h"

namespace engine::render {
class Camera;
}
namespace engine::ui {
class Text;
}
namespace GRVN::Utils {
class Billboard;
}

namespace GRVN::Game::Crates {

// A crate that gives its weapon, or one grenade, with a label naming the weapon turned toward
// the world camera.
class WeaponCrate final : public BaseCrate, public IWeaponCrate {
public:
    WeaponCrate() { SetCrateType(Crates::CrateType::Weapon); }

    // The template's wiring of the label.
    void SetLabel(engine::Ref<Utils::Billboard> billboard, engine::Ref<engine::ui::Text> text);

    // The factory's set-up once the crate is made: the record it gives, the camera its label
    // faces (an empty handle leaves it unturned) and its collect cooldown.
    void Init(const Services::Weapons::Data::WeaponInfo& weaponInfo, engine::Ref<engine::render::Camera> worldCamera,
              float collectCooldown);

    const Services::Weapons::Data::WeaponInfo& WeaponInfo() const override { return m_weaponInfo; }
    // The label keeps the id written at Init.
    void UpdateWeaponInfo(const Services::Weapons::Data::WeaponInfo& weaponInfo) override { m_weaponInfo = weaponInfo; }
    // The id "grenade" (exactly) adds one grenade and yields null; any other weapon goes to the
    // weapon service, and what comes back is the weapon it replaced, or null.
    std::shared_ptr<Services::Weapons::Data::WeaponData> Resolve(
        Services::Weapons::IWeaponService& weaponService,
        Characters::Attacks::Grenades::ICharacterGrenadeService& characterGrenadeService) override;

private:
    Services::Weapons::Data::WeaponInfo m_weaponInfo;
    engine::Ref<Utils::Billboard> m_billboard;
    engine::Ref<engine::ui::Text> m_text;
};

}  // namespace GRVN::Game::Crates
