/*
 * Gives the attack tests a complete shooter whose surroundings are partly real and partly
 * recorded. Pools, weapon service, event bus and the ranged attack itself are the real ones, while
 * projectiles, look loading, vibration and animation are fakes that note what they are asked to
 * do. A test calls Hold to equip a weapon, which leads from the weapon's look id through the
 * loader to a pool for the look's template. It then attacks, steps the world and reads the
 * launches and the events the rig has collected. The members of the rig are built from one
 * another, so their order matters.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Game/Characters/Animations/ICharacterAnimation.h"
#include "Game/Characters/Attacks/Events/GrenadeThrownEvent.h"
#include "Game/Characters/Attacks/Events/ProjectileFiredEvent.h"
#include "Game/Characters/Attacks/Projectiles/IProjectilesViewLoader.h"
#include "Game/Characters/Attacks/Projectiles/IRangedProjectile.h"
#include "Game/Characters/Attacks/RangedAttack.h"
#include "Game/Scene/ICamerasProvider.h"
#include "QModules/EventsManager/EventBus.h"
#include "Services/Vibrations/IVibrationService.h"
#include "Services/Weapons/Data/WeaponData.h"
#include "Services/Weapons/WeaponService.h"
#include "Utils/Pools/SceneObjectPoolFactory.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/di/Container.h"
#include "engine/physics/BoxCollider.h"
#include "engine/testing/World.h"
#include "src/Support/FixedCamerasProvider.h"

namespace GRVN::Game::Characters::Attacks::Tests {

using Services::Weapons::Data::WeaponData;
using WeaponInfoRecord = Services::Weapons::Data::WeaponInfo;
using Look = Projectiles::ProjectileViewSettings;

// What one projectile was launched with.
struct Launch {
    std::string projectileTemplate;
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Data::ShooterInformation shooterInformation;
    std::shared_ptr<const Look> look;
    WeaponInfoRecord weaponInfo;
    glm::vec3 weaponSpawnPosition{0.0f};
    glm::vec3 attackPoint{0.0f};
    Projectiles::IRangedProjectile::Colliders shooterColliders;
    glm::vec3 shootingVector{0.0f};
    bool shootingVectorIsShootingDirection = false;
};

// The projectile component of the test templates: it records its launches into the rig's list.
class FakeProjectile : public engine::Component, public Projectiles::IRangedProjectile {
public:
    // Keeps a reference to the list, not a copy, so the list has to stay in place for as long as
    // projectiles can be launched.
    FakeProjectile(std::string templateName, std::vector<Launch>& launches)
        : m_template(std::move(templateName)), m_launches(launches) {}

    // True from the first Init on; nothing here clears the stored info, so a projectile that goes
    // back to a pool still reports itself alive.
    bool Alive() const override { return m_info.has_value(); }
    float LifeTimeLeft() const override { return 0.0f; }
    // Valid only after Init, since the optional is empty until then.
    const WeaponInfoRecord& WeaponInfo() const override { return *m_info; }
    glm::vec3 Position() const override { return GetTransform().Position(); }

    void Init(std::shared_ptr<Utils::Pools::ISceneObjectPoolFactory> /*poolFactory*/,
              std::shared_ptr<QModules::EventsManager::IEventBus> /*eventBus*/,
              std::shared_ptr<Scene::ICamerasProvider> /*camerasProvider*/,
              const Data::ShooterInformation& shooterInformation, std::shared_ptr<const Look> projectileViewSettings,
              const WeaponInfoRecord& weaponInfo, const glm::vec3& weaponSpawnPosition, const glm::vec3& attackPoint,
              const Colliders& shooterColliders, const glm::vec3& shootingVector,
              bool shootingVectorIsShootingDirection) override {
        m_info = weaponInfo;
        // The rotation is read here, so it is the one the projectile has at the moment of launch;
        // turning it later does not change the record. Each Init appends an entry, so a reused
        // projectile appears once per launch.
        m_launches.push_back({m_template, GetTransform().Rotation(), shooterInformation,
                              std::move(projectileViewSettings), weaponInfo, weaponSpawnPosition, attackPoint,
                              shooterColliders, shootingVector, shootingVectorIsShootingDirection});
    }

