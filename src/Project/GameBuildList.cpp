#include "Project/GameBuildList.h"

#include <string>

#include "Auto-generated/Scenes.h"
#include "Game/Characters/Attacks/Projectiles/ProjectileLooks.h"
#include "Game/Characters/Attacks/WeaponModelsBuilder.h"
#include "Game/Characters/Health/HealVFXTemplate.h"
#include "Game/Characters/Money/MoneyTemplates.h"
#include "Game/Characters/NPC/Civilians/CivilianTemplate.h"
#include "Game/Characters/NPC/Police/PoliceTemplate.h"
#include "Game/Characters/UI/CharacterCanvasTemplate.h"
#include "Game/UI/Modals/Popups/Settings/SettingsPopupTemplate.h"
#include "Game/UI/Modals/Popups/Tutorial/TutorialPopupTemplate.h"
#include "Init/InitScene.h"
#include "Lobby/LobbyScene.h"
#include "MainMenu/MainMenuScene.h"
#include "Project/ProjectContextTemplate.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateRegistry.h"

namespace GRVN::Project {
namespace {

// The builder of each scene of the build list; scenes whose contents are still to come open
// empty.
engine::SceneBuilder BuilderOf(std::string_view scene) {
    if (scene == k::Scenes::INIT) {
        return &Init::InitScene::Build;
    }
    if (scene == k::Scenes::LOBBY) {
        return &Lobby::LobbyScene::Build;
    }
    if (scene == k::Scenes::MAIN_MENU) {
        return &MainMenu::MainMenuScene::Build;
    }
    return [](engine::Scene&) {};
}

}  // namespace

void GameBuildList::Register(engine::Application& application, engine::assets::AssetCatalog& catalog,
                             const engine::assets::Resources& resources) {
    ProjectContextTemplate::Register(application.Templates(), catalog);
    Game::UI::Modals::Popups::Tutorial::TutorialPopupTemplate::Register(application.Templates());
    Game::UI::Modals::Popups::Settings::SettingsPopupTemplate::Register(application.Templates());
    Game::Characters::Health::HealVFXTemplate::Register(application.Templates(), catalog);
    Game::Characters::Money::MoneyTemplates::Register(application.Templates());
    Game::Characters::UI::CharacterCanvasTemplate::Register(application.Templates());
    Game::Characters::Attacks::Projectiles::ProjectileLooks::Register(application.Templates(), catalog);
    Game::Characters::NPC::Police::PoliceTemplate::Register(
        application.Templates(), catalog, Game::Characters::Attacks::WeaponModelsBuilder::PackagedWeaponIds(resources));
    Game::Characters::NPC::Civilians::CivilianTemplate::Register(application.Templates(), catalog);
    for (std::string_view scene : k::Scenes::BUILD_LIST) {
        application.Scenes().RegisterScene(std::string(scene), BuilderOf(scene));
    }
}

}  // namespace GRVN::Project
