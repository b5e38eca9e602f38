/*
 * Builds a playable street scene for tests and takes it down again. The constructor registers
 * templates, loads the packaged configuration, builds the city and then fills the container with
 * services, ending with a resolved but idle spawner. A test may then edit the police or level
 * rows, spawns the player, initialises the spawner and moves time with Frame or Seconds. The two
 * editable services stand between the configuration and the scene, so edits reach their readers
 * without touching the loaded data. The destructor stops the spawner first and the configuration
 * last.
 */
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Game/Characters/Animations/CharacterAnimation.h"
#include "Game/Characters/Attacks/Projectiles/ProjectileLooks.h"
#include "Game/Characters/Attacks/Projectiles/ProjectilesViewLoader.h"
#include "Game/Characters/Attacks/RangedAttack.h"
#include "Game/Characters/Attacks/WeaponChooser.h"
#include "Game/Characters/Attacks/WeaponModelsBuilder.h"
#include "Game/Characters/Controls/CountedCharacterControls.h"
#include "Game/Characters/Health/CharacterHealth.h"
#include "Game/Characters/Main/Events/MainCharacterSpawnedEvent.h"
#include "Game/Characters/Money/MoneyCanvasItem.h"
#include "Game/Characters/Money/MoneyPoolSpawner.h"
#include "Game/Characters/Money/MoneyTemplates.h"
#include "Game/Characters/NPC/Civilians/BotCivilian.h"
#include "Game/Characters/NPC/Civilians/CivilianTemplate.h"
#include "Game/Characters/NPC/Civilians/TemplateBotCivilianFactory.h"
#include "Game/Characters/NPC/Police/BotPolice.h"
#include "Game/Characters/NPC/Police/PoliceTemplate.h"
#include "Game/Characters/NPC/Police/TemplateBotPoliceFactory.h"
#include "Game/Characters/NPC/Spawner/BotSpawner.h"
#include "Game/Level/GameLevel.h"
#include "Game/Level/LevelBuilder.h"
#include "Game/Level/LevelFileReader.h"
#include "Game/Level/Navigation/LevelNavMeshLoader.h"
#include "Game/Scene/GameSceneProviders.h"
#include "Project/PhysicsLayerSettings.h"
#include "Services/Configs/Config.h"
#include "Services/Configs/LoadConfigProcessor.h"
#include "Services/Configs/LocalConfigService.h"
#include "Services/Levels/LevelsConfigService.h"
#include "Services/Police/PoliceConfigService.h"
#include "Services/Weapons/WeaponService.h"
#include "Services/Weapons/WeaponsConfigService.h"
#include "Utils/Pools/SceneObjectPoolFactory.h"
#include "Utils/Settings/AssetReferenceTable.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/render/Camera.h"
#include "src/Game/Characters/Templates/CharacterTestWorld.h"
#include "src/Support/FixedCamerasProvider.h"

namespace GRVN::Tests {

// The configuration's police rows, or the rows a test put in their place.
class EditablePoliceConfig : public Services::Police::IPoliceConfigService {
public:
    explicit EditablePoliceConfig(std::shared_ptr<Services::Police::IPoliceConfigService> configured)
        : m_configured(std::move(configured)) {}

    // The choice is made on each call, so rows set later take effect at once. It returns a
    // reference to one of the two tables without copying; a reference to the test's rows is not to
    // be kept across a new assignment of rows.
    const PoliceTab& GetPolice() const override { return rows ? *rows : m_configured->GetPolice(); }
    std::optional<PoliceRow> GetPoliceById(std::string_view id) const override {
        // Goes through GetPolice so that edited rows are seen here too, and hands back a copy of
        // the row.
        const auto found = GetPolice().find(std::string(id));
        return found == GetPolice().end() ? std::nullopt : std::optional<PoliceRow>(found->second);
    }
    std::optional<PoliceRow> GetPoliceByLevel(int32_t level) const override {
        // The table is keyed by id, so a level is found by a scan, and the first row with that
        // level wins. No match gives nullopt, as for level 9 in the spawner's tests.
        for (const auto& [id, row] : GetPolice()) {
            if (row.level == level) {
                return row;
            }
        }
        return std::nullopt;
    }

