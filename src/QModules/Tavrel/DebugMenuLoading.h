#pragma once

#include "engine/core/Ref.h"

namespace engine {
class Application;
}

namespace Tavrel {

class DebugMenuController;

// Makes a debug menu without placing one in a scene: the template "DefaultDebugMenu"
// (DefaultDebugMenuTemplates), instantiated in the active scene and kept across scene changes.
class DebugMenuLoading {
public:
    // Empty (logged) when the template is not registered or no scene is open.
    static engine::Ref<DebugMenuController> LoadDefaultDebugMenu(engine::Application& application);
};

}  // namespace Tavrel
