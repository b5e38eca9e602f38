#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class TemplateRegistry;
}  // namespace engine

namespace Tavrel {

namespace UI {
class MenuSectionContentCallbacks;
}

// The debug menu's look: the control templates a DefaultContainerRegistry names by default, and
// "DefaultDebugMenu", a whole menu on its own canvas (debug button, background, controller).
// Rows are laid out one under the other by the page's layout group; each control is a flat
// rectangle with its texts. Names of the objects: a control's root is named after its template
// until the builder names it (buttons, check boxes and toggle buttons take their title).
class DefaultDebugMenuTemplates {
public:
    static constexpr const char* DEFAULT_DEBUG_MENU = "DefaultDebugMenu";
    static constexpr const char* DEBUG_BUTTON_NAME = "DebugButton";
    static constexpr float ROW_HEIGHT = 64.0f;

    // Adds the page-callback component to a new page's root and returns it.
    using CallbacksMaker = engine::Ref<UI::MenuSectionContentCallbacks> (*)(engine::GameObject& page);

    // Registers every template of a default registry, and "DefaultDebugMenu".
    static void Register(engine::TemplateRegistry& templates);
    // Registers a page template under `name` whose page-callback component comes from
    // `makeCallbacks` (a game's subclass, say); the default page when it is null.
    static void RegisterPage(engine::TemplateRegistry& templates, const std::string& name,
                             CallbacksMaker makeCallbacks);
};

}  // namespace Tavrel