private:
    std::string m_template;
    std::vector<Launch>& m_launches;
    std::optional<WeaponInfoRecord> m_info;
};

// Looks by id, each naming one projectile template. Loads set up the look's pool as the real
// loader does and complete at once, or wait for Finish while `holdLoads` is set.
class FakeViewLoader : public Projectiles::IProjectilesViewLoader {
public:
    // One call of Load with its arguments. The source is shared with the task that was returned,
    // so completing it here completes the caller's task.
    struct Request {
        std::string id;
        int32_t defaultPoolSize;
        int32_t maxPoolSize;
        std::shared_ptr<engine::TaskCompletionSource<std::shared_ptr<Look>>> source;
    };

    FakeViewLoader(std::shared_ptr<Utils::Pools::ISceneObjectPoolFactory> pools, engine::TransformRef container)
        : m_pools(std::move(pools)), m_container(std::move(container)) {}

    // Adding an id again replaces its look for later finishes; callers that already have the
    // earlier object keep it. The id and the template differ: "bullet" leads to "Bullet".
    void AddLook(const std::string& id, const std::string& projectileTemplate) {
        auto look = std::make_shared<Look>();
        look->projectile = projectileTemplate;
        m_looks[id] = std::move(look);
    }

    engine::Task<std::shared_ptr<Look>> Load(std::string id, int32_t defaultPoolSize, int32_t maxPoolSize) override {
        auto source = std::make_shared<engine::TaskCompletionSource<std::shared_ptr<Look>>>();
        // Stored before Finish runs, because Finish finds the request by its index. With holdLoads
        // set, the task goes back unfinished and the test completes it through that index, in
        // whatever order it likes.
        requests.push_back({id, defaultPoolSize, maxPoolSize, source});
        if (!holdLoads) {
            Finish(requests.size() - 1);
        }
        return source->GetTask();
    }

    // Looks up the id now and not at Load, so a look added while the request is held still counts.
    // An index out of range throws.
    void Finish(std::size_t index) {
        const Request& request = requests.at(index);
        std::shared_ptr<Look> look = Find(request.id);
        // An unknown id sets up no pool and completes the task with null, which lets a test play a
        // look that cannot be found.
        if (look) {
            // The pool has to exist before the task completes, because code waiting for the look
            // may ask for a projectile at once. It takes its sizes from the request, so they are
            // those the caller of Load passed.
            m_pools->SetupPool(look->projectile, m_container, request.defaultPoolSize, request.maxPoolSize, false);
        }
        request.source->TrySetResult(std::move(look));
    }

    bool holdLoads = false;
    std::vector<Request> requests;

private:
    // Hands out the stored object itself, so repeated loads of an id share one look and tests can
    // compare pointers.
    std::shared_ptr<Look> Find(const std::string& id) const {
        auto found = m_looks.find(id);
        return found == m_looks.end() ? nullptr : found->second;
    }

    std::shared_ptr<Utils::Pools::ISceneObjectPoolFactory> m_pools;
    engine::TransformRef m_container;
    std::map<std::string, std::shared_ptr<Look>> m_looks;
};

// Keeps the requested vibration types in order; cancelling and enabling leave no trace.
class FakeVibration : public Services::Vibrations::IVibrationService {
public:
    void Vibrate(Services::Vibrations::VibrationType vibrationType) override { vibrations.push_back(vibrationType); }
    void Cancel() override {}
    void EnableVibration(bool /*enable*/) override {}

    std::vector<Services::Vibrations::VibrationType> vibrations;
};

