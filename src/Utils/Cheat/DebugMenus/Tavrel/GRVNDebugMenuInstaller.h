#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/di/Injectable.h"

namespace engine::di {
class Container;
}
namespace Tavrel {
class DebugMenuController;
}

namespace GRVN::Utils::Cheat::DebugMenus::Tavrel {

// Beside the game's debug menu: when the scene's container injects it, it has the menu's
// templates instantiated through that container, so that the game's page callbacks
// (GRVNMenuSectionContentCallbacks) are injected as each page is made.
class GRVNDebugMenuInstaller : public engine::di::Injectable<GRVNDebugMenuInstaller, engine::Component> {
public:
    explicit GRVNDebugMenuInstaller(engine::Ref<::Tavrel::DebugMenuController> controller);

    void Construct(std::shared_ptr<engine::di::Container> container);

private:
    engine::Ref<::Tavrel::DebugMenuController> m_controller;
};

}  // namespace GRVN::Utils::Cheat::DebugMenus::Tavrel
