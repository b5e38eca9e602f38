#pragma once

#include "engine/di/Context.h"

namespace engine::di {

// A scene's container context: the scene's builder adds it to an object of the scene, with
// the scene's installers (AddInstaller, or MonoInstallers on the same object). At the scene's
// set-up (after its builder, before any of its objects wakes) the ContextRegistry runs it with
// the project container as parent; it injects every component of the scene. Its container is
// disposed when the scene starts unloading. One per scene.
class SceneContext : public Context {
protected:
    void PrepareContainer(Container& container) override;
    void InjectHierarchy(Container& container) override;
};

}  // namespace engine::di
