#pragma once

namespace engine {
class Application;
class Scene;
class TemplateRegistry;
}  // namespace engine

namespace GRVN::Utils::Debug {

// Puts the testers' debug menu into the game's scenes. Every scene gets, after its own builder:
// the menu "DebugMenu" (its canvas, the "DebugButton" in the top-left corner, the background and
// the controller with the game's page template), inactive, and "HiddenDebugMenu", whose
// three-finger gesture in the top-left quarter of the screen reveals it. A scene without a
// container context gets an empty one, so that the menu's pages reach the project's services.
// A release build has no menu: only the gesture object is placed, and it removes itself.
class DebugMenuPlacement {
public:
    static constexpr const char* MENU_OBJECT = "DebugMenu";
    static constexpr const char* GESTURE_OBJECT = "HiddenDebugMenu";
    static constexpr const char* PAGE_TEMPLATE = "GRVN/DebugMenuSection";

    // The menu's templates and the game's page template; nothing in a release build.
    static void RegisterTemplates(engine::TemplateRegistry& templates);
    static void Place(engine::Scene& scene);
};

}  // namespace GRVN::Utils::Debug