// Records the weapon poses it is given.
class FakeAnimation : public engine::Component, public Animations::ICharacterAnimation {
public:
    // An empty Ref: this character has no ragdoll body to push.
    engine::Ref<engine::physics::Rigidbody> RagdollImpulseRigidBody() const override { return {}; }
    void Init(std::shared_ptr<QModules::EventsManager::IEventBus> /*eventBus*/, engine::TransformRef /*container*/,
              std::string /*characterObjectName*/) override {}
    void Restore() override {}
    void SetWeaponType(Services::Weapons::Data::WeaponType weaponType) override { weaponTypes.push_back(weaponType); }
    void SetMovementType(Animations::MovementType /*movementType*/) override {}
    void SetTryingToShoot(bool /*tryingToShoot*/, bool /*interpolate*/) override {}
    void ExecuteDodge(float /*duration*/) override {}
    void ThrowGrenade(float /*duration*/) override {}
    void CancelThrowingGrenade() override {}
    void ApplyImpulse(const glm::vec3& /*shootingVector*/, float /*ragdollImpulse*/) override {}
    void EnableRagdoll(bool /*enable*/) override {}
    void ApplyBriefcase() override {}

    std::vector<Services::Weapons::Data::WeaponType> weaponTypes;
};

// A rifle that fires one bullet a shot every quarter of a second, with infinite ammunition.
inline WeaponInfoRecord Rifle() {
    WeaponInfoRecord info;
    info.Id = "rifle";
    info.AttackInterval = 0.25f;
    info.Capacity = 10;
    info.BulletsPerShot = 1;
    info.BurstCount = 1;
    info.ReloadTime = 1.0f;
    info.Damage = 20;
    info.BulletVelocity = 40;
    info.BulletLifetime = 1.0f;
    info.AmmoInfinite = true;
    info.WeaponType = Services::Weapons::Data::WeaponType::WithRifle;
    info.RagdollImpulse = 3.0f;
    info.ProjectileViewSettings = "bullet";
    info.ShootAudibleRadius = 15.0f;
    return info;
}

// A shooter at the origin facing +z with its muzzle 1 up and 0.5 ahead, a collider of its own, the
// real weapon service and pool factory, and frames of 1/8 s (exact in float, so game-time
// comparisons land on their bounds).
class AttackRig {
public:
    static constexpr double FRAME_SECONDS = 0.125;
    static constexpr glm::vec3 MUZZLE{0.0f, 1.0f, 0.5f};

    AttackRig() {
        for (const char* projectileTemplate : {"Bullet", "Rocket", "GrenadeProjectile"}) {
            // The callback runs later, whenever a projectile is built, and holds the rig's address
            // to reach its list; the rig must therefore not be copied or moved. The captured name
            // points to a string literal, so it stays valid.
            world.App().Templates().Register(projectileTemplate, [this, projectileTemplate](engine::GameObject& root) {
                root.AddComponent<FakeProjectile>(projectileTemplate, launches);
            });
        }
        // These templates are the ones registered above; a look naming another would have nothing
        // to build from.
        loader->AddLook("bullet", "Bullet");
        loader->AddLook("rocket", "Rocket");
        loader->AddLook("grenade_look", "GrenadeProjectile");
        // Both services are initialized before the attack receives them in Init below.
        pools->Initialize();
        weapons->Initialize();
        bus->AddListener<Events::ProjectileFiredEvent>(
            [this](Events::ProjectileFiredEvent event) { fired.push_back(std::move(event)); });
        bus->AddListener<Events::GrenadeThrownEvent>(
            [this](Events::GrenadeThrownEvent event) { thrown.push_back(std::move(event)); });
        muzzle->GetTransform().SetParent(&shooter->GetTransform(), false);
        // Set after the parent, so the offset is measured from the shooter. With the shooter at
        // the origin, the muzzle is at (0, 1, 0.5) in the world.
        muzzle->GetTransform().SetLocalPosition(MUZZLE);
        body->GetTransform().SetParent(&shooter->GetTransform(), false);
        // The collider sits on a child, not on the object that carries the attack, so finding it
        // takes a search through the shooter's children.
        bodyCollider = body->AddComponent<engine::physics::BoxCollider>();
        attack = shooter->AddComponent<RangedAttack>();
        // The camera Ref is empty, so these attacks run without a camera.
        attack->Init(bus, pools,
                     std::make_shared<GRVN::Tests::FixedCamerasProvider>(engine::Ref<engine::render::Camera>()),
                     weapons, loader, vibration, Services::Vibrations::VibrationType::Pop);
        // The first frame of a run lasts nothing.
        world.StepFrames(1);
    }

