#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::render {
class Renderer;
}
namespace QModules::EventsManager {
class IEventBus;
}

namespace GRVN::Game::Characters::Crates {

// Put by the crate spawner on a dropped weapon crate: once no renderer of the crate is visible
// it sends DisposeNotVisibleWeaponCrateEvent with the crate and disposes of it. The renderers
// are collected on its first frame, so the check starts on the second; a crate without
// renderers goes on its second frame. It sits on the crate's object, next to its ICrate.
class DisposeNotVisibleWeaponCrate : public engine::Behaviour {
public:
    void Init(std::shared_ptr<QModules::EventsManager::IEventBus> eventBus) { m_eventBus = std::move(eventBus); }

protected:
    void Update() override;

private:
    std::shared_ptr<QModules::EventsManager::IEventBus> m_eventBus;
    std::vector<engine::Ref<engine::render::Renderer>> m_renderers;
    bool m_renderersCollected = false;
    bool m_disposed = false;
};

}  // namespace GRVN::Game::Characters::Crates