    // Unset means the configured rows. A set but empty table is different: it means there are no
    // police rows at all.
    std::optional<PoliceTab> rows;

private:
    std::shared_ptr<Services::Police::IPoliceConfigService> m_configured;
};

// The configuration's levels, with the current level replaced when a test sets one.
class EditableLevels : public Services::Levels::ILevelsConfigService {
public:
    explicit EditableLevels(std::shared_ptr<Services::Levels::ILevelsConfigService> configured)
        : m_configured(std::move(configured)) {}

    // The full table stays the configured one; setting currentLevel changes only what CurrentLevel
    // returns, not the entry of that level here.
    const LevelsById& Levels() const override { return m_configured->Levels(); }
    Services::Levels::Data::LevelInfo CurrentLevel() const override {
        return currentLevel ? *currentLevel : m_configured->CurrentLevel();
    }

    std::optional<Services::Levels::Data::LevelInfo> currentLevel;

private:
    std::shared_ptr<Services::Levels::ILevelsConfigService> m_configured;
};

// The local player's stand-in of a street scene: an armed character of the Player kind.
class StreetPlayer final : public Game::Characters::Controls::CountedCharacterControls<StreetPlayer> {
public:
    Game::Characters::Data::CharacterType CharacterType() const override {
        return Game::Characters::Data::CharacterType::Player;
    }

protected:
    // The three ragdoll hooks are empty, so entering, updating or leaving that state does nothing
    // of the player's own.
    void EnterRagdollState() override {}
    void UpdateRagdollState() override {}
    void ExitRagdollState() override {}
};

// A game scene on the city as far as its street life needs: the level "CMMapForTeams" built
// and injected, its navigation mesh, the game's layer matrix, the packaged configuration with
// the city's level current, the projectile looks and pools, the money pool, a camera high
// above, the scene providers, the police and civilian templates with their factories, and the
// spawner bound as the scene's installer binds it (not initialised: the test does that).
class StreetSceneWorld {
public:
    static constexpr const char* CITY = "CMMapForTeams";
    // Height of the hand above the player's root, and with it of the weapon models placed there.
    // Tests that aim level with the hand add the same 1.3 to their target.
    static constexpr float HAND_HEIGHT = 1.3f;

    // What a test needs to drive the player. A default one is empty, so its references are usable
    // only after SpawnPlayer has returned it.
    struct Player {
        engine::Ref<engine::GameObject> root;
        engine::Ref<Game::Characters::Health::CharacterHealth> health;
        engine::Ref<Game::Characters::Attacks::RangedAttack> attack;
        std::shared_ptr<Services::Weapons::WeaponService> weapons;
    };

    // The order matters. Looks and templates are registered before the later steps load or create
    // from them, the weapon ids are read before the police template that takes them, and the
    // configuration and the level have to exist when the scene's services are bound. An exception
    // from a step leaves the constructor, and then the destructor does not run.
    StreetSceneWorld() {
        engine::TemplateRegistry& templates = world().App().Templates();
        engine::assets::AssetCatalog& catalog = *characters.services->Catalog();
        Project::PhysicsLayerSettings::Apply(*characters.services->Physics());
        Game::Characters::Attacks::Projectiles::ProjectileLooks::Register(templates, catalog);
        Game::Characters::Money::MoneyTemplates::Register(templates);
        const std::vector<std::string> weaponIds =
            Game::Characters::Attacks::WeaponModelsBuilder::PackagedWeaponIds(*characters.services->Resources());
        m_weaponIds = weaponIds;
        Game::Characters::NPC::Police::PoliceTemplate::Register(templates, catalog, weaponIds);
        Game::Characters::NPC::Civilians::CivilianTemplate::Register(templates, catalog);
        LoadConfiguration();
        BuildLevel();
        BuildSceneServices();
    }

    ~StreetSceneWorld() {
        // The spawner goes first, so that a respawn still waiting cannot put a bot into a scene
        // being taken down. A test may have disposed it already, so its Dispose has to stand a
        // second call.
        if (spawner) {
            spawner->Dispose();
        }
        sceneProviders->Dispose();
        // Scene objects are unloaded while the pools, the loader and the configuration still work,
        // as their own teardown may use them. After that the services go, users before what they
        // use, with the configuration at the end.
        world().App().Scenes().UnloadAll();
        money->Dispose();
        loader->Dispose();
        pools->Dispose();
        m_levels->Dispose();
        m_weaponsConfig->Dispose();
        m_processor->Dispose();
        m_config->Dispose();
    }

