/*
 * Builds one object with a scene context and hands it the installer directly, so the scene's work
 * starts from the container's bindings.
 */
#include "Init/InitScene.h"

#include <memory>

#include "Init/Installers/InitInstaller.h"
#include "engine/core/Scene.h"
#include "engine/di/SceneContext.h"

namespace GRVN::Init {

void InitScene::Build(engine::Scene& scene) {
    auto context = scene.CreateGameObject("SceneContext");
    context->AddComponent<engine::di::SceneContext>()->AddInstaller(std::make_shared<Installers::InitInstaller>());
}

}  // namespace GRVN::Init
