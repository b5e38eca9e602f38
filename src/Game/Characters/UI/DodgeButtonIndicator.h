#pragma once

#include <memory>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui
namespace GRVN::Game::Characters::Animations::Dodge {
class ICharacterDodgeService;
}

namespace GRVN::Game::Characters::UI {

// The HUD's dodge button: a press dodges, and the cooldown fill follows the cooldown. Wired by
// the HUD's Setup; when destroyed it stops listening and takes every code listener off its
// button. The service must outlive it.
class DodgeButtonIndicator : public engine::Behaviour {
public:
    void SetParts(engine::Ref<engine::ui::Button> button, engine::Ref<engine::ui::Image> image);
    void Init(std::shared_ptr<Animations::Dodge::ICharacterDodgeService> characterDodgeService);

protected:
    void OnDestroy() override;

private:
    void ManageListeners(bool add);
    void OnButtonClicked();
    void UpdateIndicator();
    void OnCooldownFinished();
    engine::Task<> RunCooldown();

    engine::Ref<engine::ui::Button> m_button;
    engine::Ref<engine::ui::Image> m_image;
    std::shared_ptr<Animations::Dodge::ICharacterDodgeService> m_characterDodgeService;
    bool m_listenersAdded = false;
    bool m_destroyed = false;
};

}  // namespace GRVN::Game::Characters::UI
