#include "Project/GameBuildList.h"

#include <string>

#include "Auto-generated/Scenes.h"
#include "Game/Characters/Attacks/Projectiles/ProjectileLooks.h"
#include "Game/Characters/Attacks/WeaponModelsBuilder.h"
#include "Game/Characters/BotPlayer/BotPlayerTemplate.h"
#include "Game/Characters/Health/HealVFXTemplate.h"
#include "Game/Characters/Main/LocalPlayerTemplate.h"
#include "Game/Characters/Money/MoneyTemplates.h"
#include "Game/Characters/NPC/Civilians/CivilianTemplate.h"
#include "Game/Characters/NPC/Police/PoliceTemplate.h"
#include "Game/Characters/UI/CharacterCanvasTemplate.h"
#include "Game/UI/HUD/Markers/MarkerTemplates.h"
#include "Game/UI/Modals/Popups/LegalTerms/LegalTermsPopupTemplate.h"
#include "Game/UI/Modals/Popups/Settings/SettingsPopupTemplate.h"
#include "Game/UI/Modals/Popups/Tutorial/TutorialPopupTemplate.h"
#include "Init/InitScene.h"
#include "Lobby/LobbyScene.h"
#include "MainMenu/MainMenuScene.h"
#include "Project/ProjectContextTemplate.h"
#include "QModules/UserConsent/Samples/PersonalizedAdsPopupTemplate.h"
#include "QModules/UserConsent/UserConsentCanvasTemplate.h"
#include "Utils/Debug/DebugMenuPlacement.h"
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
    Game::UI::Modals::Popups::LegalTerms::LegalTermsPopupTemplate::Register(application.Templates());
    QModules::UserConsent::UserConsentCanvasTemplate::Register(application.Templates());
    // Named by the consent settings; the game's own flow never shows it.
    QModules::UserConsent::PersonalizedAdsPopupTemplate::Register(application.Templates());
    Game::Characters::Health::HealVFXTemplate::Register(application.Templates(), catalog);
    Game::Characters::Money::MoneyTemplates::Register(application.Templates());
    Game::Characters::UI::CharacterCanvasTemplate::Register(application.Templates());
    Game::UI::HUD::Markers::MarkerTemplates::Register(application.Templates());
    Game::Characters::Attacks::Projectiles::ProjectileLooks::Register(application.Templates(), catalog);
    Game::Characters::NPC::Police::PoliceTemplate::Register(
        application.Templates(), catalog, Game::Characters::Attacks::WeaponModelsBuilder::PackagedWeaponIds(resources));
    Game::Characters::NPC::Civilians::CivilianTemplate::Register(application.Templates(), catalog);
    Game::Characters::Main::LocalPlayerTemplate::Register(application.Templates(), resources);
    Game::Characters::BotPlayer::BotPlayerTemplate::Register(
        application.Templates(), catalog, Game::Characters::Attacks::WeaponModelsBuilder::PackagedWeaponIds(resources));
    Utils::Debug::DebugMenuPlacement::RegisterTemplates(application.Templates());
    for (std::string_view scene : k::Scenes::BUILD_LIST) {
        // Every scene carries the testers' debug menu after its own contents.
        application.Scenes().RegisterScene(std::string(scene), [build = BuilderOf(scene)](engine::Scene& built) {
            build(built);
            Utils::Debug::DebugMenuPlacement::Place(built);
        });
    }
}

}  // namespace GRVN::Project
