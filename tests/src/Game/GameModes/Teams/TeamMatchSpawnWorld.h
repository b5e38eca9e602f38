/*
 * Sets up a small world in which tests run the real money chase spawner over plain bots and a
 * match they choose themselves. Start writes the size and points of the match into the fixed
 * config and builds the spawner on it; SpawnAll then drives the spawner's coroutine frame by
 * frame, while the factory delivers each bot a frame late. A spawn event on the bus reaches both
 * the player registry and the real team service, so tests can compare ids, objects and teams.
 * Start has to come before SpawnAll, and a player can be looked up only after its spawn event.
 */
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Game/Characters/Attacks/Projectiles/IProjectilesViewLoader.h"
#include "Game/Characters/BotPlayer/BotPlayer.h"
#include "Game/Characters/BotPlayer/BotPlayerFactory.h"
#include "Game/Crates/ICrateSpawner.h"
#include "Game/GameModes/Teams/ChasingMoneyCharactersSpawner.h"
#include "Game/GameModes/Teams/TeamGameModePlayersService.h"
#include "Game/Level/GameLevel.h"
#include "Game/Level/Paths/WalkableArea.h"
#include "Game/Level/Paths/WalkingWaypoint.h"
#include "Game/Scene/Events/PlayerSpawnedEvent.h"
#include "Game/Scene/ICamerasProvider.h"
#include "Game/Scene/IGameSceneProviders.h"
#include "Game/Scene/IPlayersProviderService.h"
#include "QModules/EventsManager/EventBus.h"
#include "Services/Assets/IAssetReferenceService.h"
#include "Services/GameModes/ChasingMoney/IChasingMoneyConfigService.h"
#include "Services/Vibrations/IVibrationService.h"
#include "Services/Weapons/IWeaponsConfigService.h"
#include "Utils/Pools/ISceneObjectPoolFactory.h"
#include "engine/async/Awaitables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/testing/World.h"
#include "src/Support/ConfigRows.h"
#include "src/Support/LoadedConfig.h"

namespace GRVN::Tests {

// A bot that is only an object: the spawner tests look at where it stands and what it is called.
class PlainBot final : public Game::Characters::BotPlayer::BotPlayer {
public:
    // Both level stats providers are null, so a plain bot suits only code that does not read from
    // them.
    std::shared_ptr<Services::MatchPlayerProgression::IPlayerLevelStatsProvider> PlayerLevelStatsProvider()
        const override {
        return nullptr;
    }
    std::shared_ptr<Services::MatchPlayerProgression::ICurrentWeaponLevelStatsProvider>
    CurrentWeaponLevelStatsProvider() const override {
        return nullptr;
    }
    int32_t InstanceCounter() const override { return 0; }
    // The value is dropped, so the counter reads 0 whatever was set.
    void SetInstanceCounter(int32_t) override {}

protected:
    void UpdatePlayerInfo(const std::string&) override {}
};

// Makes plain bots, each a frame after it is asked for, and records the requests. Ids in
// `failing` yield nothing (with a reference, as a template that did not load).
class RecordingBotFactory final : public Game::Characters::BotPlayer::BotPlayerFactory {
public:
    struct Request {
        Game::Characters::BotPlayer::PlayerSkinType skin;
        glm::vec3 position;
        std::string playerId;
    };

    explicit RecordingBotFactory(engine::Scene& scene) : m_scene(scene) {}

    // The arguments are taken by value and so live in the coroutine's frame, which keeps the
    // position and the id valid after the wait. The parent transform is ignored.
    engine::Task<Game::Characters::BotPlayer::SpawnedBotPlayer> Create(Game::Characters::BotPlayer::PlayerSkinType skin,
                                                                       glm::vec3 position, engine::TransformRef,
                                                                       std::string playerId) override {
        // Recorded before the wait, so a request counts even if its bot fails or comes too late to
        // be used.
        requests.push_back({skin, position, playerId});
        // Leaves a gap between request and arrival in which a test can act, for example dispose
        // the spawner.
        co_await engine::NextFrame();
        Game::Characters::BotPlayer::SpawnedBotPlayer spawned;
        // Filled in for failing ids too, so a failure shows only in `botPlayer`, which then keeps
        // its default.
        spawned.assetReference = {"Bots/" + playerId};
        if (failing.count(playerId) == 0) {
            engine::Ref<engine::GameObject> object = m_scene.CreateGameObject("Bot");
            object->GetTransform().SetPosition(position);
            spawned.botPlayer = object->AddComponent<PlainBot>();
        }
        co_return spawned;
    }

