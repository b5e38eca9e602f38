/*
 * Builds, as a base for fixtures, what a projectile needs to fly, hit and explode, and steps it
 * frame by frame. A test places characters and walls, picks a look and a weapon, calls Launch,
 * then calls Frame and reads the recorded hits, the pools or the explosions list. Launch sets up
 * the pools before it spawns from them and hands the projectile the shared factory, bus and
 * cameras. Time should be moved through Frame, since it also ticks the pool factory.
 */
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Auto-generated/Layers.h"
#include "FakeCharacterHealth.h"
#include "Game/Characters/Attacks/Projectiles/ProjectileExplodedEvent.h"
#include "Game/Characters/Attacks/Projectiles/ProjectileLooks.h"
#include "Game/Characters/Attacks/Projectiles/ProjectileViewSettings.h"
#include "Game/Characters/Attacks/Projectiles/RangedProjectile.h"
#include "Game/Characters/Data/ShooterInformation.h"
#include "QModules/EventsManager/EventBus.h"
#include "Services/Weapons/Data/WeaponInfo.h"
#include "Utils/Pools/SceneObjectPool.h"
#include "Utils/Pools/SceneObjectPoolFactory.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSimulator.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/World.h"
#include "engine/tween/TweenManager.h"
#include "src/Support/FixedCamerasProvider.h"

namespace GRVN::Tests::Projectiles {

// The game scene as far as projectiles need it, headless on frames of one physics step: the
// registered looks, a pool factory in a container that also gives the engine systems, an event
// bus, and a main camera at the origin looking along +z.
class ProjectileTestWorld {
public:
    using ProjectileViewSettings = Game::Characters::Attacks::Projectiles::ProjectileViewSettings;
    using RangedProjectile = Game::Characters::Attacks::Projectiles::RangedProjectile;
    using WeaponInfo = Services::Weapons::Data::WeaponInfo;

    ProjectileTestWorld() {
        // Registration fills both the app's templates and the catalog. Look reads the catalog and
        // the pools are set up by template name, so this comes before any launch.
        Game::Characters::Attacks::Projectiles::ProjectileLooks::Register(world.App().Templates(), *catalog);
        // Time and the template registry belong to the app, so they are bound without ownership.
        // The systems after them are shared members and are bound as they are.
        container->Bind<engine::Time>().FromInstance(Unowned(&world.App().GetTime()));
        container->Bind<engine::TemplateRegistry>().FromInstance(Unowned(&world.App().Templates()));
        container->Bind<engine::physics::PhysicsWorld>().FromInstance(physics);
        container->Bind<engine::tween::TweenManager>().FromInstance(tweens);
        container->Bind<engine::render::ParticleSimulator>().FromInstance(particles);
        container->Bind<engine::render::RenderSystem>().FromInstance(rendering);
        // One factory instance, built by CreateEagerSingletons, so the bindings above must stand
        // first. This class drives it by hand: Initialize here, Tick in Frame, Dispose in the
        // destructor.
        container->BindInterfacesAndSelfTo<Utils::Pools::SceneObjectPoolFactory>().AsSingle().NonLazy();
        container->CreateEagerSingletons();
        factory = container->Resolve<Utils::Pools::SceneObjectPoolFactory>();
        factory->Initialize();
        engine::Ref<engine::GameObject> cameraObject = world.CreateGameObject("MainCamera");
        cameras = std::make_shared<Tests::FixedCamerasProvider>(cameraObject->AddComponent<engine::render::Camera>());
        // Each explosion event is copied into the explosions list, so a test can count blasts and
        // read their position and radius after the frame is over.
        bus->AddListener<Game::Characters::Attacks::Projectiles::ProjectileExplodedEvent>(
            [this](Game::Characters::Attacks::Projectiles::ProjectileExplodedEvent event) {
                explosions.push_back(event);
            });
        // The first frame has no time to step; from here on each frame runs one physics step.
        Frame();
    }
    // Members are destroyed only after this body, so the factory is disposed while the world and
    // the container still exist. A derived fixture's destructor has already run by then.
    ~ProjectileTestWorld() { factory->Dispose(); }

