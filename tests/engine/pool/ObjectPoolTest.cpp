/*
 * Runs the stack pool and the linked pool through the same scenarios and compares the exact
 * sequence of callbacks each one makes. Recording supplies callbacks that write every create,
 * take, return and destroy into one list, so order and number are checked together as text. The
 * remaining tests cover a maximum of zero, where the two pools differ, and the pooling of scene
 * objects through handles.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SimulatedClock.h"
#include "engine/pool/LinkedObjectPool.h"
#include "engine/pool/StackObjectPool.h"
#include "engine/testing/LogCapture.h"

namespace {

using engine::IObjectPool;
using engine::LinkedObjectPool;
using engine::ObjectPoolCallbacks;
using engine::StackObjectPool;

using Item = std::shared_ptr<int>;
using Calls = std::vector<std::string>;

// Both kinds of pool, made with at most three idle objects, behave alike.
struct PoolKind {
    const char* name;
    // A factory rather than a finished pool, so each test starts from an empty pool wired to its
    // own callbacks.
    std::function<std::unique_ptr<IObjectPool<Item>>(ObjectPoolCallbacks<Item>)> make;
};

const PoolKind POOL_KINDS[] = {
    {"stack",
     [](ObjectPoolCallbacks<Item> callbacks) { return std::make_unique<StackObjectPool<Item>>(callbacks, 5, 3); }},
    {"linked",
     [](ObjectPoolCallbacks<Item> callbacks) { return std::make_unique<LinkedObjectPool<Item>>(callbacks, 3); }},
};

// The callbacks keep a reference to calls, so the list must outlive the pool. The counter is held
// by shared pointer, so copies of the callbacks go on counting together: items are numbered 1, 2,
// 3 in order of creation, and an entry such as "take3" names one particular item.
ObjectPoolCallbacks<Item> Recording(Calls& calls) {
    auto next = std::make_shared<int>(0);
    auto name = [](const char* what, const Item& item) { return std::string(what) + std::to_string(*item); };
    return {
        [&calls, next] {
            Item item = std::make_shared<int>(++*next);
            calls.push_back("create" + std::to_string(*item));
            return item;
        },
        [&calls, name](const Item& item) { calls.push_back(name("take", item)); },
        [&calls, name](const Item& item) { calls.push_back(name("return", item)); },
        [&calls, name](const Item& item) { calls.push_back(name("destroy", item)); },
    };
}

TEST(ObjectPoolTest, PrewarmedObjectsBeyondTheMaximumAreDestroyedAndIdleOnesComeBackLastInFirstOut) {
    for (const PoolKind& kind : POOL_KINDS) {
        SCOPED_TRACE(kind.name);
        Calls calls;
        auto pool = kind.make(Recording(calls));
        EXPECT_EQ(pool->CountAll(), 0);  // capacity is room, not objects

        // Prewarm as the scene pools do: take five, hand them back in the order taken.
        std::vector<Item> taken;
        for (int i = 0; i < 5; ++i) {
            taken.push_back(pool->Get());
        }
        EXPECT_EQ(pool->CountActive(), 5);
        for (const Item& item : taken) {
            pool->Release(item);
        }
        // Items 1 to 3 fill the three idle places. Items 4 and 5 still get their return call
        // before they are destroyed, so a return callback must also cope with an object that is
        // about to go.
        EXPECT_EQ(calls,
                  (Calls{"create1", "take1", "create2", "take2", "create3", "take3", "create4", "take4", "create5",
                         "take5", "return1", "return2", "return3", "return4", "destroy4", "return5", "destroy5"}));
        EXPECT_EQ(pool->CountAll(), 3);
        EXPECT_EQ(pool->CountInactive(), 3);
        EXPECT_EQ(pool->CountActive(), 0);

        calls.clear();
        // Item 3 was the last one kept, so it comes out first. It is in use during Clear, which
        // destroys only the idle items 2 and 1, newest first, and goes on counting item 3 as
        // active.
        Item reused = pool->Get();
        EXPECT_EQ(*reused, 3);
        pool->Clear();
        EXPECT_EQ(calls, (Calls{"take3", "destroy2", "destroy1"}));
        EXPECT_EQ(pool->CountAll(), 1);
        EXPECT_EQ(pool->CountActive(), 1);
        EXPECT_EQ(pool->CountInactive(), 0);

        calls.clear();
        pool->Release(reused);
        // Only item 3 is idle, so the second Get has to create one. It gets number 6 because five
        // were created during the prewarm.
        EXPECT_EQ(*pool->Get(), 3);
        EXPECT_EQ(*pool->Get(), 6);
        EXPECT_EQ(calls, (Calls{"return3", "take3", "create6", "take6"}));
    }
}

TEST(ObjectPoolTest, ReleasingAnIdleObjectAgainIsLoggedAndIgnored) {
    for (const PoolKind& kind : POOL_KINDS) {
        SCOPED_TRACE(kind.name);
        engine::testing::LogCapture log;
        Calls calls;
        auto pool = kind.make(Recording(calls));
        Item item = pool->Get();
        pool->Release(item);
        // The second release makes no callback and stores nothing. If it stored the item twice,
        // two later Gets would hand the same object to two users.
        pool->Release(item);
        EXPECT_EQ(calls, (Calls{"create1", "take1", "return1"}));
        EXPECT_EQ(log.Lines(engine::LogLevel::Error).size(), 1u);
        EXPECT_EQ(pool->CountInactive(), 1);
        EXPECT_EQ(pool->CountAll(), 1);
        // Taking the item once empties the pool, which shows that it was held only once.
        EXPECT_EQ(pool->Get(), item);
        EXPECT_EQ(pool->CountInactive(), 0);
    }
}

TEST(ObjectPoolTest, MaximumOfZeroIsRefusedByTheStackPoolAndKeepsNothingInTheLinkedPool) {
    Calls calls;
    EXPECT_THROW(StackObjectPool<Item>(Recording(calls), 4, 0), std::invalid_argument);
    // An empty set of callbacks has no create function, so the pool would have no way to fill a
    // Get; the constructor throws instead.
    EXPECT_THROW(StackObjectPool<Item>({}, 4, 4), std::invalid_argument);

    LinkedObjectPool<Item> linked(Recording(calls), 0);
    // There is no room to keep the item, so it goes through its return call and is destroyed at
    // once, and the total falls back to 0.
    linked.Release(linked.Get());
    EXPECT_EQ(calls, (Calls{"create1", "take1", "return1", "destroy1"}));
    EXPECT_EQ(linked.CountAll(), 0);
}

TEST(ObjectPoolTest, PoolsSceneObjectsByHandle) {
    engine::testing::LogCapture log;
    engine::Application app(std::make_unique<engine::SimulatedClock>());
    app.Scenes().RegisterScene("Main", [](engine::Scene&) {});
    app.Start();
    engine::Scene& scene = *app.Scenes().ActiveScene();
    int created = 0;
    // Taking an object activates it and returning it deactivates it. The destroy callback is left
    // empty, which the pool accepts, unlike a missing create function.
    StackObjectPool<engine::Ref<engine::GameObject>> pool(
        {[&] { return scene.CreateGameObject("pooled" + std::to_string(++created)); },
         [](const engine::Ref<engine::GameObject>& object) { object->SetActive(true); },
         [](const engine::Ref<engine::GameObject>& object) { object->SetActive(false); },
         {}},
        2, 2);
    auto first = pool.Get();
    pool.Release(first);
    EXPECT_FALSE(first->ActiveSelf());
    pool.Release(scene.GetRootGameObjects().front());  // a fresh handle to the same idle object
    // The duplicate check compares the object referred to, not the handle, so releasing through
    // another handle is caught as well.
    EXPECT_EQ(log.Lines(engine::LogLevel::Error).size(), 1u);
    EXPECT_EQ(pool.Get(), first);
    EXPECT_TRUE(first->ActiveSelf());
    EXPECT_EQ(created, 1);
}

}  // namespace
