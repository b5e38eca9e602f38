#include "Project/GameBuildList.h"

#include "Project/ProjectContextTemplate.h"

#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/di/SceneContext.h"
#include "Auto-generated/Scenes.h"
#include "Init/Installers/InitInstaller.h"
#include <memory>
#include <string>

namespace GRVN::Project {

void GameBuildList::Register(engine::Application& application, engine::assets::AssetCatalog& catalog,
                             const engine::assets::Resources&) {
    ProjectContextTemplate::Register(application.Templates(), catalog);
    application.Scenes().RegisterScene(std::string(k::Scenes::INIT), [](engine::Scene& scene) {
        auto context = scene.CreateGameObject("SceneContext");
        context->AddComponent<engine::di::SceneContext>()->AddInstaller(std::make_shared<Init::Installers::InitInstaller>());
    });
}

}  // namespace GRVN::Project
