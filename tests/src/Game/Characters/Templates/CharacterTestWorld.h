#pragma once

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "Game/Characters/Animations/CharacterAnimation.h"
#include "Game/Characters/Health/CharacterHealth.h"
#include "Game/Characters/Health/HealVFXTemplate.h"
#include "Game/Characters/Templates/CharacterBodyBuilder.h"
#include "QModules/EventsManager/EventBus.h"
#include "Services/Assets/AssetReferenceService.h"
#include "engine/assets/Addressables.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Pose.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/di/Container.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/EngineServices.h"
#include "engine/runtime/EngineServicesInstaller.h"
#include "engine/testing/World.h"

namespace GRVN::Game::Characters::Testing {

// A headless world of one physics step per frame with the engine's services, a container
// that binds them as the project's does, the bus and the asset-reference service, and the heal
// effect's template in the catalog. Objects from templates come through the container, so they
// are injected before they wake.
class CharacterTestWorld {
public:
    CharacterTestWorld()
        : world(engine::physics::PhysicsWorld::FIXED_DELTA),
          m_dataDirectory(std::filesystem::temp_directory_path() /
                          ("grvn-characters-" + std::to_string(getpid()) + "-" + std::to_string(NextId()))) {
        std::filesystem::create_directories(m_dataDirectory);
        services = std::make_shared<engine::runtime::EngineServices>(
            world.App(),
            engine::runtime::EngineServicesOptions{engine::assets::Resources::DefaultRoot(), m_dataDirectory});
        Health::HealVFXTemplate::Register(world.App().Templates(), *services->Catalog());
        assets = std::make_shared<Services::Assets::AssetReferenceService>(services->Addressables());
        assets->Initialize();
        container = engine::di::Container::Create();
        engine::runtime::EngineServicesInstaller(services).InstallBindings(*container);
        container->Bind<QModules::EventsManager::IEventBus>().FromInstance(bus);
        container->Bind<Services::Assets::IAssetReferenceService>().FromInstance(assets);
        // The application owns its registry; the container only borrows it.
        container->Bind<engine::TemplateRegistry>().FromInstance(
            std::shared_ptr<engine::TemplateRegistry>(std::shared_ptr<void>(), &world.App().Templates()));
        container->SetHierarchy(world.ActiveScene());
        effects = &world.CreateGameObject("Effects")->GetTransform();
        // The first frame has no time to step; from here on each frame runs one step.
        world.StepFrames(1);
    }

    ~CharacterTestWorld() {
        world.App().Scenes().UnloadAll();
        container->Release();
        std::error_code ignored;
        std::filesystem::remove_all(m_dataDirectory, ignored);
    }

    CharacterTestWorld(const CharacterTestWorld&) = delete;
    CharacterTestWorld& operator=(const CharacterTestWorld&) = delete;

    // Every physics component of a test is made here, on an object of the test's own: the
    // object is held inactive while the component is added and injected, as a template's are.
    template <typename T>
    engine::Ref<T> AddPhysics(engine::GameObject& object) {
        const bool active = object.ActiveSelf();
        object.SetActive(false);
        engine::Ref<T> component = object.AddComponent<T>();
        container->InjectGameObject(object);
        object.SetActive(active);
        return component;
    }

    // A 40 x 1 x 40 static box whose top is at y = 0.
    engine::Ref<engine::GameObject> Ground() {
        engine::Ref<engine::GameObject> ground = world.CreateGameObject("Ground");
        ground->GetTransform().SetPosition(glm::vec3(0.0f, -0.5f, 0.0f));
        AddPhysics<engine::physics::BoxCollider>(*ground)->SetSize(glm::vec3(40.0f, 1.0f, 40.0f));
        return ground;
    }

    // Instantiates through the container a template built by `build`, at `position`.
    engine::Ref<engine::GameObject> Spawn(std::function<void(engine::GameObject&)> build,
                                          const glm::vec3& position = glm::vec3(0.0f)) {
        const std::string name = "Tests/Character" + std::to_string(m_templates++);
        world.App().Templates().Register(name, std::move(build));
        return container->InstantiateTemplate(name, engine::Pose{position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)});
    }

    // A character of the body builder with full health 100, set up as its controls would.
    struct Character {
        engine::Ref<engine::GameObject> root;
        Templates::CharacterBodyParts parts;
    };
    Character SpawnCharacter(const Templates::CharacterBodySettings& settings = {},
                             const glm::vec3& position = glm::vec3(0.0f),
                             std::function<void(engine::GameObject&)> extra = {}) {
        Character character;
        character.root = Spawn(
            [&character, settings, extra](engine::GameObject& root) {
                root.SetName("Character");
                character.parts = Templates::CharacterBodyBuilder::Build(root, settings);
                if (extra) {
                    extra(root);
                }
            },
            position);
        character.parts.health->Setup(100.0f);
        character.parts.animation->Init(bus, effects, "Character");
        return character;
    }

    void StepSeconds(double seconds) { world.StepSeconds(seconds); }

    // Before the services: the application outlives them.
    engine::testing::World world;
    std::shared_ptr<engine::runtime::EngineServices> services;
    std::shared_ptr<QModules::EventsManager::EventBus> bus = std::make_shared<QModules::EventsManager::EventBus>();
    std::shared_ptr<Services::Assets::AssetReferenceService> assets;
    std::shared_ptr<engine::di::Container> container;
    engine::TransformRef effects;

private:
    static int32_t NextId() {
        static int32_t next = 0;
        return next++;
    }

    std::filesystem::path m_dataDirectory;
    int32_t m_templates = 0;
};

}  // namespace GRVN::Game::Characters::Testing
