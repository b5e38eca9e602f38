/*
 * Builds a scene in which crates can be spawned and collected without the full game. The
 * constructor registers templates and weapons, opens a child container, places the camera and the
 * scene providers in the world, then binds and resolves the factory and the spawner. A test sets
 * the level, initialises the spawner, makes collectors with SpawnCollector and steps time. It can
 * then count crate objects or asset references to see what appeared and what was given back. The
 * destructor takes things down again, spawner first.
 */
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Game/Characters/Attacks/Grenades/CharacterGrenadeService.h"
#include "Game/Characters/Crates/CrateCollector.h"
#include "Game/Characters/Health/CharacterHealth.h"
#include "Game/Crates/CrateSpawner.h"
#include "Game/Crates/CrateTemplates.h"
#include "Game/Crates/TemplateCrateFactory.h"
#include "Game/Scene/GameSceneProviders.h"
#include "Services/Levels/ILevelsConfigService.h"
#include "Services/Weapons/WeaponService.h"
#include "Utils/Settings/AssetReferenceTable.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/di/ConcreteBinder.h"
#include "engine/di/Container.h"
#include "engine/di/ContractBinder.h"
#include "engine/render/Camera.h"
#include "src/Game/Characters/Templates/CharacterTestWorld.h"
#include "src/Support/ConfigRows.h"
#include "src/Support/FakeWeaponsConfigService.h"
#include "src/Support/FixedCamerasProvider.h"
#include "src/Support/LoadedConfig.h"

namespace GRVN::Tests {

// The level the test gives the spawner.
class GivenLevel final : public Services::Levels::ILevelsConfigService {
public:
    // The map stays empty; the level a test chooses is handed out through CurrentLevel alone.
    const LevelsById& Levels() const override { return m_levels; }
    Services::Levels::Data::LevelInfo CurrentLevel() const override { return level; }

    // Public and returned by value on each call, so a change made here is seen the next time
    // CurrentLevel is asked, but not in a copy taken earlier.
    Services::Levels::Data::LevelInfo level;

private:
    LevelsById m_levels;
};

// The crate settings of a scene: medkits of "crate_medkit" with a 25 s cooldown, dropped
// weapons thrown 2 units along +x and kept when out of sight.
inline QModules::GameConfiguration::ConfigLoader::Settings CrateSettings() {
    QModules::GameConfiguration::ConfigLoader::Settings settings;
    // The same key under which ConfigWith stores these settings.
    settings.id = "main";
    settings.crateMedkitModel = "crate_medkit";
    settings.crateMedkitCollectCooldown = 25;
    settings.crateCollectDistance = 1.5f;
    settings.dropWeaponDistance = 2.0f;
    // With a single direction in the list, a dropped weapon's place can be predicted whichever
    // entry is picked.
    settings.dropWeaponDirections = {glm::vec3(1.0f, 0.0f, 0.0f)};
    settings.dropWeaponDisappear = false;
    return settings;
}

// A game scene as far as its crates go: a scene container below the project's with the
// configuration (the given settings), weapons whose crates are the packaged models (pistol
// without a cooldown, rifle and shotgun with 5 s, the grenade with none), a camera high above
// the middle, the scene providers with their crates parent, the packaged crate templates and
// table, the factory and the spawner bound as the game installer binds them. The spawner is not
// initialised: the test sets the level first.
class CrateSceneWorld {
public:
    static constexpr float RIFLE_COOLDOWN = 5.0f;

    // The order of the steps matters. The templates are registered before the table is looked up
    // in the catalog, and the camera, the providers and the table must exist before Bind, which
    // passes them on and resolves from them.
    explicit CrateSceneWorld(QModules::GameConfiguration::ConfigLoader::Settings settings = CrateSettings())
        : m_config(ConfigWith(std::move(settings))) {
        engine::assets::AssetCatalog& catalog = *characters.services->Catalog();
        Game::Crates::CrateTemplates::Register(characters.world.App().Templates(), catalog,
                                               *characters.services->Resources());
        AddWeapon("pistol", "crate_pistol", 0.0f);
        AddWeapon("rifle", "crate_rifle", RIFLE_COOLDOWN);
        AddWeapon("shotgun", "crate_shotgun", RIFLE_COOLDOWN);
        AddWeapon("grenade", "crate_grenade", 0.0f);
        scene = engine::di::Container::Create(characters.container);
        // The container is told which scene to search, which the binding of the providers by
        // FromComponentInHierarchy needs when it is resolved.
        scene->SetHierarchy(characters.world.ActiveScene());
        BuildCamera();
        BuildProviders();
        // The catalog loads the table as an untyped pointer, hence the cast. The lookup relies on
        // the registration above having added TABLE_ID.
        table = std::static_pointer_cast<const Utils::AssetReferenceTable>(
            catalog.Find(Game::Crates::CrateTemplates::TABLE_ID)->load());
        Bind();
    }