    template <typename T>
    using Ref = engine::Ref<T>;

    // One frame, then the container's tick of the pool factory.
    void Frame(int32_t frames = 1) {
        for (int32_t i = 0; i < frames; ++i) {
            // The world steps before the factory ticks in each frame, and the frame counts in the
            // tests rest on that order.
            world.StepFrames(1);
            factory->Tick();
        }
    }

    // Every physics component the tests make goes through here.
    template <typename T>
    Ref<T> AddPhysics(engine::GameObject& object) {
        Ref<T> component = object.AddComponent<T>();
        // The component is added by hand and not made by the container, so it gets the shared
        // physics world here.
        component->Construct(physics);
        return component;
    }

    // A character root with health and one bullet-body sphere per offset from the root.
    Ref<FakeCharacterHealth> Character(const glm::vec3& position,
                                       const std::vector<glm::vec3>& colliderOffsets = {glm::vec3(0.0f)}) {
        Ref<engine::GameObject> root = world.CreateGameObject("Character");
        root->GetTransform().SetPosition(position);
        Ref<FakeCharacterHealth> health = root->AddComponent<FakeCharacterHealth>();
        for (const glm::vec3& offset : colliderOffsets) {
            // The spheres are children while the health sits on the root, so a hit has to be
            // traced up to the parent. Several offsets give several colliders that share one
            // health.
            Ref<engine::GameObject> body = world.ActiveScene().CreateGameObject("BulletBody", &root->GetTransform());
            body->SetLayer(k::Layers::CHARACTER_BULLET_BODY);
            // Offsets are local to the root: with the root at x = 5, an offset of -1.5 puts the
            // sphere's centre at x = 3.5.
            body->GetTransform().SetLocalPosition(offset);
            // With this radius, a character at z = 8 is first touched at z = 7.5 by something
            // flying along +z.
            AddPhysics<engine::physics::SphereCollider>(*body)->SetRadius(0.5f);
        }
        return health;
    }

    Ref<engine::GameObject> Wall(const glm::vec3& position, const glm::vec3& size) {
        Ref<engine::GameObject> wall = world.CreateGameObject("Wall");
        wall->SetLayer(k::Layers::BUILDING);
        wall->GetTransform().SetPosition(position);
        // The size is the full extent: a wall centred at z = 8 and 1 deep has its near face at z =
        // 7.5.
        AddPhysics<engine::physics::BoxCollider>(*wall)->SetSize(size);
        return wall;
    }

    // The id must be a registered one, since the result of Find is used directly. The settings
    // come back as a copy, so changing them leaves the catalog's own untouched.
    ProjectileViewSettings Look(std::string_view id) {
        const std::string assetId =
            std::string(Game::Characters::Attacks::Projectiles::ProjectileLooks::LOOK_ASSET_PREFIX) + std::string(id);
        return *std::static_pointer_cast<ProjectileViewSettings>(catalog->Find(assetId)->load());
    }

    static WeaponInfo Weapon(int32_t damage, int32_t velocity, float lifetime, bool impactOnCollision,
                             float explosionRadius = 0.0f, float minPercentDamage = 0.0f) {
        // Only the fields set below differ from WeaponInfo's defaults. The explosion radius stays
        // 0 unless a test asks for a blast.
        WeaponInfo weapon;
        weapon.Id = "test";
        weapon.Damage = damage;
        weapon.BulletVelocity = velocity;
        weapon.BulletLifetime = lifetime;
        weapon.ImpactOnCollision = impactOnCollision;
        weapon.ExplosionRadius = explosionRadius;
        weapon.ExplosionMinPercentDamage = minPercentDamage;
        return weapon;
    }

    static Game::Characters::Data::ShooterInformation Shooter(std::string id) {
        // The type is Player even for an id such as "police_1", so two shooters made here differ
        // by their id alone.
        return Game::Characters::Data::ShooterInformation(Game::Characters::Data::CharacterType::Player, std::move(id),
                                                          glm::vec3(0.0f, 0.0f, 1.0f), 1.0f, 0.0f, 0, {}, false, 0);
    }

