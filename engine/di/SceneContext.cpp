/*
 * Gives both context steps the whole scene, where the project's context gives them one object.
 */
#include "engine/di/SceneContext.h"

#include "engine/di/Container.h"

namespace engine::di {

void SceneContext::PrepareContainer(Container& container) {
    container.SetHierarchy(GetScene());
}

void SceneContext::InjectHierarchy(Container& container) {
    container.InjectScene(GetScene());
}

}  // namespace engine::di
