/*
 * Assembles a game scene from code: the context object with its two installers, the cameras, the
 * providers with their parent objects, the money pool and the HUD. Build first fills the installer
 * tables the caller left null from the asset catalog, then hands the settings to the GameInstaller
 * and creates the rest. DefaultInstallerSettings gives a caller a starting point for those
 * settings. The level's own geometry is not made here; the GameLevelLoader added to the context
 * does that when its bindings are installed.
 */
#include "Game/Scene/GameScene.h"

#include <glm/glm.hpp>
#include <memory>
#include <utility>
#include <vector>

#include "Game/Characters/Attacks/Projectiles/ProjectileLooks.h"
#include "Game/Characters/BotPlayer/BotPlayerTemplate.h"
#include "Game/Characters/Main/LocalPlayerTemplate.h"
#include "Game/Characters/Money/MoneyPoolSpawner.h"
#include "Game/Characters/Money/MoneyTemplates.h"
#include "Game/Characters/NPC/Civilians/CivilianTemplate.h"
#include "Game/Characters/NPC/Police/PoliceTemplate.h"
#include "Game/Crates/CrateTemplates.h"
#include "Game/GameModes/ChasingMoney/Bots/ChasingMoneyBotPlayerTemplate.h"
#include "Game/GameModes/ChasingMoney/Carriers/CarrierTemplate.h"
#include "Game/GameModes/ChasingMoney/Guards/GuardTemplate.h"
#include "Game/GameModes/ChasingMoney/HUD/ChasingMoneyHUDBuilder.h"
#include "Game/Scene/CamerasTemplate.h"
#include "Game/Scene/GameLevelLoader.h"
#include "Game/Scene/GameSceneProviders.h"
#include "Game/UI/HUD/GameHUDBuilder.h"
#include "Game/UI/HUD/TeamMatch/TeamMatchHUDBuilder.h"
#include "Game/Vehicles/VehicleTemplates.h"
#include "QModules/EventsManager/IEventBus.h"
#include "Utils/Pools/ISceneObjectPoolFactory.h"
#include "Utils/Settings/AssetReferenceTable.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/di/SceneContext.h"

