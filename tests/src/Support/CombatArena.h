/*
 * Assembles a fight scene without a display, in which tests spawn armed characters and step
 * frames. The constructor works in order of dependence: projectile looks and collision layers, the
 * weapon configuration, the level, then the pools, scene providers, projectile loader and camera.
 * SpawnFighter builds a body with its weapon models, gives it a weapon service of its own and
 * connects the parts through their Init calls. Frame moves the world and the pools on together.
 * The destructor disposes the services, beginning with the loader and ending with the
 * configuration.
 */
#pragma once

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Game/Characters/Animations/CharacterAnimation.h"
#include "Game/Characters/Attacks/Projectiles/ProjectileLooks.h"
#include "Game/Characters/Attacks/Projectiles/ProjectilesViewLoader.h"
#include "Game/Characters/Attacks/RangedAttack.h"
#include "Game/Characters/Attacks/WeaponChooser.h"
#include "Game/Characters/Attacks/WeaponModelsBuilder.h"
#include "Game/Characters/Controls/CountedCharacterControls.h"
#include "Game/Characters/Health/CharacterHealth.h"
#include "Game/Level/LevelBuilder.h"
#include "Game/Level/LevelFileReader.h"
#include "Game/Scene/GameSceneProviders.h"
#include "Project/PhysicsLayerSettings.h"
#include "Services/Configs/Config.h"
#include "Services/Configs/LoadConfigProcessor.h"
#include "Services/Configs/LocalConfigService.h"
#include "Services/Weapons/WeaponService.h"
#include "Services/Weapons/WeaponsConfigService.h"
#include "Utils/Pools/SceneObjectPoolFactory.h"
#include "Utils/Settings/AssetReferenceTable.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "src/Game/Characters/Templates/CharacterTestWorld.h"
#include "src/Support/FixedCamerasProvider.h"

namespace GRVN::Tests {

// A police-kind fighter of a test arena; knocks change nothing beyond the base's own work.
class ArenaFighter final : public Game::Characters::Controls::CountedCharacterControls<ArenaFighter> {
public:
    Game::Characters::Data::CharacterType CharacterType() const override {
        return Game::Characters::Data::CharacterType::Police;
    }

protected:
    void EnterRagdollState() override {}
    void UpdateRagdollState() override {}
    void ExitRagdollState() override {}
};

// The game scene as far as a fight needs it, headless on frames of one physics step: the arena
// level of content/levels, the game's layer matrix, the packaged weapons, the registered
// projectile looks with their pools and loader, one main camera high above the middle looking
// down, and fighters built from the characters' body and weapon builders through the container.
class CombatArena {
public:
    // Handles to one spawned character. The weapon service is not a component of the scene object,
    // so it is held by shared pointer; the attack and the chooser are handed the same one, and a
    // test that changes it here changes what they see.
    struct Fighter {
        engine::Ref<engine::GameObject> root;
        Game::Characters::Templates::CharacterBodyParts parts;
        engine::Ref<ArenaFighter> controls;
        engine::Ref<Game::Characters::Attacks::RangedAttack> attack;
        engine::Ref<Game::Characters::Attacks::WeaponChooser> chooser;
        std::shared_ptr<Services::Weapons::WeaponService> weapons;
    };

    // The hand's height above the root, where the muzzles are.
    static constexpr float HAND_HEIGHT = 1.3f;

    CombatArena() {
        engine::TemplateRegistry& templates = characters.world.App().Templates();
        // Must come before BuildSceneServices, which looks up the table of looks in this same
        // catalog.
        Game::Characters::Attacks::Projectiles::ProjectileLooks::Register(templates, *characters.services->Catalog());
        // Set before the level and any fighter exist, so their bodies meet the game's collision
        // rules from the first step.
        Project::PhysicsLayerSettings::Apply(*characters.services->Physics());
        LoadWeapons();
        BuildLevel();
        BuildSceneServices();
        // Read once and used for every fighter: SpawnFighter adds models for the whole list, not
        // just for the weapon it is given.
        m_weaponIds =
            Game::Characters::Attacks::WeaponModelsBuilder::PackagedWeaponIds(*characters.services->Resources());
    }

    // The loader goes first because it was built on the pools and the scene providers, and
    // m_config last because the processor and the weapon table were built on it. Members are
    // destroyed after this body has run, so the world and its services still exist here.
    ~CombatArena() {
        loader->Dispose();
        pools->Dispose();
        sceneProviders->Dispose();
        m_weaponsConfig->Dispose();
        m_processor->Dispose();
        m_config->Dispose();
    }

    // A copy would share these services and dispose them a second time.
    CombatArena(const CombatArena&) = delete;
    CombatArena& operator=(const CombatArena&) = delete;