    // A copy would share the same services and dispose them a second time, so copying is ruled
    // out.
    StreetSceneWorld(const StreetSceneWorld&) = delete;
    StreetSceneWorld& operator=(const StreetSceneWorld&) = delete;

    engine::testing::World& world() { return characters.world; }

    // The armed local player at `position`, announced to the scene's providers.
    Player SpawnPlayer(const glm::vec3& position, float health = 1000.0f) {
        Player player;
        const std::vector<std::string> weaponIds = m_weaponIds;
        Game::Characters::Templates::CharacterBodyParts parts;
        // The setup function fills parts and player.attack through references while Spawn runs, so
        // both are ready for the lines after it. It only puts the object together; what depends on
        // configuration, pools or cameras is connected afterwards.
        player.root = characters.Spawn(
            [&player, &parts, weaponIds](engine::GameObject& root) {
                root.SetName("Player");
                parts = Game::Characters::Templates::CharacterBodyBuilder::Build(root);
                root.AddComponent<StreetPlayer>();
                player.attack = root.AddComponent<Game::Characters::Attacks::RangedAttack>();
                // An empty object under the body, 1.3 up and 0.4 forward, that carries the weapon
                // models. It is what makes the player's weapon sit at a known height.
                engine::Ref<engine::GameObject> hand =
                    root.GetScene().CreateGameObject("Hand", &parts.body->GetTransform());
                hand->GetTransform().SetLocalPosition(glm::vec3(0.0f, HAND_HEIGHT, 0.4f));
                Game::Characters::Attacks::WeaponModelsBuilder::AddWeaponModels(root, hand->GetTransform(), weaponIds,
                                                                                glm::vec3(0.0f, 0.0f, 0.3f));
            },
            position);
        player.health = parts.health;
        // Each spawned player gets a weapon service of its own on the world's clock, holding a
        // copy of the pistol's data. The pistol is made current before the attack and the chooser
        // receive the service, so both start with a weapon in hand.
        player.weapons = std::make_shared<Services::Weapons::WeaponService>(world().App().GetTime());
        player.weapons->Initialize();
        auto pistol = std::make_shared<Services::Weapons::Data::WeaponData>(*m_weaponsConfig->GetWeaponById("pistol"));
        player.weapons->Weapons().push_back(pistol);
        player.weapons->SetCurrentWeapon(pistol, true);
        // The default of 1000 is there so the player lives through seconds of police fire and a
        // test can still watch the health fall.
        parts.health->Setup(health);
        parts.animation->Init(characters.bus, characters.effects, "Player");
        player.attack->Init(characters.bus, pools, cameras, player.weapons, loader, nullptr,
                            Services::Vibrations::VibrationType::None);
        // The chooser is looked up on the root because this method does not add it itself. It
        // takes the animation and the attack, so it comes after both are initialised.
        root(player).GetComponent<Game::Characters::Attacks::WeaponChooser>()->Init(player.weapons, parts.animation,
                                                                                    player.attack, nullptr);
        // Sent last, so whoever listens for the player finds it with its health, weapon and attack
        // in place.
        Game::Characters::Main::Events::MainCharacterSpawnedEvent spawned;
        spawned.mainCharacterTransform = engine::TransformRef(&player.root->GetTransform());
        characters.bus->Send(spawned);
        return player;
    }

    // One frame, then the scene container's per-frame tick of the pools.
    void Frame(int32_t frames = 1) {
        // The pools are ticked here and not by the engine's step. A test that steps the world
        // directly would leave them without their tick, so time should pass through Frame or
        // Seconds.
        for (int32_t i = 0; i < frames; ++i) {
            world().StepFrames(1);
            pools->Tick();
        }
    }
    // The scene runs at 50 frames a second: 5.5 seconds are 275 frames. The fraction is cut off,
    // so anything under 0.02 seconds runs no frame.
    void Seconds(float seconds) { Frame(static_cast<int32_t>(seconds * 50.0f)); }