namespace GRVN::Game::Scene {

namespace {

// One pack of 10 per 10 money, a partial pack from 1.
const glm::vec2 MONEY_PACK{1.0f, 10.0f};

// Creates a new object under the given name and returns a handle to its transform. Each call makes
// another object, so a name is passed only once per scene.
engine::TransformRef Parent(engine::Scene& scene, const char* name) {
    return engine::TransformRef(&scene.CreateGameObject(name)->GetTransform());
}

// Puts the providers component on its own object, then creates one parent object per kind of
// spawned thing and gives the component its handle. A new kind of spawned object needs a parent
// here as well as a getter and a setter in the providers.
void BuildProviders(engine::Scene& scene) {
    engine::Ref<engine::GameObject> object = scene.CreateGameObject(GameScene::PROVIDERS_NAME);
    engine::Ref<GameSceneProviders> providers = object->AddComponent<GameSceneProviders>();
    providers->SetPlayers(Parent(scene, "Players"));
    providers->SetCivilians(Parent(scene, "Civilians"));
    providers->SetPolice(Parent(scene, "Police"));
    providers->SetCarriers(Parent(scene, "Carriers"));
    providers->SetGuards(Parent(scene, "Guards"));
    providers->SetProjectiles(Parent(scene, "Projectiles"));
    providers->SetEffects(Parent(scene, "Effects"));
    providers->SetVehicles(Parent(scene, "Vehicles"));
    providers->SetCrates(Parent(scene, "Crates"));
}

// Sets up the spawner that hands out money pick-ups and the explosion's items, named by template
// rather than by object. The pool's own object serves as the container, so pooled money sits under
// "MoneyPool". The default size is 16 and the maximum 64.
void BuildMoneyPool(engine::Scene& scene) {
    engine::Ref<engine::GameObject> object = scene.CreateGameObject(GameScene::MONEY_POOL_NAME);
    engine::Ref<Characters::Money::MoneyPoolSpawner> pool = object->AddComponent<Characters::Money::MoneyPoolSpawner>();
    pool->SetTemplateToSpawn(Characters::Money::MoneyTemplates::PICK_UP);
    pool->SetMoneyExplosionItem(Characters::Money::MoneyTemplates::EXPLOSION_ITEM);
    pool->SetPoolContainer(engine::TransformRef(&object->GetTransform()));
    pool->SetDefaultPoolSize(GameScene::MONEY_POOL_SIZE);
    pool->SetMaxPoolSize(GameScene::MONEY_POOL_MAX_SIZE);
    // The list holds a single pack size and is shared as const, so the spawner can keep it but not
    // alter it.
    pool->ConfigureMoneyPacks(std::make_shared<const std::vector<glm::vec2>>(std::vector<glm::vec2>{MONEY_PACK}));
}

}  // namespace

// The settings are taken by value because the missing tables are written into them and the
// installer part is then moved away; the caller's copy is untouched. A table the caller has set is
// kept as it is.
void GameScene::Build(engine::Scene& scene, const engine::assets::AssetCatalog& catalog, Settings settings) {
    if (!settings.installer.projectilesTable) {
        using Characters::Attacks::Projectiles::ProjectileLooks;
        // The cast is unchecked, so the catalog entry under this id has to load an
        // AssetReferenceTable. The same holds for the crate and vehicle tables below.
        if (const auto entry = catalog.Find(ProjectileLooks::LOOK_TABLE_ID)) {
            settings.installer.projectilesTable =
                std::static_pointer_cast<const Utils::AssetReferenceTable>(entry->load());
        }
        // Set even when the catalog has no such entry, so the log can still name the table that
        // was looked for. A caller that passes its own table keeps its own name for it.
        settings.installer.projectilesTableName = std::string(ProjectileLooks::LOOK_TABLE_ID);
    }
    // With no catalog entry the table stays null and the scene is built all the same.
    if (!settings.installer.cratesTable) {
        if (const auto entry = catalog.Find(Crates::CrateTemplates::TABLE_ID)) {
            settings.installer.cratesTable = std::static_pointer_cast<const Utils::AssetReferenceTable>(entry->load());
        }
    }
    if (!settings.installer.vehiclesTable) {
        if (const auto entry = catalog.Find(Vehicles::VehicleTemplates::VEHICLES_TABLE_ID)) {
            settings.installer.vehiclesTable =
                std::static_pointer_cast<const Utils::AssetReferenceTable>(entry->load());
        }
    }
    // Copied out before the installer settings are moved below, so the choice of HUD at the end
    // does not read a moved-from object.
    const Services::GameModes::GameType gameType = settings.installer.gameType;
    engine::Ref<engine::GameObject> context = scene.CreateGameObject("SceneContext");
    context->AddComponent<engine::di::SceneContext>()->AddInstaller(
        std::make_shared<GameLevelLoader>(scene, settings.levelName));
    context->AddComponent<GameInstaller>(std::move(settings.installer));
    CamerasTemplate::Build(*scene.CreateGameObject(CamerasTemplate::NAME));
    BuildProviders(scene);
    BuildMoneyPool(scene);
    UI::HUD::GameHUDBuilder::Build(scene);
    // The team modes add their own HUD on top of the common one built just above, which is why it
    // comes second. At most one of the two branches runs; a District scene keeps the common HUD
    // alone.
    if (gameType == Services::GameModes::GameType::TeamDeathMatch) {
        UI::HUD::TeamMatch::TeamMatchHUDBuilder::BuildTeamDeathMatch(scene);
    }
    if (gameType == Services::GameModes::GameType::ChasingMoney) {
        GameModes::ChasingMoney::HUD::ChasingMoneyHUDBuilder::Build(scene);
    }
}

// Leaves the projectile, crate and vehicle tables null, which makes Build take them from the
// catalog. The street money and the battle log colours keep their defaults, so a caller that wants
// others sets them on the result.
GameInstaller::Settings GameScene::DefaultInstallerSettings(Services::GameModes::GameType gameType) {
    GameInstaller::Settings settings;
    settings.gameType = gameType;
    settings.civilianSkinsSettings = Characters::NPC::Civilians::CivilianTemplate::DefaultSkins();
    settings.policeSkinsSettings = Characters::NPC::Police::PoliceTemplate::DefaultSkins();
    settings.playerBotSkinsSettings = Characters::BotPlayer::BotPlayerTemplate::DefaultSkins();
    // The money chase replaces the bot skins set just above: TeamDeathMatch keeps those of
    // BotPlayerTemplate, ChasingMoney ends with those of ChasingMoneyBotPlayerTemplate. The
    // carrier and guard skins below are filled for every game type.
    if (gameType == Services::GameModes::GameType::ChasingMoney) {
        settings.playerBotSkinsSettings = GameModes::ChasingMoney::Bots::ChasingMoneyBotPlayerTemplate::DefaultSkins();
    }
    settings.playerMainSkinSettings.mainCharacter = Characters::Main::LocalPlayerTemplate::NAME;
    settings.carrierSkinsSettings = GameModes::ChasingMoney::Carriers::CarrierTemplate::DefaultSkins();
    settings.guardSkinsSettings = GameModes::ChasingMoney::Guards::GuardTemplate::DefaultSkins();
    return settings;
}

}  // namespace GRVN::Game::Scene
