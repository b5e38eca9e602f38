/*
 * Routes the debug menu's template creation through an injected container. Construct gives the
 * menu controller's registry a function that does this, and changes nothing if the controller is
 * gone.
 */
#include "Utils/Cheat/DebugMenus/Tavrel/GRVNDebugMenuInstaller.h"

#include "QModules/Tavrel/DebugMenuController.h"
#include "QModules/Tavrel/DefaultContainerRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"

namespace GRVN::Utils::Cheat::DebugMenus::Tavrel {

GRVNDebugMenuInstaller::GRVNDebugMenuInstaller(engine::Ref<::Tavrel::DebugMenuController> controller)
    : m_controller(std::move(controller)) {}

void GRVNDebugMenuInstaller::Construct(std::shared_ptr<engine::di::Container> container) {
    auto* controller = m_controller.Get();
    if (!controller) {
        return;
    }
    // The function outlives this call, so it holds the container weakly and does not prolong its
    // life. Once the container is gone, requests return an empty reference.
    std::weak_ptr<engine::di::Container> weak = container;
    controller->Registry()->SetInstantiator(
        [weak](const std::string& templateName, engine::Transform& parent) -> engine::Ref<engine::GameObject> {
            auto held = weak.lock();
            return held ? held->InstantiateTemplate(templateName, &parent) : engine::Ref<engine::GameObject>();
        });
}

}  // namespace GRVN::Utils::Cheat::DebugMenus::Tavrel