    // Sets up the look's pools (nothing made in advance) and launches one projectile from
    // `position` along `direction`.
    Ref<RangedProjectile> Launch(const ProjectileViewSettings& look, const WeaponInfo& weapon,
                                 const glm::vec3& position, const glm::vec3& direction,
                                 const std::string& shooterId = "0",
                                 const RangedProjectile::Colliders& shooterColliders = {}) {
        for (const std::string* name :
             {&look.projectile, &look.spawnedEffect, &look.mainEffect, &look.hitEffect, &look.bloodEffect}) {
            // A look may leave effects unnamed. Those get no pool, so Pool must not be asked for
            // them.
            if (!name->empty()) {
                factory->SetupPool(*name, &pools->GetTransform(), 0, 32, false);
            }
        }
        // The quaternion takes w first, so these numbers mean no rotation.
        Ref<engine::GameObject> object =
            factory->Spawn(look.projectile, position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), 0.0f, {});
        Ref<RangedProjectile> projectile = object->GetComponent<RangedProjectile>();
        // The look is copied into its own shared pointer, so the projectile does not depend on the
        // caller's variable after Launch returns.
        projectile->Init(factory, bus, cameras, Shooter(shooterId),
                         std::make_shared<const ProjectileViewSettings>(look), weapon, position, position,
                         shooterColliders, direction, true);
        return projectile;
    }

    // A pool must already be set up under this name, by Launch or by a loader, because the result
    // of FindPool is dereferenced directly.
    const Utils::Pools::SceneObjectPool& Pool(const std::string& templateName) {
        return *factory->FindPool(templateName);
    }

    // Moves the main camera far to the side, so nothing near the origin is in view.
    void LookAway() { cameras->MainCamera()->GetTransform().SetPosition(glm::vec3(500.0f, 0.0f, 0.0f)); }

    // Declared first because the members below use the world while they are being constructed. It
    // is also destroyed last, after all of them.
    engine::testing::World world{engine::physics::PhysicsWorld::FIXED_DELTA};
    std::shared_ptr<engine::physics::PhysicsWorld> physics =
        std::make_shared<engine::physics::PhysicsWorld>(world.App());
    std::shared_ptr<engine::tween::TweenManager> tweens = std::make_shared<engine::tween::TweenManager>(world.App());
    std::shared_ptr<engine::render::ParticleSimulator> particles =
        std::make_shared<engine::render::ParticleSimulator>(world.App());
    // The projectiles' renderers (what a window draws of them).
    std::shared_ptr<engine::render::RenderSystem> rendering =
        std::make_shared<engine::render::RenderSystem>(world.App());
    std::shared_ptr<engine::assets::AssetCatalog> catalog = std::make_shared<engine::assets::AssetCatalog>();
    std::shared_ptr<engine::di::Container> container = engine::di::Container::Create();
    // Null until the constructor resolves it from the container; cameras is filled there too, once
    // the camera object exists.
    std::shared_ptr<Utils::Pools::SceneObjectPoolFactory> factory;
    std::shared_ptr<::QModules::EventsManager::EventBus> bus = std::make_shared<::QModules::EventsManager::EventBus>();
    std::shared_ptr<Tests::FixedCamerasProvider> cameras;
    Ref<engine::GameObject> pools = world.CreateGameObject("Pools");
    std::vector<Game::Characters::Attacks::Projectiles::ProjectileExplodedEvent> explosions;

private:
    template <typename T>
    static std::shared_ptr<T> Unowned(T* object) {
        // The aliasing constructor with an empty owner gives a pointer that is not null yet owns
        // nothing, so dropping its last copy deletes nothing. The object must outlive every use of
        // the pointer.
        return std::shared_ptr<T>(std::shared_ptr<void>(), object);
    }
};

}  // namespace GRVN::Tests::Projectiles
