/*
 * Exercises how bots flee grenades and dodge shots, from the static BotsBehaviour helpers up to
 * the EscapeGrenades component on a spawned civilian. The helper tests feed in tables of
 * positions: grenades are filtered by reach and then turned into one direction away, while a shot
 * is answered by probing both sides for walls. The street test lets the scene's frames drive the
 * component and watches the agent's speed, the change event and the grenade list from before the
 * throw until after the explosion. Grenades are passed as weak references, so the tests hold the
 * shared pointers for as long as they are needed.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Game/Characters/Attacks/Projectiles/IRangedProjectile.h"
#include "Game/Characters/NPC/Behaviours/BotsBehaviour.h"
#include "Game/Characters/NPC/Behaviours/EscapeGrenades.h"
#include "Game/Characters/NPC/Behaviours/WalkingAround.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/testing/World.h"
#include "src/Game/Characters/NPC/StreetSceneWorld.h"

namespace GRVN::Game::Characters::NPC::Behaviours {
namespace {

// A grenade that stays where the test puts it, alive until the test says otherwise.
class StillGrenade : public Attacks::Projectiles::IRangedProjectile {
public:
    // The explosion radius is the one weapon value set here; the others stay as constructed.
    StillGrenade(const glm::vec3& position, float explosionRadius) : m_position(position) {
        m_weaponInfo.ExplosionRadius = explosionRadius;
    }

    bool Alive() const override { return m_alive; }
    float LifeTimeLeft() const override { return 1.0f; }
    const Services::Weapons::Data::WeaponInfo& WeaponInfo() const override { return m_weaponInfo; }
    glm::vec3 Position() const override { return m_position; }
    // Does nothing, since position and radius already come from the constructor.
    void Init(std::shared_ptr<Utils::Pools::ISceneObjectPoolFactory>,
              std::shared_ptr<QModules::EventsManager::IEventBus>, std::shared_ptr<Scene::ICamerasProvider>,
              const Data::ShooterInformation&, std::shared_ptr<const Attacks::Projectiles::ProjectileViewSettings>,
              const Services::Weapons::Data::WeaponInfo&, const glm::vec3&, const glm::vec3&, const Colliders&,
              const glm::vec3&, bool) override {}

    // Ends Alive() but leaves the object in memory, so references to it still resolve and the code
    // under test has to drop it by its state.
    void Explode() { m_alive = false; }

private:
    glm::vec3 m_position;
    Services::Weapons::Data::WeaponInfo m_weaponInfo;
    bool m_alive = true;
};

// Built on a weak pointer, so the result does not keep the grenade alive. The caller must hold the
// shared pointer while the reference is in use.
engine::Ref<Attacks::Projectiles::IRangedProjectile> RefOf(const std::shared_ptr<StillGrenade>& grenade) {
    return engine::Ref<Attacks::Projectiles::IRangedProjectile>(
        std::weak_ptr<Attacks::Projectiles::IRangedProjectile>(grenade));
}

TEST(BotsBehaviourGrenadesTest, TheGrenadesToFleeAndTheDirectionAwayFromThem) {
    struct Case {
        std::string name;
        std::vector<glm::vec3> grenades;
        // Runs parallel to the grenades, one flag for each position.
        std::vector<bool> alive;
        // Radius 2, multiplier 1.5: reachable within 3 of the bot at the origin.
        std::size_t expectReachable;
        // Size of the passed list after the call: CheckGrenades removes dead grenades from it but
        // leaves live ones, even those out of reach.
        std::size_t expectKept;
        // Unit length, or zero when there is no way to prefer. Grenades at +x and +z push toward
        // (-1, 0, 0) and (0, 0, -1), which together give about (-0.707, 0, -0.707). Compared only
        // if a grenade is within reach.
        glm::vec3 expectDirection;
    };
    const std::vector<Case> cases{
        {"none near gives none, and keeps the live ones", {{5, 0, 0}}, {true}, 0, 1, {0, 0, 0}},
        {"exactly at the reach counts", {{3, 0, 0}}, {true}, 1, 1, {-1, 0, 0}},
        {"a dead one leaves the list", {{1, 0, 0}, {0, 0, 1}}, {false, true}, 1, 1, {0, 0, -1}},
        {"two give the mean direction",
         {{1, 0, 0}, {0, 0, 1}},
         {true, true},
         2,
         2,
         glm::normalize(glm::vec3(-1, 0, -1))},
        {"on the bot gives no direction", {{0, 0, 0}}, {true}, 1, 1, {0, 0, 0}},
        {"opposite ones cancel out", {{1, 0, 0}, {-1, 0, 0}}, {true, true}, 2, 2, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        std::vector<std::shared_ptr<StillGrenade>> owned;
        BotsBehaviour::Grenades grenades;
        for (std::size_t i = 0; i < c.grenades.size(); ++i) {
            owned.push_back(std::make_shared<StillGrenade>(c.grenades[i], 2.0f));
            if (!c.alive[i]) {
                owned.back()->Explode();
            }
            grenades.push_back(RefOf(owned.back()));
        }
        const std::optional<BotsBehaviour::Grenades> reachable =
            BotsBehaviour::CheckGrenades(glm::vec3(0.0f), grenades, 1.5f);
        EXPECT_EQ(reachable ? reachable->size() : 0u, c.expectReachable) << c.name;
        // Nothing in reach has to come back as no value at all, not as an empty list.
        EXPECT_EQ(reachable.has_value(), c.expectReachable > 0) << c.name;
        EXPECT_EQ(grenades.size(), c.expectKept) << c.name;
        if (reachable) {
            const glm::vec3 direction = BotsBehaviour::GetEscapeDirection(glm::vec3(0.0f), *reachable);
            EXPECT_NEAR(glm::distance(direction, c.expectDirection), 0.0f, 1e-5f) << c.name;
        }
    }
}

TEST(BotsBehaviourGrenadesTest, TheDefaultSpeedIsMatchedWithinItsRelativeTolerance) {
    struct Case {
        float speed;
        float defaultSpeed;
        bool expectAtDefault;
    };
    // The smallest positive float, which still has to match zero although a purely relative
    // tolerance would shrink to nothing there; 1e-30 is already too far. At 1000 a gap of 0.0005
    // passes and one of 0.002 does not.
    const float tiny = std::numeric_limits<float>::denorm_min();
    const std::vector<Case> cases{
        {1.5f, 1.5f, true}, {1000.0f, 1000.0005f, true}, {1000.0f, 1000.002f, false}, {0.0f, 0.0f, true},
        {0.0f, tiny, true}, {0.0f, 1e-30f, false},       {4.2f, 1.5f, false},         {-1.5f, 1.5f, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EscapeGrenades::AtDefaultSpeed(c.speed, c.defaultSpeed), c.expectAtDefault)
            << c.speed << " against " << c.defaultSpeed;
    }
}

// A bot at the origin shot along +z, with walls across x: +90 degrees turns the shot toward +x.
struct ShotScene {
    explicit ShotScene(const std::vector<float>& walls)
        : physics(std::make_shared<engine::physics::PhysicsWorld>(world.App())), bot(world.CreateGameObject("Bot")) {
        for (const float x : walls) {
            engine::Ref<engine::GameObject> wall = world.CreateGameObject("Wall");
            wall->GetTransform().SetPosition(glm::vec3(x, 1.0f, 0.0f));
            Solid(*wall, glm::vec3(1.0f, 4.0f, 4.0f));
        }
    }

    void Solid(engine::GameObject& object, const glm::vec3& size) {
        engine::Ref<engine::physics::BoxCollider> collider = object.AddComponent<engine::physics::BoxCollider>();
        collider->Construct(physics);
        collider->SetSize(size);
    }

    // The first value is true when the negative side was chosen, the second is the direction to
    // run. With the shot along +z the two sides are +x and -x.
    std::pair<bool, glm::vec3> Escape() {
        return BotsBehaviour::GetEscapeDirection(*physics, world.App().GetRandom(), bot->GetTransform(),
                                                 glm::vec3(0, 0, 1), ~0u);
    }

    // Has to stay the first member: physics and bot are built from it in the constructor, and as
    // members are destroyed in reverse order it also outlives them.
    engine::testing::World world;
    std::shared_ptr<engine::physics::PhysicsWorld> physics;
    engine::Ref<engine::GameObject> bot;
};

TEST(BotsBehaviourShotEscapeTest, AFreeSideWinsAndOfTwoBlockedTheFartherOrThePositiveOne) {
    struct Case {
        std::string name;
        std::vector<float> walls;
        bool expectNegativeSide;
    };
    // A free side beats a blocked one, between two blocked sides the larger distance wins, and a
    // tie goes to the positive side. With walls at 2.5 and -3.5 the negative side has one unit
    // more room and is taken.
    const std::vector<Case> cases{
        {"the positive side blocked", {2.5f}, true},
        {"the negative side blocked", {-2.5f}, false},
        {"both blocked, the negative farther", {2.5f, -3.5f}, true},
        {"both blocked, the positive farther", {3.5f, -2.5f}, false},
        {"both blocked at equal distances", {2.5f, -2.5f}, false},
        {"a wall beyond the probe leaves the side free", {2.5f, -6.0f}, true},
    };
    for (const Case& c : cases) {
        ShotScene scene(c.walls);
        // The walls are added before this frame and probed after it; keep that order.
        scene.world.StepFrames(1);
        const auto [negative, direction] = scene.Escape();
        EXPECT_EQ(negative, c.expectNegativeSide) << c.name;
        EXPECT_NEAR(glm::distance(direction, glm::vec3(negative ? -1.0f : 1.0f, 0.0f, 0.0f)), 0.0f, 1e-5f) << c.name;
    }
}

TEST(BotsBehaviourShotEscapeTest, TwoFreeSidesAreChosenAboutEquallyAndTheProbeSkipsTheBotsOwnCollider) {
    // Without walls neither side is better, so the random draw alone decides.
    ShotScene scene({});
    scene.Solid(*scene.bot, glm::vec3(1.0f, 4.0f, 1.0f));
    scene.world.StepFrames(1);
    // The bot's own box is the only collider this test adds, so a hit here would mean that the
    // probe had found the bot itself.
    EXPECT_FALSE(BotsBehaviour::GetHitPointOnDirection(*scene.physics, scene.bot->GetTransform(), glm::vec3(1, 0, 0),
                                                       5.0f, ~0u));
    int32_t negative = 0;
    for (int32_t i = 0; i < 400; ++i) {
        negative += scene.Escape().first ? 1 : 0;
    }
    // An even draw gives 200 of 400 with a standard deviation of 10, so both bounds lie five
    // deviations out and chance alone hardly ever crosses them.
    EXPECT_GT(negative, 150);
    EXPECT_LT(negative, 250);
}

// A spawned civilian given the grenade escape on the city, on a turn every frame.
class EscapeGrenadesStreetTest : public ::testing::Test {
protected:
    static constexpr float WALKING_SPEED = 1.5f;
    static constexpr float RUNNING_SPEED = 4.0f;

    // The civilian can be looked up by name only after the spawner has run. Its walk is stopped
    // before the escape is added, because both steer the same agent.
    EscapeGrenadesStreetTest() {
        m_scene.spawner->Initialize();
        m_scene.Frame(3);
        m_civilian = m_scene.spawner->SpawnedBots().at("Civilian_0");
        m_civilian->GetComponent<WalkingAround>()->StopWalking();
        m_agent = m_civilian->GetComponent<engine::navigation::NavMeshAgent>();
        m_escape = m_civilian->AddComponent<EscapeGrenades>();
        m_escape->Init(std::make_shared<Controls::UpdateExecutionHandler>([] { return true; }));
        // 360 is the normal angular speed, and the last two values bound the boost that is drawn
        // for an escape, as multiples of the running speed.
        m_escape->SetConfigValues(WALKING_SPEED, RUNNING_SPEED, 360.0f, 1.5f, 1.2f, 1.5f);
        // Counts starts and ends alike, so one whole escape adds two.
        m_escape->ReactingFromGrenadeChanged() += engine::Delegate<>([this] { ++m_changes; });
    }

    Tests::StreetSceneWorld m_scene;
    engine::Ref<engine::GameObject> m_civilian;
    engine::Ref<engine::navigation::NavMeshAgent> m_agent;
    engine::Ref<EscapeGrenades> m_escape;
    int32_t m_changes = 0;
};

TEST_F(EscapeGrenadesStreetTest, AGrenadeNearbyIsFledAtTheBoostedSpeedAndTheDefaultSpeedComesBack) {
    // The running speed set up front is undone on the first turn without a grenade.
    EXPECT_FLOAT_EQ(m_agent->Speed(), RUNNING_SPEED);
    m_scene.Frame(1);
    EXPECT_FLOAT_EQ(m_agent->Speed(), WALKING_SPEED);
    EXPECT_EQ(m_changes, 0);

    const glm::vec3 at = m_civilian->GetTransform().Position();
    // One unit from the civilian and inside the explosion radius of 3, so it is within reach even
    // before a multiplier widens that radius.
    const auto grenade = std::make_shared<StillGrenade>(at + glm::vec3(1.0f, 0.0f, 0.0f), 3.0f);
    m_escape->CheckGrenadeThrown(RefOf(grenade));
    m_scene.Frame(1);
    EXPECT_TRUE(m_escape->ReactingToGrenade());
    EXPECT_EQ(m_changes, 1);
    // The boost is random, so the speed is read once and checked against its range, 4.8 to 6, then
    // used as the reference for the rest of the escape.
    const float boosted = m_agent->Speed();
    EXPECT_GE(boosted, 1.2f * RUNNING_SPEED);
    EXPECT_LE(boosted, 1.5f * RUNNING_SPEED);
    // Turning grows by the same factor as running: a boost of 1.25 would give a speed of 5 and an
    // angular speed of 450.
    EXPECT_NEAR(m_agent->AngularSpeed(), 360.0f * boosted / RUNNING_SPEED, 1e-3f);

    m_scene.Seconds(1.0f);
    // One draw per escape, one change per start.
    EXPECT_FLOAT_EQ(m_agent->Speed(), boosted);
    EXPECT_EQ(m_changes, 1);
    // The gap was 1 unit at the throw, so the civilian has to have moved away and not merely sped
    // up.
    EXPECT_GT(glm::distance(m_civilian->GetTransform().Position(), grenade->Position()), 2.0f);

    // The test still owns the grenade, so the escape has to end because the grenade is no longer
    // alive, not because its reference has expired.
    grenade->Explode();
    m_scene.Frame(1);
    EXPECT_FALSE(m_escape->ReactingToGrenade());
    EXPECT_EQ(m_changes, 2);
    EXPECT_EQ(m_escape->GrenadeCount(), 0u);
    EXPECT_FLOAT_EQ(m_agent->Speed(), WALKING_SPEED);
    EXPECT_FLOAT_EQ(m_agent->AngularSpeed(), 360.0f);
}

}  // namespace
}  // namespace GRVN::Game::Characters::NPC::Behaviours
