#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/Scene/Events/PlayerDespawnedEvent.h"
#include "Game/Scene/Events/PlayerSpawnedEvent.h"
#include "Game/Scene/IRespawnSwitch.h"
#include "Game/Scene/PlayersProviderService.h"
#include "QModules/EventsManager/EventBus.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/testing/World.h"

namespace {

using engine::GameObject;
using engine::Ref;
using GRVN::Game::Scene::PlayersProviderService;
using GRVN::Game::Scene::Events::PlayerDespawnedEvent;
using GRVN::Game::Scene::Events::PlayerSpawnedEvent;

// A bot player's respawn switch, recording what it was given.
class RecordingRespawn : public engine::Behaviour, public GRVN::Game::Scene::IRespawnSwitch {
public:
    void SetRespawnEnabled(bool enabled) override { calls.push_back(enabled); }
    std::vector<bool> calls;
};

struct PlayersFixture {
    engine::testing::World world;
    std::shared_ptr<QModules::EventsManager::EventBus> bus = std::make_shared<QModules::EventsManager::EventBus>();
    PlayersProviderService players{bus};

    PlayersFixture() { players.Initialize(); }

    void Spawn(const std::string& id, const Ref<GameObject>& object) {
        PlayerSpawnedEvent spawned;
        spawned.clientId = id;
        spawned.playerObject = object;
        bus->Send(spawned);
    }
    void Despawn(const std::string& id, const Ref<GameObject>& object) {
        PlayerDespawnedEvent despawned;
        despawned.clientId = id;
        despawned.playerObject = object;
        bus->Send(despawned);
    }
    Ref<GameObject> At(const std::string& id) const {
        const auto found = players.SpawnedPlayers().find(id);
        return found == players.SpawnedPlayers().end() ? Ref<GameObject>() : found->second;
    }
};

TEST(PlayersProviderServiceTest, SpawnsRegisterOnceAndDespawnsRemoveOnlyTheirOwnObject) {
    PlayersFixture f;
    auto local = f.world.CreateGameObject("local");
    auto other = f.world.CreateGameObject("other");
    auto bot = f.world.CreateGameObject("bot");
    f.Spawn("0", local);
    f.Spawn("1", bot);
    f.Spawn("0", other);
    EXPECT_EQ(f.At("0"), local) << "a second spawn of a living player keeps the first object";
    ASSERT_EQ(f.players.SpawnedPlayers().size(), 2u);
    EXPECT_EQ(f.players.SpawnedPlayers().begin()->first, "0") << "in the order of registration";

    f.Despawn("0", other);
    EXPECT_EQ(f.At("0"), local) << "a despawn of another object leaves the player";
    f.Despawn("7", local);
    EXPECT_EQ(f.players.SpawnedPlayers().size(), 2u) << "an unknown id changes nothing";
    f.Despawn("0", local);
    EXPECT_FALSE(f.At("0"));
    EXPECT_EQ(f.At("1"), bot);

    f.players.Dispose();
    EXPECT_TRUE(f.players.SpawnedPlayers().empty());
    f.Spawn("2", bot);
    EXPECT_TRUE(f.players.SpawnedPlayers().empty()) << "no longer listening";
}

// A local player made anew registers again, whether its old object's despawn comes before or
// after the new spawn.
TEST(PlayersProviderServiceTest, RespawnedLocalPlayerRegistersAgain) {
    for (const bool despawnFirst : {true, false}) {
        SCOPED_TRACE(despawnFirst ? "despawn first" : "spawn first");
        PlayersFixture f;
        auto old = f.world.CreateGameObject("old");
        f.Spawn("0", old);
        auto fresh = f.world.CreateGameObject("fresh");
        f.world.App().Scenes().Destroy(*old);
        if (despawnFirst) {
            f.Despawn("0", old);
            f.Spawn("0", fresh);
        } else {
            f.Spawn("0", fresh);
            f.Despawn("0", old);
        }
        f.world.StepFrames(1);
        EXPECT_EQ(f.At("0"), fresh);
    }
}

TEST(PlayersProviderServiceTest, SetRespawnEnabledPassesItsArgumentToTheBotsOnly) {
    PlayersFixture f;
    auto local = f.world.CreateGameObject("local");
    auto botObject = f.world.CreateGameObject("bot");
    auto bot = botObject->AddComponent<RecordingRespawn>();
    f.players.SetRespawnEnabled(false);
    EXPECT_TRUE(bot->calls.empty()) << "not registered yet";

    f.Spawn("0", local);
    f.Spawn("1", botObject);
    f.players.SetRespawnEnabled(false);
    f.players.SetRespawnEnabled(true);
    EXPECT_EQ(bot->calls, (std::vector<bool>{false, true}));
}

}  // namespace