    // The resting money pick-ups.
    std::vector<engine::Ref<Game::Characters::Money::MoneyCanvasItem>> PickUps() const {
        std::vector<engine::Ref<Game::Characters::Money::MoneyCanvasItem>> pickUps;
        for (const engine::Ref<engine::GameObject>& object : money->UsedPooledObjects()) {
            if (object) {
                // The component is added even when the object has none, so an entry may be empty
                // and callers test it before use.
                pickUps.push_back(object->GetComponent<Game::Characters::Money::MoneyCanvasItem>());
            }
        }
        return pickUps;
    }

    // Both accessors give the configuration's own services, not the editable ones, so they keep
    // showing the packaged values after a test has replaced rows.
    Services::Police::PoliceConfigService& PoliceConfig() { return *m_policeConfig; }
    Services::Levels::LevelsConfigService& Levels() { return *m_levels; }

    // Declared first, so it is built before the other members and destroyed after them; they use
    // its container, bus, services and world.
    Game::Characters::Testing::CharacterTestWorld characters;
    std::shared_ptr<engine::navigation::NavigationSystem> navigation;
    std::shared_ptr<Utils::Pools::SceneObjectPoolFactory> pools;
    std::shared_ptr<Game::Characters::Attacks::Projectiles::ProjectilesViewLoader> loader;
    std::shared_ptr<FixedCamerasProvider> cameras;
    std::shared_ptr<Game::Characters::Money::MoneyPoolSpawner> money;
    engine::Ref<Game::Scene::GameSceneProviders> sceneProviders;
    engine::Ref<Game::Level::GameLevel> level;
    std::shared_ptr<Game::Characters::NPC::Spawner::BotSpawner> spawner;
    // What the scene's characters and spawner read; a test edits them before the spawner starts.
    std::shared_ptr<EditablePoliceConfig> policeRows;
    std::shared_ptr<EditableLevels> levelRows;

private:
    static engine::GameObject& root(Player& player) { return *player.root; }

    void LoadConfiguration() {
        // One loader serves in both of the configuration's loader parameters and in the processor
        // as well.
        m_configLoader = std::make_shared<Services::Configs::LocalConfigService>(characters.services->Resources());
        m_config = std::make_shared<Services::Configs::Config>(characters.bus, m_configLoader, m_configLoader);
        m_processor = std::make_shared<Services::Configs::LoadConfigProcessor>(m_config, m_configLoader);
        m_weaponsConfig = std::make_shared<Services::Weapons::WeaponsConfigService>(m_config, characters.bus);
        // The current level's name comes from a function, which here always answers with the city,
        // so no saved progress is needed.
        m_levels = std::make_shared<Services::Levels::LevelsConfigService>(m_config, characters.bus,
                                                                           [] { return std::string(CITY); });
        m_policeConfig = std::make_shared<Services::Police::PoliceConfigService>(m_config);
        // The configuration starts first, then the processor that works on it, and only then the
        // weapon and level services that read from it.
        m_config->Initialize();
        m_processor->Initialize();
        m_weaponsConfig->Initialize();
        m_levels->Initialize();
    }

    void BuildLevel() {
        // Failures here throw with a message, so a broken level shows up as such and not as bots
        // that never spawn. The mesh is loaded from this reading of the file, while the builder is
        // given a reader and the name to load the level by.
        const std::optional<Game::Level::Data::LevelFile> city = Game::Level::LevelFileReader().Read(CITY);
        if (!city) {
            throw std::runtime_error("the city does not read");
        }
        navigation = characters.services->Navigation();
        if (!Game::Level::Navigation::LevelNavMeshLoader(navigation).Load(CITY, *city)) {
            throw std::runtime_error("the city has no navigation mesh");
        }
        level = Game::Level::LevelBuilder(characters.services->Physics(), characters.services->Rendering())
                    .Load(Game::Level::LevelFileReader(), CITY, world().ActiveScene());
        if (!level) {
            throw std::runtime_error("the city does not build");
        }
    }

