/*
 * Connects scene names and object templates to the code that builds them. Register fills the
 * application's template registry first, then walks the build list and gives each scene a builder
 * chosen by BuilderOf. Match scenes get theirs from GameSceneOf, which prepares the settings for
 * one game type in advance. Nothing is built here: the stored functions run later, when a scene
 * opens, so what they capture by reference has to live that long.
 */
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
#include "Game/Crates/CrateTemplates.h"
#include "Game/GameModes/ChasingMoney/Bots/ChasingMoneyBotPlayerTemplate.h"
#include "Game/GameModes/ChasingMoney/Carriers/CarrierTemplate.h"
#include "Game/GameModes/ChasingMoney/Guards/GuardTemplate.h"
#include "Game/GameModes/District/DistrictController.h"
#include "Game/Scene/GameScene.h"
#include "Game/UI/HUD/Markers/MarkerTemplates.h"
#include "Game/UI/Modals/Popups/LegalTerms/LegalTermsPopupTemplate.h"
#include "Game/UI/Modals/Popups/Settings/SettingsPopupTemplate.h"
#include "Game/UI/Modals/Popups/Tutorial/TutorialPopupTemplate.h"
#include "Game/Vehicles/VehicleTemplates.h"
#include "Init/InitScene.h"
#include "Lobby/LobbyScene.h"
#include "MainMenu/MainMenuScene.h"
#include "Project/ProjectContextTemplate.h"
#include "QModules/UserConsent/Samples/PersonalizedAdsPopupTemplate.h"
#include "QModules/UserConsent/UserConsentCanvasTemplate.h"
#include "Services/GameModes/GameType.h"
#include "Utils/Debug/DebugMenuPlacement.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateRegistry.h"

namespace GRVN::Project {
namespace {

// The city, on which every match scene plays until the team deathmatch levels have their own
// layouts.
constexpr const char* CITY_LEVEL = "CMMapForTeams";
// What a dying civilian or police officer drops in the district.
constexpr Game::GameModes::District::DistrictController::StreetMoney DISTRICT_STREET_MONEY{10, 20, 20, 30};

// Prepares the settings once, at registration, and returns a builder that reuses them each time
// the scene opens. The game type is what distinguishes the match scenes, since they share one
// level name.
engine::SceneBuilder GameSceneOf(const engine::assets::AssetCatalog& catalog,
                                 const engine::assets::Resources& resources, Services::GameModes::GameType gameType) {
    Game::Scene::GameScene::Settings settings;
    settings.levelName = CITY_LEVEL;
    settings.installer = Game::Scene::GameScene::DefaultInstallerSettings(gameType);
    // Optional override: when no colours can be loaded, those from DefaultInstallerSettings stay
    // in place.
    if (auto colors = Game::UI::HUD::TeamMatch::BattleLogColorSettings::Load(resources)) {
        settings.installer.battleLogColorSettings = *colors;
    }
    // The other game types keep whatever DefaultInstallerSettings gave them for street money.
    if (gameType == Services::GameModes::GameType::District) {
        settings.installer.districtStreetMoney = DISTRICT_STREET_MONEY;
    }
    // The settings are copied into the builder because the local ends with this function. The
    // catalog is held by reference, so it must outlive every opening of the scene. `resources` is
    // not captured; it is needed only during registration.
    return [&catalog, settings](engine::Scene& scene) { Game::Scene::GameScene::Build(scene, catalog, settings); };
}

// The builder of each scene of the build list; scenes whose contents are still to come open
// empty.
engine::SceneBuilder BuilderOf(std::string_view scene, const engine::assets::AssetCatalog& catalog,
                               const engine::assets::Resources& resources) {
    using Services::GameModes::GameType;
    // Chooses by exact scene name. The menu-side scenes need no prepared settings, so the address
    // of their static Build function is enough.
    if (scene == k::Scenes::INIT) {
        return &Init::InitScene::Build;
    }
    if (scene == k::Scenes::LOBBY) {
        return &Lobby::LobbyScene::Build;
    }
    if (scene == k::Scenes::MAIN_MENU) {
        return &MainMenu::MainMenuScene::Build;
    }
    // The scene name decides the game type, not the level: this scene becomes a ChasingMoney match
    // and MAP a District one, yet both are built on CITY_LEVEL.
    if (scene == k::Scenes::CMMAP_FOR_TEAMS) {
        return GameSceneOf(catalog, resources, GameType::ChasingMoney);
    }
    if (scene == k::Scenes::MAP) {
        return GameSceneOf(catalog, resources, GameType::District);
    }
    // Three scene names lead to the same kind of match, so apart from their names these scenes are
    // built alike.
    if (scene == k::Scenes::TDMNEIGHBORHOOD_LEVEL || scene == k::Scenes::TDMMAP_FOR_TEAMS ||
        scene == k::Scenes::TDMBANK_LEVEL) {
        return GameSceneOf(catalog, resources, GameType::TeamDeathMatch);
    }
    // An empty function rather than a null one, because the wrapper in Register calls the builder
    // without checking it. A name added to the build list but not handled above ends up here and
    // opens with only the debug menu.
    return [](engine::Scene&) {};
}

}  // namespace

void GameBuildList::Register(engine::Application& application, engine::assets::AssetCatalog& catalog,
                             const engine::assets::Resources& resources) {
    // Templates come before the scenes, and both have to be registered before the application
    // starts, because scene builders and the project context may ask for templates as soon as the
    // first scene opens.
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
    // The weapon ids are read from the packaged resources, here and for both bot templates and the
    // guards. All four therefore work from the same list, and a newly packaged weapon reaches them
    // without a change in this function.
    Game::Characters::NPC::Police::PoliceTemplate::Register(
        application.Templates(), catalog, Game::Characters::Attacks::WeaponModelsBuilder::PackagedWeaponIds(resources));
    Game::Characters::NPC::Civilians::CivilianTemplate::Register(application.Templates(), catalog);
    Game::Characters::Main::LocalPlayerTemplate::Register(application.Templates(), resources);
    Game::Crates::CrateTemplates::Register(application.Templates(), catalog, resources);
    Game::Characters::BotPlayer::BotPlayerTemplate::Register(
        application.Templates(), catalog, Game::Characters::Attacks::WeaponModelsBuilder::PackagedWeaponIds(resources));
    Game::GameModes::ChasingMoney::Bots::ChasingMoneyBotPlayerTemplate::Register(
        application.Templates(), catalog, Game::Characters::Attacks::WeaponModelsBuilder::PackagedWeaponIds(resources));
    Game::Vehicles::VehicleTemplates::Register(application.Templates(), catalog);
    Game::GameModes::ChasingMoney::Carriers::CarrierTemplate::Register(application.Templates(), catalog);
    Game::GameModes::ChasingMoney::Guards::GuardTemplate::Register(
        application.Templates(), catalog, Game::Characters::Attacks::WeaponModelsBuilder::PackagedWeaponIds(resources));
    // Registers what the debug menu needs; the scene wrapper below places the menu itself.
    Utils::Debug::DebugMenuPlacement::RegisterTemplates(application.Templates());
    // Keep the order of BUILD_LIST: the scene registered first is the one the application opens
    // first.
    for (std::string_view scene : k::Scenes::BUILD_LIST) {
        // Every scene carries the testers' debug menu after its own contents.
        application.Scenes().RegisterScene(std::string(scene),
                                           [build = BuilderOf(scene, catalog, resources)](engine::Scene& built) {
                                               build(built);
                                               Utils::Debug::DebugMenuPlacement::Place(built);
                                           });
    }
}

}  // namespace GRVN::Project