    // Makes a new weapon of `info` current and default, with its look loaded at the muzzle.
    std::shared_ptr<WeaponData> Hold(const WeaponInfoRecord& info) {
        auto weapon = std::make_shared<WeaponData>(info);
        weapons->Weapons().push_back(weapon);
        weapons->SetCurrentWeapon(weapon, true);
        attack->UpdateCurrentWeapon(info.ProjectileViewSettings, &muzzle->GetTransform());
        return weapon;
    }

    // Attacks as the player and without a destination; AttackAt attacks as a policeman and passes
    // one.
    bool Attack() { return Finished(attack->TryToPerformAttack(Data::CharacterType::Player, "0")); }
    bool AttackAt(const glm::vec3& destination) {
        return Finished(attack->TryToPerformAttack(Data::CharacterType::Police, "Police_1", destination));
    }

    // The result of an attack without an activation delay, which completes within the call.
    static bool Finished(engine::Task<bool> task) {
        EXPECT_TRUE(task.IsCompleted());
        // EXPECT_TRUE does not stop the test, so the second check keeps an unfinished task from
        // being asked for its result; such a task counts as a failed attack.
        return task.IsCompleted() && task.Result();
    }

    // Static because it runs while the rig's members are still being initialized; it may use only
    // the world it is given.
    static std::shared_ptr<engine::di::Container> MakeContainer(engine::testing::World& world) {
        std::shared_ptr<engine::di::Container> made = engine::di::Container::Create();
        // The application owns its registry; the container only borrows it.
        made->Bind<engine::TemplateRegistry>().FromInstance(
            std::shared_ptr<engine::TemplateRegistry>(std::shared_ptr<void>(), &world.App().Templates()));
        made->SetHierarchy(world.ActiveScene());
        return made;
    }

    // Multiples of 1/8 are exact in float as well as double, so the cast loses nothing over the
    // length of a test.
    float GameTime() { return static_cast<float>(world.App().GetTime().TimeSinceStart()); }

    // First, because the members below are built from it, and so destroyed last. The initializers
    // run in the order of declaration: container before pools, pools and the projectiles' object
    // before the loader.
    engine::testing::World world{FRAME_SECONDS};
    // Pools build their projectiles through the container that holds them.
    std::shared_ptr<engine::di::Container> container = MakeContainer(world);
    std::shared_ptr<Utils::Pools::SceneObjectPoolFactory> pools =
        std::make_shared<Utils::Pools::SceneObjectPoolFactory>(
            std::shared_ptr<engine::Time>(std::shared_ptr<void>(), &world.App().GetTime()), container);
    std::shared_ptr<QModules::EventsManager::EventBus> bus = std::make_shared<QModules::EventsManager::EventBus>();
    engine::Ref<engine::GameObject> projectiles = world.CreateGameObject("Projectiles");
    std::shared_ptr<FakeViewLoader> loader =
        std::make_shared<FakeViewLoader>(pools, engine::TransformRef(&projectiles->GetTransform()));
    std::shared_ptr<Services::Weapons::WeaponService> weapons =
        std::make_shared<Services::Weapons::WeaponService>(world.App().GetTime());
    std::shared_ptr<FakeVibration> vibration = std::make_shared<FakeVibration>();
    engine::Ref<engine::GameObject> shooter = world.CreateGameObject("Shooter");
    engine::Ref<engine::GameObject> muzzle = world.CreateGameObject("Muzzle");
    engine::Ref<engine::GameObject> body = world.CreateGameObject("Body");
    engine::Ref<engine::physics::BoxCollider> bodyCollider;
    // Empty until the constructor's body adds the component, as is the collider above.
    engine::Ref<RangedAttack> attack;
    // Destroyed before the world, so a projectile must not touch this list from its destructor.
    std::vector<Launch> launches;
    std::vector<Events::ProjectileFiredEvent> fired;
    std::vector<Events::GrenadeThrownEvent> thrown;
};

}  // namespace GRVN::Game::Characters::Attacks::Tests
