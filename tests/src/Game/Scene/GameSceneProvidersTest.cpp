#include <gtest/gtest.h>

#include <memory>

#include "Game/Characters/Main/Events/MainCharacterSpawnedEvent.h"
#include "Game/Scene/GameSceneProviders.h"
#include "QModules/EventsManager/EventBus.h"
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
    std::shared_ptr<QModules::EventsManager::EventBus> bus = std::make_shared<QModules::EventsManager::EventBus>();
    Ref<GameSceneProviders> providers = world.CreateGameObject("Providers")->AddComponent<GameSceneProviders>();
    Ref<GameObject> first = world.CreateGameObject("First");
    Ref<GameObject> second = world.CreateGameObject("Second");
};

TEST_F(GameSceneProvidersTest, KeepsTheLatestMainCharacterWhileListening) {
    EXPECT_FALSE(providers->MainCharacterTransform());

    SendSpawned(first);
    EXPECT_EQ(providers->MainCharacterTransform(), TransformRef(&first->GetTransform()));
    // A second attach adds no second listener.
    providers->Initialize();
    SendSpawned(second);
    EXPECT_EQ(providers->MainCharacterTransform(), TransformRef(&second->GetTransform()));

    providers->Dispose();
    SendSpawned(first);
    EXPECT_EQ(providers->MainCharacterTransform(), TransformRef(&second->GetTransform()));
}

TEST_F(GameSceneProvidersTest, StopsListeningWhenDestroyed) {
    world.App().Scenes().Destroy(*providers);
    world.StepFrames(1);
    ASSERT_FALSE(providers);
    SendSpawned(first);
}

}  // namespace