    std::vector<Request> requests;
    std::set<std::string> failing;

private:
    // Held by reference, so the scene has to outlive the factory.
    engine::Scene& m_scene;
};

// Answers with whatever match a test has written into `match`. The list of matches and the
// progression stay as they were default-built.
class FixedMoneyChase final : public Services::GameModes::ChasingMoney::IChasingMoneyConfigService {
public:
    const MatchesById& Matches() const override { return m_matches; }
    const Services::GameModes::ChasingMoney::Data::MatchProgressionInfo& MatchProgressionInfo() const override {
        return m_progression;
    }
    // Returns a copy, so a later change to `match` reaches only those who ask again.
    Services::GameModes::ChasingMoney::Data::MatchInfo CurrentMatch() const override { return match; }

    Services::GameModes::ChasingMoney::Data::MatchInfo match;

private:
    MatchesById m_matches;
    Services::GameModes::ChasingMoney::Data::MatchProgressionInfo m_progression;
};

// Holds the players its owner puts in and does not listen to the bus itself. A test that never
// fills it leaves the spawner with no registered players.
class RegisteredPlayers final : public Game::Scene::IPlayersProviderService {
public:
    const Players& SpawnedPlayers() const override { return players; }
    void SetRespawnEnabled(bool) override {}
    Players players;
};

// The money chase's spawner over plain bots, a local-player template without a team, a level
// with one walking path whose only waypoint is WAYPOINT, the team bookkeeping and a registry of
// the spawned players, both fed from the bus. Warning radius 5, penalty 1 per enemy.
class TeamMatchSpawnWorld {
public:
    static constexpr const char* LOCAL_PLAYER_TEMPLATE = "Tests/LocalPlayer";
    static constexpr glm::vec3 WAYPOINT{30.0f, 0.0f, 30.0f};

    TeamMatchSpawnWorld() {
        // Gives the object its bare name only; the ending, as in "MainCharacter[team=0, id=0]", is
        // added by the spawner.
        world.App().Templates().Register(LOCAL_PLAYER_TEMPLATE,
                                         [](engine::GameObject& root) { root.SetName("MainCharacter"); });
        container = engine::di::Container::Create();
        // The registry belongs to the application, so the shared pointer is made from an empty
        // owner: it points at the registry but neither counts references nor deletes it.
        container->Bind<engine::TemplateRegistry>().FromInstance(
            std::shared_ptr<engine::TemplateRegistry>(std::shared_ptr<void>(), &world.App().Templates()));
        container->SetHierarchy(world.ActiveScene());
        BuildLevel();
        auto data = MinimalConfigData();
        // Both values have to be set before the data is moved into LoadedConfig below. With them,
        // a point with one enemy within 5 carries a penalty of 1, against 0 for a point with none.
        data.settings["main"].spawnPointsWarningDistanceRadius = 5.0f;
        data.settings["main"].spawnPointsEnemyPenalty = 1.0f;
        config = std::make_unique<LoadedConfig>(std::move(data));
        // Added before any spawner exists, so the local player's event, sent early in the spawn,
        // is caught as well.
        bus->AddListener<Game::Scene::Events::PlayerSpawnedEvent>(
            [this](const Game::Scene::Events::PlayerSpawnedEvent& event) {
                spawnEvents.push_back(event.clientId);
                // emplace keeps the first object for an id, whereas `spawnEvents` lists a repeated
                // event again.
                players->players.emplace(event.clientId, event.playerObject);
            });
        teams->Initialize();
    }

    ~TeamMatchSpawnWorld() {
        // There is no spawner if the test never called Start. It is disposed first, while the bus,
        // the container and the scene are still there. A test may have disposed it already, so a
        // second call has to be allowed.
        if (spawner) {
            spawner->Dispose();
        }
        teams->Dispose();
        container->Release();
    }

    // The bus listener captures `this`, so the world has to stay at one address.
    TeamMatchSpawnWorld(const TeamMatchSpawnWorld&) = delete;
    TeamMatchSpawnWorld& operator=(const TeamMatchSpawnWorld&) = delete;

