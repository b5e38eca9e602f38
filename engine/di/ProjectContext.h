#pragma once

#include "engine/di/Context.h"

namespace engine::di {

// The project container's context, on the root of the "ProjectContext" template's instance
// (a bare object of that name when no such template is registered) in the persistent scene,
// so it and its hierarchy survive every scene change. Its container has no parent and is the
// parent of every scene's; it binds, as instances, the engine's services: Application, Time,
// Clock, Random, SceneManager and TemplateRegistry. Its hierarchy (FromComponentInHierarchy,
// FromNewComponentOnNewGameObject) is the context object's. The ContextRegistry builds it.
class ProjectContext : public Context {
public:
    static constexpr const char* TEMPLATE_NAME = "ProjectContext";

protected:
    void PrepareContainer(Container& container) override;
    void InjectHierarchy(Container& container) override;
};

}  // namespace engine::di