    // Returns a copy, so a test may change it before passing it to SpawnFighter without touching
    // the table. An unknown id throws, which stops the test at once instead of arming a fighter
    // with default values.
    Services::Weapons::Data::WeaponInfo Weapon(const std::string& id) const {
        const std::optional<Services::Weapons::Data::WeaponInfo> weapon = m_weaponsConfig->GetWeaponById(id);
        if (!weapon) {
            throw std::runtime_error("the packaged configuration has no weapon " + id);
        }
        return *weapon;
    }

    // A fighter at `position` turned `yawDegrees` about the up axis (0 faces +z), holding the
    // weapon as its default, with `health` points.
    Fighter SpawnFighter(const std::string& name, const glm::vec3& position, float yawDegrees,
                         const Services::Weapons::Data::WeaponInfo& weapon, float health,
                         const Game::Characters::Templates::CharacterBodySettings& settings = {}) {
        Fighter fighter;
        const std::vector<std::string> weaponIds = m_weaponIds;
        // The callback fills `fighter` by reference while Spawn runs, and the code below depends
        // on its parts being there when Spawn returns. The settings, ids and name are captured by
        // value.
        fighter.root = characters.Spawn(
            [&fighter, settings, weaponIds, name](engine::GameObject& root) {
                root.SetName(name);
                fighter.parts = Game::Characters::Templates::CharacterBodyBuilder::Build(root, settings);
                fighter.controls = root.AddComponent<ArenaFighter>();
                fighter.attack = root.AddComponent<Game::Characters::Attacks::RangedAttack>();
                // The hand hangs on the body and not on the root, so the weapon models move with
                // the body.
                engine::Ref<engine::GameObject> hand =
                    root.GetScene().CreateGameObject("Hand", &fighter.parts.body->GetTransform());
                hand->GetTransform().SetLocalPosition(glm::vec3(0.0f, HAND_HEIGHT, 0.4f));
                fighter.chooser = Game::Characters::Attacks::WeaponModelsBuilder::AddWeaponModels(
                    root, hand->GetTransform(), weaponIds, glm::vec3(0.0f, 0.0f, 0.3f));
            },
            position);
        // A positive yaw turns +z towards +x: at 90 degrees the fighter faces +x.
        fighter.root->GetTransform().SetRotation(glm::angleAxis(glm::radians(yawDegrees), glm::vec3(0, 1, 0)));

        // One service for each fighter keeps the ammo and reloads of opponents apart.
        fighter.weapons = std::make_shared<Services::Weapons::WeaponService>(characters.world.App().GetTime());
        fighter.weapons->Initialize();
        auto armed = std::make_shared<Services::Weapons::Data::WeaponData>(weapon);
        // The weapon is listed and made current before the attack and the chooser are given the
        // service, so they start with a weapon in hand.
        fighter.weapons->Weapons().push_back(armed);
        fighter.weapons->SetCurrentWeapon(armed, true);

        fighter.parts.health->Setup(health);
        fighter.parts.animation->Init(characters.bus, characters.effects, name);
        fighter.attack->Init(characters.bus, pools, cameras, fighter.weapons, loader, nullptr,
                             Services::Vibrations::VibrationType::None);
        // Comes last because it is handed the animation and the attack, which are both set up by
        // now.
        fighter.chooser->Init(fighter.weapons, fighter.parts.animation, fighter.attack, nullptr);
        return fighter;
    }

    const std::shared_ptr<Services::Configs::Config>& ConfigService() const { return m_config; }
    const std::shared_ptr<Services::Weapons::WeaponsConfigService>& WeaponsConfig() const { return m_weaponsConfig; }

    // One frame, then the scene container's per-frame tick of the pools.
    void Frame(int32_t frames = 1) {
        // The pair repeats for each frame, so Frame(3) gives three pool ticks, just as three calls
        // of Frame() would.
        for (int32_t i = 0; i < frames; ++i) {
            characters.world.StepFrames(1);
            pools->Tick();
        }
    }

    // Lets the looks that fighters asked for finish loading.
    void SettleLooks() { Frame(2); }

