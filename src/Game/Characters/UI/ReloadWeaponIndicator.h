#pragma once

#include <cstdint>
#include <memory>

#include "Game/Characters/UI/WeaponIconLoader.h"
#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/di/Injectable.h"
#include "engine/di/Optional.h"

namespace engine::assets {
class Addressables;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui
namespace GRVN::Services::Weapons {
class IWeaponService;
namespace Data {
class WeaponData;
}
}  // namespace GRVN::Services::Weapons

namespace GRVN::Game::Characters::UI {

// The HUD's reload button: the ammunition as "<size={0}>{1}</size>/{2}", the weapon's icon and a
// radial that empties as a reload advances. A press reloads a weapon of infinite ammunition and
// does nothing for one of limited ammunition. Wired by the HUD's Setup; it stops listening when
// destroyed, and the service must outlive it.
class ReloadWeaponIndicator : public engine::di::Injectable<ReloadWeaponIndicator, engine::Behaviour> {
public:
    static constexpr int32_t DEFAULT_CURRENT_AMMO_FONT_SIZE = 48;

    struct Parts {
        engine::Ref<engine::ui::Text> ammoText;
        engine::Ref<engine::ui::Image> weaponImage;
        engine::Ref<engine::ui::Image> reloadRadialImage;
        engine::Ref<engine::ui::Button> reloadButton;
        int32_t currentAmmoFontSize = DEFAULT_CURRENT_AMMO_FONT_SIZE;
    };

    // Where the weapon icons load from; without it the icon stays as it is.
    void Construct(engine::di::Optional<engine::assets::Addressables> addressables);
    void SetParts(Parts parts);

    void Init(std::shared_ptr<Services::Weapons::IWeaponService> weaponService);

    const WeaponIconLoader* IconLoader() const { return m_icon.get(); }

protected:
    void OnDestroy() override;

private:
    void ManageListeners(bool add);
    void UpdateAmmoText(int32_t currentAmmo, int32_t maxAmmo);
    void UpdateReloadProgress();
    void UpdateReloading();
    engine::Task<> RunReloading();
    void OnReloadButtonClicked();
    void OnWeaponSwitched(std::shared_ptr<Services::Weapons::Data::WeaponData> weaponData);

    std::shared_ptr<engine::assets::Addressables> m_addressables;
    Parts m_parts;
    std::unique_ptr<WeaponIconLoader> m_icon;
    std::shared_ptr<Services::Weapons::IWeaponService> m_weaponService;
    bool m_listenersAdded = false;
    bool m_destroyed = false;
};

}  // namespace GRVN::Game::Characters::UI
