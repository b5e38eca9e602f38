#pragma once

#include <memory>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
}
namespace GRVN::Services::Weapons {
class IWeaponService;
namespace Data {
class WeaponData;
}
}  // namespace GRVN::Services::Weapons

namespace GRVN::Game::Characters::UI {

// The reload ring above a character: hidden until a reload starts, then filled with the current
// weapon's reload progress once per frame while the weapon service reloads, and hidden again
// at the end. A weapon switch outside a reload fills it (1 without a current weapon).
class ReloadCharacterIndicator : public engine::Behaviour {
public:
    void SetParts(engine::Ref<engine::GameObject> background, engine::Ref<engine::ui::Image> fillImage);

    // Listens to the service's reload starts and weapon switches until destroyed; the service
    // must outlive the indicator.
    void Init(std::shared_ptr<Services::Weapons::IWeaponService> weaponService);
    void SetFillAmount(float fill);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ManageListeners(bool add);
    void Show(bool show);
    void UpdateReloading();
    engine::Task<> RunReloading();
    void OnWeaponUpdated(std::shared_ptr<Services::Weapons::Data::WeaponData> weaponData);
    void UpdateReloadProgress();

    engine::Ref<engine::GameObject> m_background;
    engine::Ref<engine::ui::Image> m_fillImage;
    std::shared_ptr<Services::Weapons::IWeaponService> m_weaponService;
    bool m_listenersAdded = false;
    bool m_destroyed = false;
};

}  // namespace GRVN::Game::Characters::UI
