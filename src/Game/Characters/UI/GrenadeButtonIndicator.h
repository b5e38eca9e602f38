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
class Text;
}  // namespace engine::ui
namespace GRVN::Utils {
class ButtonExposed;
}
namespace GRVN::Game::Characters::Attacks::Grenades {
class ICharacterGrenadeService;
}

namespace GRVN::Game::Characters::UI {

// The HUD's grenade button: shown while the player holds grenades ("X" and the count), a press
// throws or cancels the throw, the throw fill follows the throw and the cooldown fill the
// cooldown, during which the button takes no presses. Wired by the HUD's Setup; it stops
// listening when destroyed, and the service must outlive it.
class GrenadeButtonIndicator : public engine::Behaviour {
public:
    struct Parts {
        engine::Ref<engine::GameObject> root;
        engine::Ref<Utils::ButtonExposed> button;
        engine::Ref<engine::ui::Image> image;
        engine::Ref<engine::ui::Image> throwingImage;
        engine::Ref<engine::ui::Text> amountText;
    };

    void SetParts(Parts parts) { m_parts = std::move(parts); }
    void Init(std::shared_ptr<Attacks::Grenades::ICharacterGrenadeService> characterGrenadeService);

protected:
    void OnDestroy() override;

private:
    void ManageListeners(bool add);
    void OnAmountChanged();
    void OnButtonClicked();
    void UpdateThrowingIndicator();
    void OnThrowingFinished();
    void OnCooldownStarted();
    void OnCooldownFinished();
    engine::Task<> RunThrowing();
    engine::Task<> RunCooldown();
    void SetFill(const engine::Ref<engine::ui::Image>& image, float fill);

    Parts m_parts;
    std::shared_ptr<Attacks::Grenades::ICharacterGrenadeService> m_characterGrenadeService;
    bool m_listenersAdded = false;
    bool m_destroyed = false;
};

}  // namespace GRVN::Game::Characters::UI
