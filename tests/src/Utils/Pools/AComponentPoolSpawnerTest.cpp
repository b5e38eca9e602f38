/*
 * Tests a spawner component that keeps its own pool of objects made from a named template. A
 * helper wires the spawner by hand in the order it needs: register the template, inject, set the
 * sizes, then initialize. The tests then spawn and despawn, and watch the idle and used lists
 * together with the children of the "Coins" container.
 */
#include <gtest/gtest.h>

#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "Utils/Logger/GRVNLogger.h"
#include "Utils/Pools/AComponentPoolSpawner.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/di/Container.h"
#include "engine/testing/World.h"

namespace {

using engine::GameObject;
using engine::LogLevel;
using engine::Ref;

class CoinSpawner : public GRVN::Utils::Pools::AComponentPoolSpawner {};

class ComponentPoolSpawnerTest : public ::testing::Test {
protected:
    // Initialize comes last because prewarming relies on the template, the container and both
    // sizes; by the time the spawner is returned, its idle objects exist.
    Ref<CoinSpawner> MakeSpawner(int32_t defaultPoolSize, int32_t maxPoolSize) {
        world.App().Templates().Register("Coin", [](GameObject&) {});
        Ref<CoinSpawner> spawner = world.CreateGameObject("Spawner")->AddComponent<CoinSpawner>();
        // The pointer has an empty owner, so it refers to the world's registry without ever
        // deleting it.
        container->Bind<engine::TemplateRegistry>().FromInstance(
            std::shared_ptr<engine::TemplateRegistry>(std::shared_ptr<void>(), &world.App().Templates()));
        container->Inject(*spawner);
        spawner->SetTemplateToSpawn("Coin");
        spawner->SetPoolContainer(&coins->GetTransform());
        spawner->SetDefaultPoolSize(defaultPoolSize);
        spawner->SetMaxPoolSize(maxPoolSize);
        spawner->Initialize();
        return spawner;
    }

    // Declared first and so destroyed last: the container holds a non-owning pointer into this
    // world.
    engine::testing::World world;
    std::shared_ptr<engine::di::Container> container = engine::di::Container::Create();
    Ref<GameObject> coins = world.CreateGameObject("Coins");
};

TEST_F(ComponentPoolSpawnerTest, PrewarmsItsPoolAndSpawnsIdleObjectsAtThePosition) {
    Ref<CoinSpawner> spawner = MakeSpawner(2, 4);
    ASSERT_EQ(spawner->UnusedPooledObjects().size(), 2u);
    // Read before spawning, which takes from the back of the idle list.
    const Ref<GameObject> lastIdle = spawner->UnusedPooledObjects().back();

    Ref<GameObject> coin = spawner->Spawn({3.0f, 0.0f, -2.0f});
    EXPECT_EQ(coin, lastIdle);
    EXPECT_TRUE(coin->ActiveSelf());
    EXPECT_EQ(coin->GetTransform().Position(), glm::vec3(3.0f, 0.0f, -2.0f));
    EXPECT_EQ(spawner->UsedPooledObjects(), (std::vector<Ref<GameObject>>{coin}));
    // Still two: the spawned coin stays under the container and no third one was made.
    EXPECT_EQ(coins->GetTransform().ChildCount(), 2u);

    spawner->Despawn(coin);
    // The repeated return is deliberate. It must be logged and must leave the idle list at two
    // entries, not three.
    spawner->Despawn(coin);
    if constexpr (GRVNLogger::LogsEnabled()) {
        EXPECT_TRUE(
            world.Logs().Contains(LogLevel::Error, "Trying to despawn object that is already in its pool: Coin"));
    }
    EXPECT_FALSE(coin->ActiveSelf());
    EXPECT_EQ(spawner->UnusedPooledObjects().size(), 2u);
    // If the coin had been stored twice, both spawns could hand out the same object.
    EXPECT_NE(spawner->Spawn({}), spawner->Spawn({}));

    spawner->Dispose();
    EXPECT_TRUE(spawner->UnusedPooledObjects().empty());
    EXPECT_TRUE(spawner->UsedPooledObjects().empty());
}

// The maximum of zero wins over the default size of 2: no pool is made, nothing is prewarmed and
// spawning gives null.
TEST_F(ComponentPoolSpawnerTest, AMaximumOfZeroLeavesItWithoutAPool) {
    Ref<CoinSpawner> spawner = MakeSpawner(2, 0);
    if constexpr (GRVNLogger::LogsEnabled()) {
        EXPECT_TRUE(world.Logs().Contains(LogLevel::Error, "[SceneObjectPool] Initialize: no pool made for Coin"));
    }
    EXPECT_EQ(spawner->Spawn({}), nullptr);
    EXPECT_TRUE(spawner->UnusedPooledObjects().empty());
    EXPECT_EQ(coins->GetTransform().ChildCount(), 0u);
}

TEST_F(ComponentPoolSpawnerTest, ASpawnedObjectIsInPlaceWhenItIsEnabled) {
    class EnablePosition : public engine::Component {
    public:
        explicit EnablePosition(std::vector<glm::vec3>& seen) : m_seen(seen) {}

    protected:
        void OnEnable() override { m_seen.push_back(GetTransform().Position()); }

    private:
        std::vector<glm::vec3>& m_seen;
    };
    std::vector<glm::vec3> seen;
    Ref<CoinSpawner> spawner = MakeSpawner(0, 4);
    // Registering the name again takes effect because the default size is 0, so no coin has yet
    // been made from the bare template.
    world.App().Templates().Register("Coin", [&seen](GameObject& root) { root.AddComponent<EnablePosition>(seen); });

    Ref<GameObject> coin = spawner->Spawn({3.0f, 0.0f, -2.0f});  // made now: the pool had none
    spawner->Despawn(coin);
    spawner->Spawn({1.0f, 0.0f, 1.0f});  // the same one, taken again
    // Enabling the reused coin before moving it would have recorded (3, 0, -2) a second time.
    EXPECT_EQ(seen, (std::vector<glm::vec3>{{3.0f, 0.0f, -2.0f}, {1.0f, 0.0f, 1.0f}}));
}

}  // namespace
