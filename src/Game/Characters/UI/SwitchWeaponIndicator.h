#pragma once

#include <memory>

#include "Game/Characters/UI/WeaponIconLoader.h"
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
namespace GRVN::Services::Assets {
class IAssetReferenceService;
}
namespace GRVN::Services::Weapons {
class IWeaponService;
namespace Data {
class WeaponData;
}
}  // namespace GRVN::Services::Weapons

namespace GRVN::Game::Characters::UI {

// The HUD's switch-weapon button: a press switches to the next weapon; each switch shows the
// weapon's id and icon. Wired by the HUD's Setup; when destroyed it stops listening and gives
// back its icon. The service must outlive it.
class SwitchWeaponIndicator : public engine::di::Injectable<SwitchWeaponIndicator, engine::Behaviour> {
public:
    struct Parts {
        engine::Ref<engine::ui::Text> weaponText;
        engine::Ref<engine::ui::Button> switchButton;
        engine::Ref<engine::ui::Image> weaponImage;
    };

    // Where the weapon icons load from; without it the icon stays as it is.
    void Construct(engine::di::Optional<engine::assets::Addressables> addressables);
    void SetParts(Parts parts);

    // The asset-reference service is kept for the HUD's later needs; the icons load through the
    // addressable assets.
    void Init(std::shared_ptr<Services::Weapons::IWeaponService> weaponService,
              std::shared_ptr<Services::Assets::IAssetReferenceService> assetReferenceService);

    const WeaponIconLoader* IconLoader() const { return m_icon.get(); }

protected:
    void OnDestroy() override;

private:
    void ManageListeners(bool add);
    void OnSwitchButtonClicked();
    void OnWeaponSwitched(std::shared_ptr<Services::Weapons::Data::WeaponData> weaponData);

    std::shared_ptr<engine::assets::Addressables> m_addressables;
    Parts m_parts;
    std::unique_ptr<WeaponIconLoader> m_icon;
    std::shared_ptr<Services::Weapons::IWeaponService> m_weaponService;
    std::shared_ptr<Services::Assets::IAssetReferenceService> m_assetReferenceService;
    bool m_listenersAdded = false;
};

}  // namespace GRVN::Game::Characters::UI