    // The spawner of a match of `teams` x `members` with those spawn points, initialised.
    Game::GameModes::Teams::ChasingMoneyCharactersSpawner& Start(int32_t teamCount, int32_t members,
                                                                 Services::Levels::Data::SpawnPointLists points) {
        // Filled in before the spawner is built, so it sees these values whenever it reads the
        // match. Call Start once per world, as the destructor disposes only the spawner held last.
        moneyChase->match.NumberOfTeams = teamCount;
        moneyChase->match.NumberOfMembersPerTeam = members;
        moneyChase->match.TeamsSpawnPositions = std::move(points);
        // The scene providers and the asset service are null here, so the spawn has to do without
        // them. The level, the config and the random source are the ones built by this world.
        spawner = std::make_shared<Game::GameModes::Teams::ChasingMoneyCharactersSpawner>(
            engine::Ref<Game::Scene::IGameSceneProviders>(), factory, bus, nullptr, players, config->Config(),
            container, engine::Ref<Game::Level::IGameLevel>(level), random, moneyChase,
            Game::Characters::Main::PlayerMainSkinSettings{LOCAL_PLAYER_TEMPLATE});
        spawner->Initialize();
        return *spawner;
    }

    // Runs Spawn to its end, a frame per bot.
    void SpawnAll() {
        engine::Task<> spawn = spawner->Spawn();
        // The limit keeps a stuck spawn from hanging the test. Two teams of three need five bots
        // at one frame each, far below 50.
        for (int32_t frame = 0; frame < 50 && !spawn.IsCompleted(); ++frame) {
            world.StepFrames(1);
        }
        // False both for a spawn that failed and for one that ran out of frames.
        spawnCompleted = spawn.IsCompletedSuccessfully();
    }

    // Throws for an id that was never announced, such as that of a bot the factory failed to make.
    engine::GameObject& Player(const std::string& id) { return *players->players.at(id); }

    // The first member, so it is built before the others and destroyed after them. The factory's
    // scene and the container's template registry both belong to it.
    engine::testing::World world;
    std::shared_ptr<engine::di::Container> container;
    std::unique_ptr<LoadedConfig> config;
    // Stands before `teams`, which takes it in its initialiser.
    std::shared_ptr<QModules::EventsManager::EventBus> bus = std::make_shared<QModules::EventsManager::EventBus>();
    std::shared_ptr<RecordingBotFactory> factory = std::make_shared<RecordingBotFactory>(world.ActiveScene());
    std::shared_ptr<FixedMoneyChase> moneyChase = std::make_shared<FixedMoneyChase>();
    std::shared_ptr<RegisteredPlayers> players = std::make_shared<RegisteredPlayers>();
    std::shared_ptr<Game::GameModes::Teams::TeamGameModePlayersService> teams =
        std::make_shared<Game::GameModes::Teams::TeamGameModePlayersService>(bus);
    // The fixed seed makes the spawner's draws the same on each run.
    std::shared_ptr<engine::Random> random = std::make_shared<engine::Random>(7);
    std::shared_ptr<Game::GameModes::Teams::ChasingMoneyCharactersSpawner> spawner;
    engine::Ref<Game::Level::GameLevel> level;
    std::vector<std::string> spawnEvents;
    bool spawnCompleted = false;

private:
    // Builds the tree from the top down: level, paths, path, waypoint. The GameLevel component
    // comes last and UpgradeReferences after it, when the path and its waypoint are in place to be
    // found.
    void BuildLevel() {
        engine::Ref<engine::GameObject> root = world.CreateGameObject("Level");
        engine::Ref<engine::GameObject> paths =
            world.ActiveScene().CreateGameObject(Game::Level::GameLevel::WALKABLE_PATHS, &root->GetTransform());
        engine::Ref<engine::GameObject> path = world.ActiveScene().CreateGameObject("Path", &paths->GetTransform());
        path->AddComponent<Game::Level::Paths::WalkableArea>();
        engine::Ref<engine::GameObject> waypoint =
            world.ActiveScene().CreateGameObject("Waypoint", &path->GetTransform());
        waypoint->GetTransform().SetPosition(WAYPOINT);
        waypoint->AddComponent<Game::Level::Paths::WalkingWaypoint>();
        level = root->AddComponent<Game::Level::GameLevel>();
        level->UpgradeReferences();
    }
};

}  // namespace GRVN::Tests
