/*
 * Takes the active scene, instantiates the menu template in it and only then marks the object
 * persistent, since DontDestroyOnLoad needs an existing object. A step that yields nothing leads
 * to an empty Ref, so callers test the result before using the controller.
 */
#include "QModules/Tavrel/DebugMenuLoading.h"

#include "QModules/Tavrel/DebugMenuController.h"
#include "QModules/Tavrel/DefaultDebugMenuTemplates.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TemplateRegistry.h"

namespace Tavrel {

engine::Ref<DebugMenuController> DebugMenuLoading::LoadDefaultDebugMenu(engine::Application& application) {
    engine::Scene* scene = application.Scenes().ActiveScene();
    if (!scene) {
        engine::Log::Error("[Tavrel] No scene to load the default debug menu into");
        return {};
    }
    auto menu = application.Templates().Instantiate(DefaultDebugMenuTemplates::DEFAULT_DEBUG_MENU, *scene);
    if (!menu) {
        return {};
    }
    application.Scenes().DontDestroyOnLoad(*menu);
    return menu->GetComponent<DebugMenuController>();
}

}  // namespace Tavrel