    // The spawner goes first, while the providers and the crates parent it works with are still
    // there. The container is released last because both were reached through it.
    ~CrateSceneWorld() {
        spawner->Dispose();
        sceneProviders->Dispose();
        scene->Release();
    }

    // Copying is ruled out because two copies would share one spawner and one container, and each
    // would dispose of them.
    CrateSceneWorld(const CrateSceneWorld&) = delete;
    CrateSceneWorld& operator=(const CrateSceneWorld&) = delete;

    void Frames(int32_t count = 1) { characters.world.StepFrames(count); }
    void Seconds(double seconds) { characters.world.StepSeconds(seconds); }

    // A character at `position` that collects both kinds, as a bot's collector does, with the
    // pistol as its default weapon and 40 of 100 health.
    struct Collector {
        engine::Ref<engine::GameObject> root;
        engine::Ref<Game::Characters::Health::CharacterHealth> health;
        std::shared_ptr<Services::Weapons::WeaponService> weapons;
        std::shared_ptr<Game::Characters::Attacks::Grenades::CharacterGrenadeService> grenades;
        std::unique_ptr<Game::Characters::Crates::CrateCollector> collector;

        // Makes one check from where the root stands now, so a test can move the root between
        // calls. Nothing here checks by itself as frames pass.
        void Check() { collector->CheckCrates(root->GetTransform(), nullptr); }
    };
    Collector SpawnCollector(const glm::vec3& position) {
        Collector made;
        made.root = characters.world.CreateGameObject("Collector");
        made.root->GetTransform().SetPosition(position);
        made.health = made.root->AddComponent<Game::Characters::Health::CharacterHealth>();
        made.health->SetAssetReferenceService(characters.assets);
        made.health->Setup(100.0f);
        // Leaves 100 - 60 = 40 health, so a medkit has something to heal.
        made.health->DealDamage(60.0f, Game::Characters::Data::ShooterInformation());
        made.weapons = std::make_shared<Services::Weapons::WeaponService>(characters.world.App().GetTime());
        made.weapons->Initialize();
        // The default weapon is made from the same entry that describes the pistol's crate, so its
        // id matches the weapon found in such a crate.
        made.weapons->SetCurrentWeapon(
            std::make_shared<Services::Weapons::Data::WeaponData>(weapons->weapons["pistol"]), true);
        made.grenades = std::make_shared<Game::Characters::Attacks::Grenades::CharacterGrenadeService>(
            characters.world.App().GetTime());
        // The distance equals the one in CrateSettings but is written out here, so other settings
        // given to the constructor do not change it.
        made.collector = std::make_unique<Game::Characters::Crates::CrateCollector>(spawner, 1.5f);
        // Each setup call adds one kind of crate to what is collected; both are made, so the
        // collector takes medkits as well as weapons and grenades.
        made.collector->SetupMedkits(made.health);
        made.collector->SetupWeapons(made.weapons, made.grenades, characters.bus);
        return made;
    }

    // The objects under the scene's crates parent, destroyed ones left out.
    std::size_t CrateObjects() const {
        std::size_t count = 0;
        for (engine::Transform* child : cratesParent->GetTransform().Children()) {
            // A destroyed object can still be listed under its parent for a while, so it is
            // counted as 0.
            count += child->GetGameObject().IsDestroyed() ? 0 : 1;
        }
        return count;
    }

    // Takes the crate model's name as used in the settings and weapons, such as "crate_medkit",
    // and turns it into the template's name, which is the key the references are counted under.
    int32_t References(const std::string& crateModel) const {
        return characters.services->Addressables()->ReferenceCount(
            engine::assets::AssetReference{Game::Crates::CrateTemplates::TemplateName(crateModel)});
    }

