#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace QModules::EventsManager {
class IEventBus;
}
namespace engine::render {
class Renderer;
}

namespace GRVN::Game::Characters::Animations {

// Removes a dead body once none of its renderers is seen: checked every frame after Init (not
// staggered); the body goes with a NotVisibleCharacterDestroyedEvent on the bus. A body without
// renderers goes on its first frame. Inert before Init.
class DestroyNotVisibleCharacter : public engine::Behaviour {
public:
    // Collects the renderers of the object and its children (inactive ones too) and removes the
    // object's own collider and rigid body, so the body no longer takes part in physics as one.
    void Init(std::shared_ptr<QModules::EventsManager::IEventBus> eventBus, std::string characterId);

    bool IsInitialized() const { return m_initialized; }

protected:
    void Update() override;

private:
    bool IsAnyRendererVisible() const;

    std::shared_ptr<QModules::EventsManager::IEventBus> m_eventBus;
    std::string m_characterName;
    std::vector<engine::Ref<engine::render::Renderer>> m_renderers;
    bool m_initialized = false;
    bool m_destroying = false;
};

}  // namespace GRVN::Game::Characters::Animations