    void BuildSceneServices() {
        engine::di::Container& container = *characters.container;
        // Built on an empty shared pointer, so it points at the application's clock without owning
        // it and never deletes it. The random source below is bound the same way; neither binding
        // may be used after the world is gone.
        container.Bind<engine::Time>().FromInstance(
            std::shared_ptr<engine::Time>(std::shared_ptr<void>(), &world().App().GetTime()));
        container.Bind<engine::Random>().FromInstance(
            std::shared_ptr<engine::Random>(std::shared_ptr<void>(), &world().App().GetRandom()));
        container.BindInterfacesAndSelfTo<Utils::Pools::SceneObjectPoolFactory>().AsSingle().NonLazy();
        container.Bind<Services::Configs::Config>().FromInstance(m_config);
        container.Bind<Services::Weapons::IWeaponsConfigService>().FromInstance(m_weaponsConfig);
        // The editable wrappers are bound in place of the plain services, so whatever the
        // container injects reads a test's rows when there are some and the configuration's
        // otherwise.
        policeRows = std::make_shared<EditablePoliceConfig>(m_policeConfig);
        levelRows = std::make_shared<EditableLevels>(m_levels);
        container.Bind<Services::Police::IPoliceConfigService>().FromInstance(policeRows);
        container.Bind<Services::Levels::ILevelsConfigService>().FromInstance(levelRows);
        container.BindInterfacesTo<Game::Level::GameLevel>().FromComponentInHierarchy().AsSingle();
        // Bound before the object that carries the component exists. That holds only while nothing
        // resolves it until the object is created further down, so avoid adding an eager user of
        // it.
        container.BindInterfacesTo<Game::Scene::GameSceneProviders>().FromComponentInHierarchy().AsSingle();
        container.CreateEagerSingletons();
        pools = container.Resolve<Utils::Pools::SceneObjectPoolFactory>();
        pools->Initialize();

        // Injection comes after the bindings above and before Initialize, so the level starts with
        // its dependencies set.
        container.InjectGameObject(level->GetGameObject());
        level->Initialize();

        engine::Ref<engine::GameObject> providers = world().CreateGameObject("GameSceneProviders");
        // Kept inactive while the component is added and injected, then switched on, so its
        // activation code does not run before the dependencies are there. The camera and the money
        // pool are made in the same way.
        providers->SetActive(false);
        sceneProviders = providers->AddComponent<Game::Scene::GameSceneProviders>();
        container.InjectGameObject(*providers);
        providers->SetActive(true);
        // The parents for projectiles, effects, civilians and police are set before Initialize,
        // and before the loader and the spawner that work with the providers exist.
        sceneProviders->SetProjectiles(engine::TransformRef(&world().CreateGameObject("Projectiles")->GetTransform()));
        sceneProviders->SetEffects(characters.effects);
        sceneProviders->SetCivilians(engine::TransformRef(&world().CreateGameObject("Civilians")->GetTransform()));
        sceneProviders->SetPolice(engine::TransformRef(&world().CreateGameObject("Police")->GetTransform()));
        sceneProviders->Initialize();

        // The catalog hands out loaded assets without their type, so the cast relies on this id
        // belonging to a look table. The constructor registers the looks first, which is why the
        // entry can be used without a check.
        auto table = std::static_pointer_cast<const Utils::AssetReferenceTable>(
            characters.services->Catalog()
                ->Find(Game::Characters::Attacks::Projectiles::ProjectileLooks::LOOK_TABLE_ID)
                ->load());
        loader = std::make_shared<Game::Characters::Attacks::Projectiles::ProjectilesViewLoader>(
            characters.assets, pools, engine::Ref<Game::Scene::IGameSceneProviders>(sceneProviders), table,
            std::string(Game::Characters::Attacks::Projectiles::ProjectileLooks::LOOK_TABLE_ID));
        loader->Initialize();
        container.Bind<Game::Characters::Attacks::Projectiles::IProjectilesViewLoader>().FromInstance(loader);

        engine::Ref<engine::GameObject> cameraObject = world().CreateGameObject("MainCamera");
        cameraObject->SetActive(false);
        engine::Ref<engine::render::Camera> camera = cameraObject->AddComponent<engine::render::Camera>();
        container.InjectGameObject(*cameraObject);
        cameraObject->SetActive(true);
        // Sixty units up, with the 90 degree turn about X taking the +Z axis to straight down.
        cameraObject->GetTransform().SetPosition(glm::vec3(0.0f, 60.0f, 0.0f));
        cameraObject->GetTransform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)));
        cameras = std::make_shared<FixedCamerasProvider>(camera);
        container.Bind<Game::Scene::ICamerasProvider>().FromInstance(cameras);

        // The pool's object has to be in the scene before the binding below is resolved, since
        // that binding searches the hierarchy for it.
        BuildMoney();
        container.Bind<Game::Characters::Money::IMoneyPoolSpawner>()
            .To<Game::Characters::Money::MoneyPoolSpawner>()
            .FromComponentInHierarchy()
            .AsSingle();

        // The factories live inside the container, so a strong pointer back to it would form a
        // cycle and keep both alive for good.
        const std::weak_ptr<engine::di::Container> owner = characters.container;
        auto random = std::shared_ptr<engine::Random>(std::shared_ptr<void>(), &world().App().GetRandom());
        container.Bind<Game::Characters::NPC::Spawner::BotCivilianFactory>().FromInstance(
            std::make_shared<Game::Characters::NPC::Civilians::TemplateBotCivilianFactory>(
                owner, characters.assets, Game::Characters::NPC::Civilians::CivilianTemplate::DefaultSkins(), random));
        container.Bind<Game::Characters::NPC::Spawner::BotPoliceFactory>().FromInstance(
            std::make_shared<Game::Characters::NPC::Police::TemplateBotPoliceFactory>(
                owner, characters.assets, Game::Characters::NPC::Police::PoliceTemplate::DefaultSkins(), random));
        container.BindInterfacesAndSelfTo<Game::Characters::NPC::Spawner::BotSpawner>().AsSingle();
        // Resolved last, when everything bound above is available. Only the object is created; no
        // bot appears until the test calls Initialize.
        spawner = container.Resolve<Game::Characters::NPC::Spawner::BotSpawner>();
    }

    void BuildMoney() {
        engine::Ref<engine::GameObject> object = world().CreateGameObject("MoneyPool");
        object->SetActive(false);
        engine::Ref<Game::Characters::Money::MoneyPoolSpawner> component =
            object->AddComponent<Game::Characters::Money::MoneyPoolSpawner>();
        // Templates, container and sizes are set before Initialize, which starts the pool with
        // them. It begins with 16 pick-ups and is limited to 64.
        component->SetTemplateToSpawn(Game::Characters::Money::MoneyTemplates::PICK_UP);
        component->SetMoneyExplosionItem(Game::Characters::Money::MoneyTemplates::EXPLOSION_ITEM);
        component->SetPoolContainer(&object->GetTransform());
        component->SetDefaultPoolSize(16);
        component->SetMaxPoolSize(64);
        characters.container->InjectGameObject(*object);
        object->SetActive(true);
        component->Initialize();
        // Shares ownership with the lock taken from the component's weak handle, while pointing at
        // the component itself. The destructor still calls Dispose through it after the scenes are
        // unloaded.
        money = std::shared_ptr<Game::Characters::Money::MoneyPoolSpawner>(component.Weak().lock(), component.Get());
        // Packs of 10, a partial one from 1.
        money->ConfigureMoneyPacks(
            std::make_shared<const std::vector<glm::vec2>>(std::vector<glm::vec2>{glm::vec2(1.0f, 10.0f)}));
    }

    // Kept from the constructor so the player carries models of the same weapons the police
    // template was registered with.
    std::vector<std::string> m_weaponIds;
    std::shared_ptr<Services::Configs::LocalConfigService> m_configLoader;
    std::shared_ptr<Services::Configs::Config> m_config;
    std::shared_ptr<Services::Configs::LoadConfigProcessor> m_processor;
    std::shared_ptr<Services::Weapons::WeaponsConfigService> m_weaponsConfig;
    std::shared_ptr<Services::Levels::LevelsConfigService> m_levels;
    std::shared_ptr<Services::Police::PoliceConfigService> m_policeConfig;
};

}  // namespace GRVN::Tests