    // Declared first because everything else is built from its world, bus, container and services.
    // Members are destroyed in reverse order, so it also outlives them.
    Game::Characters::Testing::CharacterTestWorld characters;
    std::shared_ptr<Utils::Pools::SceneObjectPoolFactory> pools;
    std::shared_ptr<Game::Characters::Attacks::Projectiles::ProjectilesViewLoader> loader;
    std::shared_ptr<FixedCamerasProvider> cameras;
    engine::Ref<engine::render::Camera> camera;
    engine::Ref<Game::Scene::GameSceneProviders> sceneProviders;
    engine::Ref<engine::GameObject> level;

private:
    void LoadWeapons() {
        m_configLoader = std::make_shared<Services::Configs::LocalConfigService>(characters.services->Resources());
        // The same local service fills two separate parameters of the configuration.
        m_config = std::make_shared<Services::Configs::Config>(characters.bus, m_configLoader, m_configLoader);
        m_processor = std::make_shared<Services::Configs::LoadConfigProcessor>(m_config, m_configLoader);
        m_weaponsConfig = std::make_shared<Services::Weapons::WeaponsConfigService>(m_config, characters.bus);
        // Initialised in order of dependence: the configuration, the processor working on it, then
        // the weapon table. Weapon() relies on the last of them having run.
        m_config->Initialize();
        m_processor->Initialize();
        m_weaponsConfig->Initialize();
    }

    void BuildLevel() {
        const std::optional<Game::Level::Data::LevelFile> arena = Game::Level::LevelFileReader().Read("Arena");
        // Stops the construction with a clear message instead of letting fights run in an empty
        // scene.
        if (!arena) {
            throw std::runtime_error("the arena level does not read");
        }
        level = Game::Level::LevelBuilder(characters.services->Physics(), characters.services->Rendering())
                    .Build(*arena, characters.world.ActiveScene());
    }

    void BuildSceneServices() {
        engine::di::Container& container = *characters.container;
        // A shared pointer with an empty owner: it points at the application's Time but does not
        // own it, so the container cannot delete it. The application therefore has to outlive
        // every use of this binding.
        container.Bind<engine::Time>().FromInstance(
            std::shared_ptr<engine::Time>(std::shared_ptr<void>(), &characters.world.App().GetTime()));
        container.BindInterfacesAndSelfTo<Utils::Pools::SceneObjectPoolFactory>().AsSingle().NonLazy();
        // Creates the pool factory at once as a single instance; the Resolve below returns that
        // instance, so `pools` and anything injected later share it.
        container.CreateEagerSingletons();
        pools = container.Resolve<Utils::Pools::SceneObjectPoolFactory>();
        pools->Initialize();

        engine::Ref<engine::GameObject> providers = characters.world.CreateGameObject("GameSceneProviders");
        // Kept inactive until injection is done, so the component does not become active without
        // its dependencies.
        providers->SetActive(false);
        sceneProviders = providers->AddComponent<Game::Scene::GameSceneProviders>();
        container.InjectGameObject(*providers);
        providers->SetActive(true);
        // The parent for projectiles and the effects are handed over before Initialize, so it runs
        // with both in place.
        sceneProviders->SetProjectiles(
            engine::TransformRef(&characters.world.CreateGameObject("Projectiles")->GetTransform()));
        sceneProviders->SetEffects(characters.effects);
        sceneProviders->Initialize();

        // static_pointer_cast makes no check at run time, so the entry stored under LOOK_TABLE_ID
        // has to be an AssetReferenceTable.
        auto table = std::static_pointer_cast<const Utils::AssetReferenceTable>(
            characters.services->Catalog()
                ->Find(Game::Characters::Attacks::Projectiles::ProjectileLooks::LOOK_TABLE_ID)
                ->load());
        loader = std::make_shared<Game::Characters::Attacks::Projectiles::ProjectilesViewLoader>(
            characters.assets, pools, engine::Ref<Game::Scene::IGameSceneProviders>(sceneProviders), table,
            std::string(Game::Characters::Attacks::Projectiles::ProjectileLooks::LOOK_TABLE_ID));
        loader->Initialize();

        // High above the middle, looking straight down on the whole arena.
        engine::Ref<engine::GameObject> cameraObject = characters.world.CreateGameObject("MainCamera");
        // The camera follows the same sequence as the providers: inactive, component added,
        // injected, then activated.
        cameraObject->SetActive(false);
        camera = cameraObject->AddComponent<engine::render::Camera>();
        container.InjectGameObject(*cameraObject);
        cameraObject->SetActive(true);
        cameraObject->GetTransform().SetPosition(glm::vec3(0.0f, 40.0f, 0.0f));
        // A quarter turn about the x axis takes +z to -y, so from a height of 40 the camera faces
        // the ground.
        cameraObject->GetTransform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)));
        cameras = std::make_shared<FixedCamerasProvider>(camera);
    }

    std::shared_ptr<Services::Configs::LocalConfigService> m_configLoader;
    std::shared_ptr<Services::Configs::Config> m_config;
    std::shared_ptr<Services::Configs::LoadConfigProcessor> m_processor;
    std::shared_ptr<Services::Weapons::WeaponsConfigService> m_weaponsConfig;
    std::vector<std::string> m_weaponIds;
};

}  // namespace GRVN::Tests
