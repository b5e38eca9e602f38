#include "Project/GameBuildList.h"

#include "engine/core/Application.h"
#include "engine/core/Scene.h"

namespace GRVN::Project {

void GameBuildList::Register(engine::Application& application, engine::assets::AssetCatalog&,
                             const engine::assets::Resources&) {
    // Start-up's own scene; its contents come with the start-up sequence.
    application.Scenes().RegisterScene("Init", [](engine::Scene&) {});
}

}  // namespace GRVN::Project
