/*
 * Checks the record of who plays in which team, kept by a service that learns of players through
 * spawn and despawn events on the bus. The fixture initialises the service before each case and
 * disposes it afterwards. A case sends a series of events through the two helpers, then reads the
 * two maps, team to players and player to team.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game/GameModes/Teams/TeamGameModePlayersService.h"
#include "Game/Scene/Events/PlayerDespawnedEvent.h"
#include "Game/Scene/Events/PlayerSpawnedEvent.h"
#include "QModules/EventsManager/EventBus.h"

namespace GRVN::Tests {
namespace {

using Game::GameModes::Teams::TeamGameModePlayersService;
using Ids = std::vector<std::string>;

class TeamGameModePlayersServiceTest : public ::testing::Test {
protected:
    void SetUp() override { service->Initialize(); }
    // Also runs after the case that has already disposed the service, so Dispose has to allow a
    // second call.
    void TearDown() override { service->Dispose(); }

    void Spawned(const std::string& id, std::optional<int32_t> team) {
        Game::Scene::Events::PlayerSpawnedEvent event;
        event.clientId = id;
        event.teamId = team;
        bus->Send(event);
    }
    void Despawned(const std::string& id) {
        Game::Scene::Events::PlayerDespawnedEvent event;
        event.clientId = id;
        bus->Send(event);
    }

    // Declared ahead of `service`, whose initialiser takes it.
    std::shared_ptr<QModules::EventsManager::EventBus> bus = std::make_shared<QModules::EventsManager::EventBus>();
    std::shared_ptr<TeamGameModePlayersService> service = std::make_shared<TeamGameModePlayersService>(bus);
};

TEST_F(TeamGameModePlayersServiceTest, ARepeatedSpawnEventKeepsTheFirstTeamAndListsTheIdOnce) {
    Spawned("0", 0);
    Spawned("1", 1);
    // Must not move the player to team 0, and the repeat after it must not list the player twice
    // in team 1.
    Spawned("1", 0);
    Spawned("1", 1);
    // A player announced without a team gets no entry.
    Spawned("2", std::nullopt);

    EXPECT_EQ(service->TeamPlayerIds().at(0), (Ids{"0"}));
    EXPECT_EQ(service->TeamPlayerIds().at(1), (Ids{"1"}));
    EXPECT_EQ(service->PlayerTeamIds().at("1"), 1);
    EXPECT_EQ(service->PlayerTeamIds().count("2"), 0u);
}

TEST_F(TeamGameModePlayersServiceTest, DespawningTheLastPlayerOfATeamRemovesTheTeam) {
    Spawned("0", 0);
    Spawned("1", 1);
    Spawned("2", 1);
    Despawned("1");
    // An id that never spawned changes nothing.
    Despawned("9");
    EXPECT_EQ(service->TeamPlayerIds().at(1), (Ids{"2"}));
    Despawned("2");
    // The team's key itself goes, rather than staying behind with an empty list.
    EXPECT_EQ(service->TeamPlayerIds().count(1), 0u);
    EXPECT_EQ(service->PlayerTeamIds().count("2"), 0u);
    EXPECT_EQ(service->TeamPlayerIds().size(), 1u);
}

TEST_F(TeamGameModePlayersServiceTest, AfterDisposeNothingIsHeardOrKept) {
    Spawned("0", 0);
    service->Dispose();
    Spawned("1", 1);
    EXPECT_TRUE(service->TeamPlayerIds().empty());
    EXPECT_TRUE(service->PlayerTeamIds().empty());
}

}  // namespace
}  // namespace GRVN::Tests