    // Declared first, so it is destroyed after the public members below, which refer to its world,
    // container and services.
    Game::Characters::Testing::CharacterTestWorld characters;
    std::shared_ptr<engine::di::Container> scene;
    std::shared_ptr<GivenLevel> levels = std::make_shared<GivenLevel>();
    std::shared_ptr<FakeWeaponsConfigService> weapons = std::make_shared<FakeWeaponsConfigService>();
    std::shared_ptr<const Utils::AssetReferenceTable> table;
    engine::Ref<engine::render::Camera> camera;
    engine::Ref<Game::Scene::GameSceneProviders> sceneProviders;
    engine::Ref<engine::GameObject> cratesParent;
    // Bound as the installer binds it: under CrateFactory with the crates table as argument.
    std::shared_ptr<Game::Crates::TemplateCrateFactory> factory;
    std::shared_ptr<Game::Crates::CrateSpawner> spawner;

private:
    // Starts from the minimal configuration and replaces just its "main" settings, so the rest
    // stays loadable without the test having to fill it in.
    static std::unique_ptr<LoadedConfig> ConfigWith(QModules::GameConfiguration::ConfigLoader::Settings settings) {
        QModules::GameConfiguration::ConfigLoader::ConfigData data = MinimalConfigData();
        data.settings["main"] = std::move(settings);
        return std::make_unique<LoadedConfig>(std::move(data));
    }

    // The weapons differ only in id, crate model and crate cooldown; the other values are the same
    // because the crates do not depend on them here.
    void AddWeapon(const std::string& id, const std::string& crateModel, float cooldown) {
        Services::Weapons::Data::WeaponInfo weapon;
        weapon.Id = id;
        weapon.Capacity = 10;
        weapon.AmmoInfinite = true;
        weapon.CrateModel = crateModel;
        weapon.CrateCooldown = cooldown;
        weapons->Add(weapon);
    }

    void BuildCamera() {
        engine::Ref<engine::GameObject> object = characters.world.CreateGameObject("MainCamera");
        // The object is kept inactive while the component is added and injected, so that the
        // component has its dependencies by the time it becomes active. BuildProviders does the
        // same.
        object->SetActive(false);
        camera = object->AddComponent<engine::render::Camera>();
        characters.container->InjectGameObject(*object);
        object->SetActive(true);
        object->GetTransform().SetPosition(glm::vec3(0.0f, 40.0f, 0.0f));
        // A quarter turn about x takes +z to -y, so a camera looking along its +z faces straight
        // down from a height of 40.
        object->GetTransform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)));
    }

    void BuildProviders() {
        engine::Ref<engine::GameObject> object = characters.world.CreateGameObject("GameSceneProviders");
        object->SetActive(false);
        sceneProviders = object->AddComponent<Game::Scene::GameSceneProviders>();
        characters.container->InjectGameObject(*object);
        object->SetActive(true);
        cratesParent = characters.world.CreateGameObject("Crates");
        // The crates parent is handed over before Initialize, so the providers are complete when
        // they start.
        sceneProviders->SetCrates(engine::TransformRef(&cratesParent->GetTransform()));
        sceneProviders->Initialize();
    }

    void Bind() {
        engine::di::Container& container = *scene;
        container.Bind<Services::Configs::Config>().FromInstance(m_config->Config());
        container.Bind<Services::Weapons::IWeaponsConfigService>().FromInstance(weapons);
        container.Bind<Services::Levels::ILevelsConfigService>().FromInstance(levels);
        container.Bind<Game::Scene::ICamerasProvider>().FromInstance(std::make_shared<FixedCamerasProvider>(camera));
        // Finds the component that BuildProviders placed in the scene instead of creating one, so
        // the container and the sceneProviders member refer to the same object.
        container.Bind<Game::Scene::IGameSceneProviders>()
            .To<Game::Scene::GameSceneProviders>()
            .FromComponentInHierarchy()
            .AsSingle();
        // Shares the world's generator without owning it: the pointer is built on an empty owner,
        // so letting go of it deletes nothing. It stays valid only as long as the world does.
        container.Bind<engine::Random>().FromInstance(
            std::shared_ptr<engine::Random>(std::shared_ptr<void>(), &characters.world.App().GetRandom()));
        // The table is passed as an argument at binding time, which is why it has to be loaded
        // before Bind is called.
        container.Bind<Game::Crates::CrateFactory>()
            .To<Game::Crates::TemplateCrateFactory>()
            .WithArguments(table)
            .AsSingle();
        // Resolved through the bound contract and cast down, so that tests can reach the concrete
        // type. As the binding is single, this is the instance that later requests for
        // CrateFactory get too.
        factory = std::dynamic_pointer_cast<Game::Crates::TemplateCrateFactory>(
            container.Resolve<Game::Crates::CrateFactory>());
        container.BindInterfacesAndSelfTo<Game::Crates::CrateSpawner>().AsSingle();
        // Resolving creates the spawner with the bindings made above, so it comes after them.
        spawner = container.Resolve<Game::Crates::CrateSpawner>();
    }

    // Kept for the scene's lifetime because the configuration bound in the container comes from
    // it.
    std::unique_ptr<LoadedConfig> m_config;
};

}  // namespace GRVN::Tests
