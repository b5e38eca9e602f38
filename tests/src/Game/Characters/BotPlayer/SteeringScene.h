/*
 * Sets up a small world in which one steering component drives a navigation agent while the test
 * plays everything around it: the seeker's answers, grenades, walls and hits. The constructor
 * wires the parts and runs one frame; a test then switches the steering on, changes `status` or
 * calls a helper, steps the world and reads the position, yaw and speeds. The steering gets the
 * seeker fake and the grenades through weak pointers, so the scene's own shared pointers keep them
 * alive.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <glm/geometric.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Auto-generated/Layers.h"
#include "Game/Characters/Attacks/Projectiles/IRangedProjectile.h"
#include "Game/Characters/BotPlayer/ITargetStatus.h"
#include "Game/Characters/Controls/UpdateExecutionHandler.h"
#include "Game/Characters/Data/ShooterInformation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/MathUtils.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshBaker.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/testing/World.h"

// A team bot's steering on open ground, shared by the tests of the modes' steerings.
namespace GRVN::Tests {

// What the bot's seeker answers, as the test sets it.
class FakeTargetStatus : public Game::Characters::BotPlayer::ITargetStatus {
public:
    Game::Characters::BotPlayer::SeekTargetType SeekTargetType() const override { return seeking; }
    bool CanAimToShootTarget() const override { return canAim; }
    engine::TransformRef PursueTarget() const override { return pursue; }
    engine::TransformRef DamagingTarget() const override { return damaging; }

    // The answers are read from these fields at each call, so a change made between frames counts
    // from the next question on. SteeringScene fills `pursue` when it is built, and `damaging`
    // stays empty until HitByAttacker.
    Game::Characters::BotPlayer::SeekTargetType seeking = Game::Characters::BotPlayer::SeekTargetType::Money;
    bool canAim = false;
    engine::TransformRef pursue;
    engine::TransformRef damaging;
};

// A grenade that stays where the test puts it, alive until the test says otherwise.
class StillGrenade : public Game::Characters::Attacks::Projectiles::IRangedProjectile {
public:
    // Only the explosion radius is set; the rest of the weapon info keeps its defaults.
    StillGrenade(const glm::vec3& position, float explosionRadius) : m_position(position) {
        m_weaponInfo.ExplosionRadius = explosionRadius;
    }

    bool Alive() const override { return m_alive; }
    // Does not count down with the frames and stays 1 even after Explode, so `Alive` is the only
    // sign that the grenade is gone.
    float LifeTimeLeft() const override { return 1.0f; }
    const Services::Weapons::Data::WeaponInfo& WeaponInfo() const override { return m_weaponInfo; }
    glm::vec3 Position() const override { return m_position; }
    void Init(std::shared_ptr<Utils::Pools::ISceneObjectPoolFactory>,
              std::shared_ptr<QModules::EventsManager::IEventBus>, std::shared_ptr<Game::Scene::ICamerasProvider>,
              const Game::Characters::Data::ShooterInformation&,
              std::shared_ptr<const Game::Characters::Attacks::Projectiles::ProjectileViewSettings>,
              const Services::Weapons::Data::WeaponInfo&, const glm::vec3&, const glm::vec3&, const Colliders&,
              const glm::vec3&, bool) override {}

    // The object itself stays in the scene's `grenades`, so the steering meets a grenade that is
    // no longer alive, not an expired reference.
    void Explode() { m_alive = false; }

private:
    glm::vec3 m_position;
    Services::Weapons::Data::WeaponInfo m_weaponInfo;
    bool m_alive = true;
};

// The box is 1 high with its centre at y = -0.5, so its top, the ground, lies at y = 0, and it
// reaches 30 from the origin each way along x and z.
inline std::shared_ptr<engine::navigation::NavMesh> FlatGround() {
    engine::navigation::NavMeshSource source;
    source.boxes.push_back({glm::vec3(0.0f, -0.5f, 0.0f), glm::vec3(60.0f, 1.0f, 60.0f), 0.0f, true});
    const engine::navigation::NavMeshLoadResult loaded =
        engine::navigation::NavMesh::Load(engine::navigation::NavMeshBaker::Bake(source), source.Hash());
    // EXPECT and not ASSERT, since googletest's ASSERT macros return without a value and cannot be
    // used in a function that returns the mesh.
    EXPECT_EQ(loaded.status, engine::navigation::NavMeshLoadStatus::Loaded) << loaded.reason;
    return loaded.mesh;
}

// A bot on flat open ground at the origin with its agent and `Steering`, a seeker fake, a target
// 8 ahead (+z) and an attacker 6 to the right (+x). The bot's turn comes on every frame unless
// the test sets `everyFifthFrame`.
template <typename Steering>
class SteeringScene {
public:
    static constexpr float RUNNING_SPEED = 4.0f;
    static constexpr float ANGULAR_SPEED = 200.0f;
    static constexpr float SHOOTING_DISTANCE = 10.0f;
    // Passed for both of the first two values of SetConfigValues. At 0.02 seconds a frame it lasts
    // 100 frames.
    static constexpr float ESCAPE_SECONDS = 2.0f;
    static constexpr float MIN_BOOST = 1.5f;
    static constexpr float MAX_BOOST = 2.0f;
    // Explosion radius 2 x 1.5: a grenade within 3 of the bot can reach it.
    static constexpr float EXPLOSION_RADIUS = 2.0f;
    static constexpr float EXPLOSION_MULTIPLIER = 1.5f;

    // Physics and navigation are built from the world's app, which works because `world` is
    // declared before them and so is constructed first. The navigation has its mesh before the
    // agent is attached to it.
    SteeringScene()
        : physics(std::make_shared<engine::physics::PhysicsWorld>(world.App())),
          navigation(std::make_shared<engine::navigation::NavigationSystem>(world.App())),
          status(std::make_shared<FakeTargetStatus>()) {
        navigation->SetNavMesh(FlatGround());
        bot = world.CreateGameObject("Bot");
        agent = bot->AddComponent<engine::navigation::NavMeshAgent>();
        agent->Construct(navigation);
        steering = bot->AddComponent<Steering>();
        steering->Construct(physics);
        // The lambda captures `this`, so a scene must stay where it was built and not be copied or
        // moved.
        steering->Init(std::make_shared<Game::Characters::Controls::UpdateExecutionHandler>([this] {
                           // Counts the questions, also while `everyFifthFrame` is off. With it
                           // on, the 5th, 10th and 15th get a yes, so the first turn after
                           // switching it on comes one to five questions later, depending on the
                           // count so far.
                           ++m_frames;
                           return !everyFifthFrame || m_frames % 5 == 0;
                       }),
                       engine::Ref<Game::Characters::BotPlayer::ITargetStatus>(
                           std::weak_ptr<Game::Characters::BotPlayer::ITargetStatus>(status)));
        steering->SetConfigValues(ESCAPE_SECONDS, ESCAPE_SECONDS, MIN_BOOST, MAX_BOOST, EXPLOSION_MULTIPLIER);
        steering->SetRunningSpeed(RUNNING_SPEED);
        steering->SetAngularSpeed(ANGULAR_SPEED);
        steering->SetShootingDistance(SHOOTING_DISTANCE);
        target = world.CreateGameObject("Target");
        target->GetTransform().SetPosition(glm::vec3(0.0f, 0.0f, 8.0f));
        attacker = world.CreateGameObject("Attacker");
        attacker->GetTransform().SetPosition(glm::vec3(6.0f, 0.0f, 0.0f));
        status->pursue = engine::TransformRef(&target->GetTransform());
        // The agent joins the crowd; the steering stays off until the test switches it on.
        world.StepFrames(1);
        // Sends the agent to where it already stands, so it has no way to go and later movement
        // comes from the steering's orders.
        agent->SetDestination(Position());
    }

    glm::vec3 Position() { return bot->GetTransform().Position(); }
    // Where the bot faces, in degrees about +y from +z.
    float Yaw() {
        // Facing the target on +z reads 0, facing the attacker on +x reads 90.
        return engine::math::SignedAngle(glm::vec3(0, 0, 1), bot->GetTransform().Rotation() * glm::vec3(0, 0, 1),
                                         glm::vec3(0, 1, 0));
    }
    glm::vec3 TargetPosition() { return target->GetTransform().Position(); }
    glm::vec3 AttackerPosition() { return attacker->GetTransform().Position(); }

    // A wall of the buildings' layer across x, 4 long in z, centred at (x, 1, 0).
    void Wall(float x) {
        // Wall(3) fills x from 2.5 to 3.5, z from -2 to 2 and y from -1 to 3. It exists in the
        // physics world only: the navigation mesh was made from the ground box alone, so the wall
        // blocks physics queries but does not change the agent's paths.
        engine::Ref<engine::GameObject> wall = world.CreateGameObject("Wall");
        wall->SetLayer(k::Layers::BUILDING);
        wall->GetTransform().SetPosition(glm::vec3(x, 1.0f, 0.0f));
        engine::Ref<engine::physics::BoxCollider> collider = wall->AddComponent<engine::physics::BoxCollider>();
        collider->Construct(physics);
        collider->SetSize(glm::vec3(1.0f, 4.0f, 4.0f));
    }

    std::shared_ptr<StillGrenade> Grenade(const glm::vec3& at) {
        auto grenade = std::make_shared<StillGrenade>(at, EXPLOSION_RADIUS);
        // Stored before the steering hears of it, because the steering's reference does not own
        // the grenade. The returned pointer lets the test explode it later.
        grenades.push_back(grenade);
        steering->CheckGrenadeThrown(engine::Ref<Game::Characters::Attacks::Projectiles::IRangedProjectile>(
            std::weak_ptr<Game::Characters::Attacks::Projectiles::IRangedProjectile>(grenade)));
        return grenade;
    }

    // A hit from the attacker: the shot runs from it to the bot.
    void HitByAttacker() {
        // Set before the damage is reported, so a steering that asks the seeker during the call
        // already finds the attacker. It stays set until the test clears it.
        status->damaging = engine::TransformRef(&attacker->GetTransform());
        // With the bot still at the origin the direction is (0, 0, 0) - (6, 0, 0) = (-6, 0, 0), so
        // it is not of unit length.
        steering->ReceivingDamage(Game::Characters::Data::ShooterInformation(
            Game::Characters::Data::CharacterType::Player, std::string("2"), Position() - AttackerPosition(), 0.0f,
            0.0f, 10, status->damaging, false, 0));
    }

    // The boost is a factor on the running speed: 1.5 x 4 = 6 up to 2 x 4 = 8, with a little slack
    // for float rounding at both ends.
    bool Boosted() const {
        return agent->Speed() >= MIN_BOOST * RUNNING_SPEED - 1e-4f &&
               agent->Speed() <= MAX_BOOST * RUNNING_SPEED + 1e-4f;
    }
    // Compared exactly, so the level's 4 and 200 must be set back as they were given; a value
    // worked back from a boosted speed could miss by rounding.
    bool AtLevelSpeeds() const { return agent->Speed() == RUNNING_SPEED && agent->AngularSpeed() == ANGULAR_SPEED; }

    // An agent at the running speed of 4 covers 0.08 in one frame.
    static constexpr float FRAME_SECONDS = 0.02f;

    // Has to stay the first member that is not static: the constructor builds physics and
    // navigation from it, and as members are destroyed in reverse order it outlives them.
    engine::testing::World world{FRAME_SECONDS};
    std::shared_ptr<engine::physics::PhysicsWorld> physics;
    std::shared_ptr<engine::navigation::NavigationSystem> navigation;
    std::shared_ptr<FakeTargetStatus> status;
    std::vector<std::shared_ptr<StillGrenade>> grenades;
    engine::Ref<engine::GameObject> bot;
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::GameObject> attacker;
    engine::Ref<engine::navigation::NavMeshAgent> agent;
    engine::Ref<Steering> steering;
    bool everyFifthFrame = false;

private:
    int64_t m_frames = 0;
};

// The tolerance limits the straight distance, not each axis: 0.0006 off on all three axes is about
// 0.00104 in total and fails at the default.
inline void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, const std::string& name,
                       float tolerance = 1e-3f) {
    EXPECT_LT(glm::distance(actual, expected), tolerance)
        << name << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ") against (" << expected.x << ", "
        << expected.y << ", " << expected.z << ")";
}

// The signed angle about +y from `from` to `to`, in degrees.
inline float YawBetween(const glm::vec3& from, const glm::vec3& to) {
    // From +z to +x is 90 and from +x to +z is -90, so the order of the arguments matters.
    return engine::math::SignedAngle(from, to, glm::vec3(0.0f, 1.0f, 0.0f));
}

}  // namespace GRVN::Tests
