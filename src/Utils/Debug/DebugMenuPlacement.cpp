/*
 * Works in two steps: RegisterTemplates makes the menu and page templates known to the registry,
 * and Place later builds an inactive menu from them in a scene. Place then hands that menu to a
 * HiddenDebugMenu component, which activates it on the gesture. RegisterTemplates has to run
 * first, as Place looks for the default menu's template. Outside a development build both the
 * template and the menu code are compiled out.
 */
#include "Utils/Debug/DebugMenuPlacement.h"

#include <vector>

#include "Utils/Debug/HiddenDebugMenu.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/di/SceneContext.h"

#ifdef GRVN_DEVELOPMENT_BUILD
#include "QModules/Tavrel/DebugMenuController.h"
#include "QModules/Tavrel/DefaultContainerRegistry.h"
#include "QModules/Tavrel/DefaultDebugMenuTemplates.h"
#include "Utils/Cheat/DebugMenus/Tavrel/GRVNDebugMenuInstaller.h"
#include "Utils/Cheat/DebugMenus/Tavrel/GRVNMenuSectionContentCallbacks.h"
#include "Utils/Debug/Console/InGameConsole.h"
#include "Utils/Debug/Overlay/FramesAndMemoryOverlay.h"
#include "engine/core/TemplateRegistry.h"
#endif

namespace GRVN::Utils::Debug {

void DebugMenuPlacement::RegisterTemplates([[maybe_unused]] engine::TemplateRegistry& templates) {
#ifdef GRVN_DEVELOPMENT_BUILD
    ::Tavrel::DefaultDebugMenuTemplates::Register(templates);
    ::Tavrel::DefaultDebugMenuTemplates::RegisterPage(
        templates, PAGE_TEMPLATE,
        [](engine::GameObject& page) -> engine::Ref<::Tavrel::UI::MenuSectionContentCallbacks> {
            return page.AddComponent<Cheat::DebugMenus::Tavrel::GRVNMenuSectionContentCallbacks>();
        });
#endif
}

void DebugMenuPlacement::Place(engine::Scene& scene) {
    std::vector<engine::Ref<engine::GameObject>> revealed;
#ifdef GRVN_DEVELOPMENT_BUILD
    engine::Application& application = scene.App();
    // Without the registered template the scene is left untouched: not even the gesture object is
    // created.
    if (!application.Templates().Contains(::Tavrel::DefaultDebugMenuTemplates::DEFAULT_DEBUG_MENU)) {
        return;
    }
    if (!scene.FindComponent<engine::di::SceneContext>(true)) {
        scene.CreateGameObject("SceneContext")->AddComponent<engine::di::SceneContext>();
    }
    // Built inactive: the controller starts, and builds its pages, once the gesture reveals it.
    auto menu = application.Templates().Build(::Tavrel::DefaultDebugMenuTemplates::DEFAULT_DEBUG_MENU, scene);
    menu->SetName(MENU_OBJECT);
    menu->SetActive(false);
    auto controller = menu->GetComponent<::Tavrel::DebugMenuController>();
    // Set while the menu is inactive, so the page template is known before the controller builds
    // its pages.
    controller->Registry()->debugMenuSection = PAGE_TEMPLATE;
    menu->AddComponent<Cheat::DebugMenus::Tavrel::GRVNDebugMenuInstaller>(controller);
    revealed.push_back(menu);
    Console::InGameConsole::Create(application);
    // Place may run for several scenes, but Create returns the live overlay if there is one, so it
    // isn't doubled.
    Overlay::FramesAndMemoryOverlay::Create(application);
#endif
    HiddenDebugMenu::Settings settings;
    settings.debugMenusToShow = std::move(revealed);
    scene.CreateGameObject(GESTURE_OBJECT)->AddComponent<HiddenDebugMenu>(std::move(settings));
}

}  // namespace GRVN::Utils::Debug
