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
namespace GRVN::Game::Characters::Attacks::Grenades {
class ICharacterGrenadeService;
}

namespace GRVN::Game::Characters::UI {

// A throw fill above a character: shown while a throw runs, filled with its progress. Nothing
// of the game sets it up yet; it stops listening when destroyed, and the service must outlive it.
class GrenadeCharacterIndicator : public engine::Behaviour {
public:
    void SetParts(engine::Ref<engine::GameObject> root, engine::Ref<engine::ui::Image> fillImage);
    void Init(std::shared_ptr<Attacks::Grenades::ICharacterGrenadeService> characterGrenadeService);
    void Show(bool show);

protected:
    void OnDestroy() override;

private:
    void ManageListeners(bool add);
    void OnThrowingStarted();
    void OnThrowingFinished();
    engine::Task<> UpdateThrowing();

    engine::Ref<engine::GameObject> m_root;
    engine::Ref<engine::ui::Image> m_fillImage;
    std::shared_ptr<Attacks::Grenades::ICharacterGrenadeService> m_characterGrenadeService;
    bool m_listenersAdded = false;
    bool m_destroyed = false;
};

}  // namespace GRVN::Game::Characters::UI
