#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "Game/Characters/Main/Events/MainCharacterSpawnedEvent.h"
#include "Game/Scene/GameSceneProviders.h"
#include "QModules/EventsManager/EventBus.h"
#include "QModules/EventsManager/EventTypeInfo.h"
#include "QModules/EventsManager/IListenerChange.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/World.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::TransformRef;
using GRVN::Game::Characters::Main::Events::MainCharacterSpawnedEvent;
using GRVN::Game::Scene::GameSceneProviders;

// The real bus, counting the subscriptions it holds for the local player's spawn.
class CountingBus : public QModules::EventsManager::EventBus {
public:
    int32_t spawnListeners = 0;

protected:
    void AddListenerEntry(const QModules::EventsManager::IListenerChange& change) override {
        spawnListeners += IsSpawn(change) ? 1 : 0;
        EventBus::AddListenerEntry(change);
    }
    void RemoveListenerEntry(const QModules::EventsManager::IListenerChange& change) override {
        spawnListeners -= IsSpawn(change) ? 1 : 0;
        EventBus::RemoveListenerEntry(change);
    }

private:
    static bool IsSpawn(const QModules::EventsManager::IListenerChange& change) {
        return &change.EventType() == &QModules::EventsManager::EventTypeInfo::Of<MainCharacterSpawnedEvent>();
    }
};

class GameSceneProvidersTest : public ::testing::Test {
protected:
    GameSceneProvidersTest() {
        providers->Construct(bus);
        providers->Initialize();
    }

    void SendSpawned(const Ref<GameObject>& character) {
        MainCharacterSpawnedEvent spawned;
        spawned.mainCharacterTransform = &character->GetTransform();
        bus->Send(spawned);
    }

    engine::testing::World world;
    std::shared_ptr<CountingBus> bus = std::make_shared<CountingBus>();
    Ref<GameSceneProviders> providers = world.CreateGameObject("Providers")->AddComponent<GameSceneProviders>();
    Ref<GameObject> first = world.CreateGameObject("First");
    Ref<GameObject> second = world.CreateGameObject("Second");
};

TEST_F(GameSceneProvidersTest, KeepsTheLatestMainCharacterWhileListening) {
    EXPECT_FALSE(providers->MainCharacterTransform());

    SendSpawned(first);
    EXPECT_EQ(providers->MainCharacterTransform(), TransformRef(&first->GetTransform()));
    // A second attach adds no second listener, so one Dispose is enough to stop listening.
    providers->Initialize();
    EXPECT_EQ(bus->spawnListeners, 1);
    SendSpawned(second);
    EXPECT_EQ(providers->MainCharacterTransform(), TransformRef(&second->GetTransform()));

    providers->Dispose();
    EXPECT_EQ(bus->spawnListeners, 0);
    SendSpawned(first);
    EXPECT_EQ(providers->MainCharacterTransform(), TransformRef(&second->GetTransform()));
    providers->Dispose();
    EXPECT_EQ(bus->spawnListeners, 0) << "a second detach removes nothing more";
}

TEST_F(GameSceneProvidersTest, StopsListeningWhenDestroyed) {
    ASSERT_EQ(bus->spawnListeners, 1);
    world.App().Scenes().Destroy(*providers);
    world.StepFrames(1);
    ASSERT_FALSE(providers);
    EXPECT_EQ(bus->spawnListeners, 0) << "the bus must not call a destroyed component";
    // Under the sanitizers a call into the freed component would be caught here.
    SendSpawned(first);
}

}  // namespace
