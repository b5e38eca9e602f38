#pragma once

#include "engine/core/Component.h"
#include "engine/di/Installer.h"

namespace engine::di {

// An installer that is a component: it lives on a context's object (a scene's SceneContext
// object, the root of the "ProjectContext" template) and carries settings the scene or
// template builder gives it. Its context runs it; it has no hooks of its own.
class MonoInstaller : public Component, public Installer {};

}  // namespace engine::di
