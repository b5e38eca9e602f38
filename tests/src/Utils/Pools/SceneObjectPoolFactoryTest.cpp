/*
 * Tests a factory that keeps one object pool per template and can take objects back after a delay.
 * The fixture binds it in a container and plays the part of the scene by hand: it initializes the
 * factory, then for each frame steps the world and ticks the factory. A pool has to be set up
 * before objects of its template can be spawned or returned. The tests follow objects through the
 * used and idle lists, the children of "Projectiles" and the order in which return callbacks run.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "Utils/Logger/GRVNLogger.h"
#include "Utils/Pools/IAPoolFactory.h"
#include "Utils/Pools/ISceneObjectPoolFactory.h"
#include "Utils/Pools/SceneObjectPool.h"
#include "Utils/Pools/SceneObjectPoolFactory.h"
#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/di/Injectable.h"
#include "engine/math/MathUtils.h"
#include "engine/testing/World.h"

namespace {

using engine::GameObject;
using engine::LogLevel;
using engine::Ref;
using GRVN::Utils::Pools::IAPoolFactory;
using GRVN::Utils::Pools::ISceneObjectPoolFactory;
using GRVN::Utils::Pools::SceneObjectPoolFactory;

// A quarter is exact in binary floating point, so two frames add up to exactly 0.5 and the frame
// counts in the tests carry no rounding error.
constexpr float FRAME_SECONDS = 0.25f;
const std::string BULLET = "Bullet";

// Remembers where its object stood when it woke.
class AwakePose : public engine::Behaviour {
public:
    // Both fields start at values no test spawns at, and a zero quaternion is no rotation at all,
    // so an Awake that never ran fails the comparisons.
    glm::vec3 position{-1.0f};
    glm::quat rotation{0.0f, 0.0f, 0.0f, 0.0f};

protected:
    void Awake() override {
        position = GetTransform().Position();
        rotation = GetTransform().Rotation();
    }
};

// A service only the scene's container can give.
struct Marker {
    int32_t value = 7;
};

// Records whether its dependency had arrived by the time it woke.
class NeedsMarker : public engine::di::Injectable<NeedsMarker, engine::Behaviour> {
public:
    // Injection delivers the dependency here. If it came after Awake, the pointer would still be
    // null then and -1 would be recorded.
    void Construct(std::shared_ptr<Marker> marker) { m_marker = std::move(marker); }
    // Stays 0 if Awake never ran, is -1 if it ran without the marker, and 7 if the marker arrived
    // in time.
    int32_t seenAtAwake = 0;

protected:
    void Awake() override { seenAtAwake = m_marker ? m_marker->value : -1; }

private:
    std::shared_ptr<Marker> m_marker;
};

// Every engine log line is checked through Contains, so the time stamp does not matter; with
// the game's logging compiled out nothing is written at all.
void ExpectLogged(const engine::testing::LogCapture& logs, LogLevel level, const std::string& text) {
    if constexpr (GRVNLogger::LogsEnabled()) {
        EXPECT_TRUE(logs.Contains(level, text)) << text;
    } else {
        EXPECT_EQ(logs.Count(level), 0);
    }
}

// A factory bound as the game scene binds it, on frames of 0.25 scaled seconds.
class PoolFactoryTest : public ::testing::Test {
protected:
    PoolFactoryTest() {
        world.App().Templates().Register(BULLET, [](GameObject& root) {
            root.AddComponent<AwakePose>();
            // The dependent component sits on a child, so injecting only the root object would not
            // be enough.
            root.GetScene().CreateGameObject("Body", &root.GetTransform())->AddComponent<NeedsMarker>();
        });
        // The pointer has an empty owner: the registry stays the property of the world, which is
        // declared before the container and therefore outlives it. The time binding below works
        // the same way.
        container->Bind<engine::TemplateRegistry>().FromInstance(
            std::shared_ptr<engine::TemplateRegistry>(std::shared_ptr<void>(), &world.App().Templates()));
        container->Bind<Marker>().AsSingle();
        container->Bind<engine::Time>().FromInstance(
            std::shared_ptr<engine::Time>(std::shared_ptr<void>(), &world.App().GetTime()));
        // One single binding serves all the interfaces, so the object that gets ticked,
        // initialized and disposed is the same one that spawns. Being non-lazy, it is made by the
        // next call and not at first use.
        container->BindInterfacesTo<SceneObjectPoolFactory>().AsSingle().NonLazy();
        container->CreateEagerSingletons();
        factory = container->Resolve<ISceneObjectPoolFactory>();
        // Nothing else drives the container in these tests, so the initialize step is run by hand
        // before any spawn or tick.
        container->Resolve<engine::di::IInitializable>()->Initialize();
        // The first frame of a run lasts nothing; every later one lasts FRAME_SECONDS.
        world.StepFrames(1);
    }

    // One frame, then the container's tick of the factory.
    void Frame(int32_t frames = 1) {
        for (int32_t i = 0; i < frames; ++i) {
            // The world goes first so that the tick sees the new frame's time. With the order
            // swapped, each tick would count the previous frame.
            world.StepFrames(1);
            container->Resolve<engine::di::ITickable>()->Tick();
        }
    }

    // Needs a pool already set up for BULLET, because the result of the lookup is dereferenced
    // directly. The cast is there because the lookup is reached through the concrete class.
    const GRVN::Utils::Pools::SceneObjectPool& Pool() {
        return *std::dynamic_pointer_cast<SceneObjectPoolFactory>(factory)->FindPool(BULLET);
    }

    // A delay of zero means the object stays out until someone returns it. That differs from
    // Despawn, where a zero delay returns it at once.
    Ref<GameObject> Spawn(float despawnOnDelay = 0.0f, IAPoolFactory::PreDespawnCallback callback = {}) {
        return factory->Spawn(BULLET, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), despawnOnDelay,
                              std::move(callback));
    }

    // The callback appends its own copy of the name, so the list shows which returns happened and
    // in what order.
    IAPoolFactory::PreDespawnCallback Record(std::string name) {
        return [this, name](const Ref<GameObject>& object) {
            // The callback runs while the object is still out of the pool.
            EXPECT_TRUE(object->ActiveSelf());
            returned.push_back(name);
        };
    }

    // Must stay the first member: the handles and non-owning pointers below refer into it, and
    // members are destroyed in reverse order.
    engine::testing::World world{FRAME_SECONDS};
    std::shared_ptr<engine::di::Container> container = engine::di::Container::Create();
    std::shared_ptr<ISceneObjectPoolFactory> factory;
    Ref<GameObject> projectiles = world.CreateGameObject("Projectiles");
    std::vector<std::string> returned;
};

TEST_F(PoolFactoryTest, IsOneObjectUnderEveryInterfaceTheSceneBindsItUnder) {
    // Two separate instances would each have their own pools, so a pool set up through one
    // interface would be unknown to the other.
    EXPECT_EQ(std::dynamic_pointer_cast<SceneObjectPoolFactory>(factory),
              std::dynamic_pointer_cast<SceneObjectPoolFactory>(container->Resolve<IAPoolFactory>()));
    EXPECT_NE(container->Resolve<engine::di::IDisposable>(), nullptr);
}

TEST_F(PoolFactoryTest, PooledObjectsAreInjectedThroughTheContainerBeforeTheyWake) {
    // Two objects are prewarmed and the third is made on demand by the third spawn, so both ways
    // of making an object are checked for injection.
    factory->SetupPool(BULLET, &projectiles->GetTransform(), 2, 4, true);
    Ref<GameObject> spawned = Spawn();
    Ref<GameObject> made = Spawn();
    Ref<GameObject> third = Spawn();
    for (const Ref<GameObject>& object : {spawned, made, third}) {
        ASSERT_TRUE(object);
        EXPECT_EQ(object->GetComponentInChildren<NeedsMarker>(true)->seenAtAwake, 7);
    }
}

TEST_F(PoolFactoryTest, DelayedReturnsFallDueAfterTheSummedScaledTimeInScheduleOrder) {
    factory->SetupPool(BULLET, &projectiles->GetTransform(), 0, 10, false);
    // With 0.25 s frames, nothing is due after frame 1, the two 0.5 s returns are due on frame 2
    // (0.25 + 0.25), and this 0.75 s one on frame 3, although it was scheduled first.
    Ref<GameObject> late = Spawn(0.75f, Record("late"));
    Ref<GameObject> first = Spawn(0.5f, Record("first"));
    Ref<GameObject> second = Spawn();
    // Scheduled through Despawn instead of Spawn, yet it shares one order with "first": both fall
    // due on the same tick and run in the order they were scheduled.
    factory->Despawn(BULLET, second, 0.5f, Record("second"));
    Ref<GameObject> kept = Spawn(0.0f, Record("kept"));

    Frame();
    EXPECT_TRUE(returned.empty());
    Frame();
    EXPECT_EQ(returned, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_FALSE(second->ActiveSelf());
    Frame();
    EXPECT_EQ(returned, (std::vector<std::string>{"first", "second", "late"}));
    // One more second passes to show that a return runs only once and that an object spawned
    // without a delay is never taken back.
    Frame(4);
    EXPECT_EQ(returned.size(), 3u);
    EXPECT_TRUE(kept->ActiveSelf());
    EXPECT_EQ(Pool().UsedPooledObjects(), (std::vector<Ref<GameObject>>{kept}));
    // Idle objects are listed in the order they came back, not the order they were spawned.
    EXPECT_EQ(Pool().UnusedPooledObjects(), (std::vector<Ref<GameObject>>{first, second, late}));
}

struct TimeScaleCase {
    float timeScale;
    int32_t framesUntilReturned;  // -1: not within ten frames
};

class PoolFactoryTimeScaleTest : public PoolFactoryTest, public ::testing::WithParamInterface<TimeScaleCase> {};

TEST_P(PoolFactoryTimeScaleTest, DelayedReturnsFollowTheTimeScale) {
    factory->SetupPool(BULLET, &projectiles->GetTransform(), 0, 10, false);
    world.App().GetTime().SetTimeScale(GetParam().timeScale);
    // The frames needed are 0.5 / (0.25 x scale): 2 at full speed, 4 at half speed, and no number
    // of frames at scale 0.
    Spawn(0.5f, Record("bullet"));
    int32_t framesUntilReturned = -1;
    // Stops at the first frame with a return. The limit of ten ends the paused case, which would
    // otherwise loop forever.
    for (int32_t frame = 1; frame <= 10 && framesUntilReturned < 0; ++frame) {
        Frame();
        if (!returned.empty()) {
            framesUntilReturned = frame;
        }
    }
    EXPECT_EQ(framesUntilReturned, GetParam().framesUntilReturned);
}

INSTANTIATE_TEST_SUITE_P(Scales, PoolFactoryTimeScaleTest,
                         ::testing::Values(TimeScaleCase{1.0f, 2}, TimeScaleCase{0.5f, 4}, TimeScaleCase{0.0f, -1}));

TEST_F(PoolFactoryTest, PrewarmBeyondTheMaximumKeepsTheMaximumIdleAndTheRestUntracked) {
    // All five objects are made under the container, but only three fit in the idle list. The
    // other two stay as inactive children that neither list knows.
    factory->SetupPool(BULLET, &projectiles->GetTransform(), 5, 3, true);
    // A second set-up for the same template changes nothing; had it prewarmed eight more, the
    // child count below would exceed 5.
    factory->SetupPool(BULLET, &projectiles->GetTransform(), 8, 8, true);

    EXPECT_EQ(projectiles->GetTransform().ChildCount(), 5u);
    for (engine::Transform* child : projectiles->GetTransform().Children()) {
        EXPECT_FALSE(child->GetGameObject().ActiveSelf());
    }
    EXPECT_EQ(Pool().UnusedPooledObjects().size(), 3u);
    EXPECT_TRUE(Pool().UsedPooledObjects().empty());
    EXPECT_EQ(Pool().Pool()->CountInactive(), 3);

    // The first set-up's sizes hold: three idle ones are taken before a new one is made.
    for (int32_t i = 0; i < 4; ++i) {
        Spawn();
    }
    // Three spawns use up the idle objects and the fourth makes a new one, so 5 + 1 = 6. The two
    // untracked children are not reused.
    EXPECT_EQ(projectiles->GetTransform().ChildCount(), 6u);
}

TEST_F(PoolFactoryTest, NewObjectsAreMadeAtTheSpawnPoseAndIdleOnesMovedToIt) {
    factory->SetupPool(BULLET, &projectiles->GetTransform(), 0, 4, false);
    const glm::vec3 firstPosition(1.0f, 2.0f, 3.0f);
    const glm::quat firstRotation = engine::math::YawRotation(90.0f);
    Ref<GameObject> made = factory->Spawn(BULLET, firstPosition, firstRotation, 0.0f, {});

    ASSERT_TRUE(made);
    EXPECT_TRUE(made->ActiveSelf());
    EXPECT_EQ(made->GetTransform().Parent(), &projectiles->GetTransform());
    const Ref<AwakePose> woke = made->GetComponent<AwakePose>();
    // The pose is the one seen inside Awake, so it must be set while the object is being made;
    // moving it afterwards would fail here.
    EXPECT_EQ(woke->position, firstPosition);
    // For unit quaternions a dot product of 1 means the same rotation with the same sign.
    EXPECT_NEAR(glm::dot(woke->rotation, firstRotation), 1.0f, 1e-5f);

    // Moved away and re-parented while out; its return puts it back under the container.
    Ref<GameObject> elsewhere = world.CreateGameObject("Elsewhere");
    made->GetTransform().SetParent(&elsewhere->GetTransform());
    // With no delay the return is complete when the call ends, so the parent is checked without
    // stepping a frame.
    factory->Despawn(BULLET, made, 0.0f, {});
    EXPECT_EQ(made->GetTransform().Parent(), &projectiles->GetTransform());

    const glm::vec3 secondPosition(-4.0f, 0.0f, 6.0f);
    const glm::quat secondRotation = engine::math::YawRotation(-45.0f);
    Ref<GameObject> reused = factory->Spawn(BULLET, secondPosition, secondRotation, 0.0f, {});
    EXPECT_EQ(reused, made);
    EXPECT_TRUE(reused->ActiveSelf());
    // Read from the transform and not from AwakePose, since a reused object does not wake again
    // and its recorded pose is the old one.
    EXPECT_EQ(reused->GetTransform().Position(), secondPosition);
    EXPECT_NEAR(glm::dot(reused->GetTransform().Rotation(), secondRotation), 1.0f, 1e-5f);
}

TEST_F(PoolFactoryTest, AnObjectHandedBackTwiceIsLoggedAndTheSecondReturnIgnored) {
    factory->SetupPool(BULLET, &projectiles->GetTransform(), 0, 4, false);
    Ref<GameObject> bullet = Spawn();
    factory->Despawn(BULLET, bullet, 0.0f, Record("first"));
    // The object is already idle, so this return must be dropped whole, including its callback.
    factory->Despawn(BULLET, bullet, 0.0f, Record("second"));

    ExpectLogged(world.Logs(), LogLevel::Error, "Trying to despawn object that is already in its pool: Bullet");
    EXPECT_EQ(returned, (std::vector<std::string>{"first"}));
    // Kept idle once, so two spawns get two objects.
    EXPECT_NE(Spawn(), Spawn());
}

TEST_F(PoolFactoryTest, ADirectReturnCancelsThePendingDelayedReturnOfTheSameObject) {
    factory->SetupPool(BULLET, &projectiles->GetTransform(), 0, 4, false);
    // Due on the second frame. The direct return below has to remove this entry, because the pool
    // hands out the same object again and a leftover entry would pull it away while in use.
    Ref<GameObject> bullet = Spawn(0.5f, Record("delayed"));
    factory->Despawn(BULLET, bullet, 0.0f, Record("direct"));
    Ref<GameObject> takenAgain = Spawn();
    ASSERT_EQ(takenAgain, bullet);

    // One second, well past the 0.5 s at which the cancelled return was due.
    Frame(4);
    EXPECT_EQ(returned, (std::vector<std::string>{"direct"}));
    EXPECT_TRUE(takenAgain->ActiveSelf());
    EXPECT_EQ(Pool().UsedPooledObjects(), (std::vector<Ref<GameObject>>{takenAgain}));
}

TEST_F(PoolFactoryTest, DisposingDropsPendingReturnsWithoutHandingThemBack) {
    factory->SetupPool(BULLET, &projectiles->GetTransform(), 0, 4, false);
    Ref<GameObject> bullet = Spawn(0.25f, Record("bullet"));
    // Drops both the schedule and the pools. Objects that are out are left as they are, callbacks
    // do not run, and later spawns find no pool.
    container->Resolve<engine::di::IDisposable>()->Dispose();
    Frame(2);

    EXPECT_TRUE(returned.empty());
    EXPECT_TRUE(bullet->ActiveSelf());
    EXPECT_EQ(factory->Spawn(BULLET, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), 0.0f, {}), nullptr);
}

TEST_F(PoolFactoryTest, AnIdleObjectDestroyedFromOutsideIsForgottenAndANewOneMade) {
    factory->SetupPool(BULLET, &projectiles->GetTransform(), 2, 4, true);
    // A copy, not a reference: the pool's own list changes while these handles are still needed
    // for the comparisons below.
    const std::vector<Ref<GameObject>> prewarmed = Pool().UnusedPooledObjects();
    ASSERT_EQ(prewarmed.size(), 2u);
    for (const Ref<GameObject>& idle : prewarmed) {
        world.App().Scenes().Destroy(*idle);
    }
    // Steps a frame so that the destruction has been carried through before the pool is asked for
    // objects.
    world.StepFrames(1);

    for (int32_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        Ref<GameObject> spawned = Spawn();
        ASSERT_TRUE(spawned.IsAlive()) << "never an empty handle while an object can be made";
        EXPECT_TRUE(spawned->ActiveSelf());
        EXPECT_NE(spawned, prewarmed[0]);
        EXPECT_NE(spawned, prewarmed[1]);
    }
    EXPECT_TRUE(Pool().UnusedPooledObjects().empty()) << "no dead object left idle";
    for (const Ref<GameObject>& used : Pool().UsedPooledObjects()) {
        EXPECT_TRUE(used.IsAlive());
    }
    // Only the two new objects are counted as used; the dead handles were not moved over from the
    // idle list.
    EXPECT_EQ(Pool().UsedPooledObjects().size(), 2u);
}

TEST_F(PoolFactoryTest, ATemplateThatMakesNothingSpawnsAnEmptyHandleAndKeepsNoDeadEntry) {
    const std::string missing = "Unregistered";
    // Prewarming asks for two objects and gets none, and the empty results must not be stored as
    // idle entries.
    factory->SetupPool(missing, &projectiles->GetTransform(), 2, 4, true);
    const Ref<GameObject> spawned =
        factory->Spawn(missing, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), 0.5f, Record("never"));
    // One second, twice the requested delay, so a return scheduled for the empty handle would have
    // shown itself by now.
    Frame(4);

    EXPECT_FALSE(spawned.IsAlive());
    ExpectLogged(world.Logs(), LogLevel::Error, "[SceneObjectPool] Get: no Unregistered object could be made");
    const auto& pool = *std::dynamic_pointer_cast<SceneObjectPoolFactory>(factory)->FindPool(missing);
    EXPECT_TRUE(pool.UnusedPooledObjects().empty());
    EXPECT_TRUE(pool.UsedPooledObjects().empty());
    EXPECT_TRUE(returned.empty()) << "nothing was scheduled for an empty handle";
    // Handing an empty handle back could be mistaken for a double return; no such message may
    // appear.
    EXPECT_FALSE(world.Logs().Contains(LogLevel::Error, "already"));
}

TEST_F(PoolFactoryTest, TemplatesWithoutAPoolAreLoggedAndChangeNothing) {
    Ref<GameObject> stray = world.CreateGameObject("Stray");
    EXPECT_EQ(Spawn(), nullptr);
    factory->Despawn(BULLET, stray, 0.0f, Record("stray"));
    // Clearing a pool that does not exist is only a warning, while spawning or returning without
    // one is an error.
    factory->ClearPool(BULLET);
    // A stack pool that may keep nothing is refused, so no pool comes of it.
    factory->SetupPool(BULLET, &projectiles->GetTransform(), 2, 0, true);
    EXPECT_EQ(Spawn(), nullptr);

    ExpectLogged(world.Logs(), LogLevel::Error, "Trying to spawn object without setting up a pool: Bullet");
    ExpectLogged(world.Logs(), LogLevel::Error, "Trying to despawn object without setting up a pool: Bullet");
    ExpectLogged(world.Logs(), LogLevel::Warning, "Trying to dispose pool that doesn't exist: Bullet");
    ExpectLogged(world.Logs(), LogLevel::Error, "[SceneObjectPool] Initialize: no pool made for Bullet");
    EXPECT_TRUE(returned.empty());
    EXPECT_TRUE(stray->ActiveSelf());
    EXPECT_EQ(projectiles->GetTransform().ChildCount(), 0u);
}

}  // namespace
