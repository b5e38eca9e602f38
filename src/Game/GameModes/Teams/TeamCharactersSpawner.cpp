/*
 * Builds the players of a team match and later picks where each of them respawns. Initialize must
 * come first: it takes the match's shape from the derived class and fills in missing spawn points,
 * so Spawn can draw a point for each member. Spawn is a coroutine that awaits each bot in turn and
 * shares the disposed flag with Dispose, which may run during such a wait. Each player's shifted
 * points go into a map by id, which respawning reads back and scores against the positions of the
 * other teams' players.
 */
#include "Game/GameModes/Teams/TeamCharactersSpawner.h"

#include <cmath>
#include <exception>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <vector>

#include "Game/Characters/BotPlayer/BotPlayer.h"
#include "Game/Characters/BotPlayer/BotPlayerFactory.h"
#include "Game/Characters/UI/CharacterCanvas.h"
#include "Game/GameModes/Teams/TeamColors.h"
#include "Game/Level/IGameLevel.h"
#include "Game/Level/Paths/WalkableArea.h"
#include "Game/Level/Paths/WalkingWaypoint.h"
#include "Game/Scene/Events/PlayerSpawnedEvent.h"
#include "Game/Scene/IGameSceneProviders.h"
#include "Game/Scene/IPlayersProviderService.h"
#include "QModules/EventsManager/IEventBus.h"
#include "Services/Assets/IAssetReferenceService.h"
#include "Services/Configs/Config.h"
#include "Services/GameModes/Common/CharacterOutline.h"
#include "Services/GameModes/Common/TeamCharacter.h"
#include "Utils/Extensions/ListExtensions.h"
#include "Utils/Logger/GRVNLogger.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Pose.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"

namespace GRVN::Game::GameModes::Teams {

using Services::GameModes::Common::CharacterOutline;
using Services::GameModes::Common::OutlineMode;
using Services::GameModes::Common::TeamCharacter;

namespace {

constexpr const char* LOG_PREFIX = "[TeamCharactersSpawner] ";

// The player's TeamCharacter; a template without one gets one here, wired to the character's
// health bar and a new outline, so every team player has its team.
TeamCharacter& TeamCharacterOf(engine::GameObject& playerObject) {
    // A component the template already carries is returned as it is, keeping its own outline and
    // health bar.
    if (engine::Ref<TeamCharacter> team = playerObject.GetComponent<TeamCharacter>()) {
        return *team;
    }
    engine::Ref<TeamCharacter> team = playerObject.AddComponent<TeamCharacter>();
    team->SetOutline(playerObject.AddComponent<CharacterOutline>());
    if (engine::Ref<Characters::UI::CharacterCanvas> canvas =
            playerObject.GetComponentInChildren<Characters::UI::CharacterCanvas>(true)) {
        // Without a canvas in the character, the progress bar is simply not set.
        team->SetProgressBar(canvas->Parts().progressBar);
    }
    return *team;
}

}  // namespace

TeamCharactersSpawner::TeamCharactersSpawner(TeamSpawnerServices services,
                                             Characters::Main::PlayerMainSkinSettings playerMainSkinSettings)
    : m_services(std::move(services)), m_playerMainSkinSettings(std::move(playerMainSkinSettings)) {}

TeamCharactersSpawner::~TeamCharactersSpawner() = default;

// Clearing the disposed flag lets the same object spawn again after a Dispose. The shape is read
// here and not in the constructor because CurrentMatchSpawnData is virtual, and the derived part
// does not exist yet while the base is constructed.
void TeamCharactersSpawner::Initialize() {
    m_spawnPositions.clear();
    m_loadedAssetReferences.clear();
    m_disposed = false;
    m_spawnData = CurrentMatchSpawnData();
    CompleteSpawnData();
}

// The flag goes up first, and SpawnAll reads it before each player and after each awaited bot.
// Only references stored so far are unloaded here; one that arrives later is released by SpawnAll
// itself.
void TeamCharactersSpawner::Dispose() {
    m_disposed = true;
    m_spawnPositions.clear();
    for (const auto& [id, asset] : m_loadedAssetReferences) {
        if (asset.IsValid() && m_services.assetReferenceService) {
            m_services.assetReferenceService->UnloadAssetReference(asset);
        }
    }
    m_loadedAssetReferences.clear();
}

// Afterwards every team index below NumberOfTeams has a list with at least one point.
// GetSpawnPositionForPlayer relies on this, since it indexes and draws without checking. A
// negative team count is treated as zero.
void TeamCharactersSpawner::CompleteSpawnData() {
    const auto teams = static_cast<std::size_t>(std::max(m_spawnData.NumberOfTeams, 0));
    if (m_spawnData.TeamsSpawnPositions.size() < teams) {
        GRVNLogger::LogError(std::string(LOG_PREFIX) + "The match lists spawn positions for " +
                             std::to_string(m_spawnData.TeamsSpawnPositions.size()) + " of its " +
                             std::to_string(teams) + " teams");
        m_spawnData.TeamsSpawnPositions.resize(teams);
    }
    // At least one point is made even when the match lists no members, so the list is not left
    // empty. With four members, four waypoints are drawn independently and may coincide.
    const int32_t points = std::max(m_spawnData.NumberOfMembersPerTeam, 1);
    for (std::size_t team = 0; team < teams; ++team) {
        std::vector<glm::vec3>& positions = m_spawnData.TeamsSpawnPositions[team];
        if (!positions.empty()) {
            continue;
        }
        GRVNLogger::LogError(std::string(LOG_PREFIX) + "Team " + std::to_string(team) +
                             " has no spawn positions: its players spawn at random walkable waypoints");
        for (int32_t i = 0; i < points; ++i) {
            positions.push_back(RandomWaypointPosition());
        }
    }
}

// Pools the waypoints of all areas and draws from the pool, not from an area first, so an area
// with more waypoints has more entries in the draw. The pool is rebuilt on each call.
glm::vec3 TeamCharactersSpawner::RandomWaypointPosition() {
    std::vector<glm::vec3> waypoints;
    if (const Level::IGameLevel* level = m_services.gameLevel.Get()) {
        for (const engine::Ref<Level::Paths::WalkableArea>& area : level->WalkableAreas()) {
            if (!area) {
                continue;
            }
            for (const engine::Ref<Level::Paths::WalkingWaypoint>& waypoint : area->WalkingWayPoints()) {
                if (waypoint) {
                    waypoints.push_back(waypoint->Position());
                }
            }
        }
    }
    if (waypoints.empty()) {
        GRVNLogger::LogError(std::string(LOG_PREFIX) + "The level has no walkable waypoints: using the origin");
        // The origin still counts as a point, so the team's list does not stay empty.
        return glm::vec3(0.0f);
    }
    return Utils::ListExtensions::TakeRandom(waypoints, *m_services.random);
}

// The team index must be within the completed spawn data. Each call draws anew, so two members of
// one team can stand around different points.
std::pair<glm::vec3, glm::vec3> TeamCharactersSpawner::GetSpawnPositionForPlayer(int32_t teamIndex,
                                                                                 int32_t playerIndexInTeam,
                                                                                 int32_t numberOfMembersPerTeam) {
    const std::vector<glm::vec3>& points = m_spawnData.TeamsSpawnPositions[static_cast<std::size_t>(teamIndex)];
    const glm::vec3 point = Utils::ListExtensions::TakeRandom(points, *m_services.random);
    if (numberOfMembersPerTeam < 2) {
        return {point, glm::vec3(0.0f)};
    }
    // Members are spread evenly around the circle: with four, member 1 is at 360 / 4 * 1 = 90
    // degrees, giving about (0, 0, 1), and member 2 at 180 degrees, giving about (-1, 0, 0). Y
    // stays 0, so the height is that of the point.
    const float angle =
        glm::radians(360.0f / static_cast<float>(numberOfMembersPerTeam) * static_cast<float>(playerIndexInTeam));
    const glm::vec3 offset(std::cos(angle), 0.0f, std::sin(angle));
    return {point + offset, offset};
}

// The id is tested before the team, because the local player is also in team 0 and would otherwise
// get its teammates' outline.
OutlineMode TeamCharactersSpawner::GetOutlineMode(int32_t teamIndex, const std::string& playerClientId) {
    if (playerClientId == LOCAL_PLAYER_ID) {
        return OutlineMode::OutlineAndSilhouette;
    }
    return teamIndex == 0 ? OutlineMode::OutlineAll : OutlineMode::OutlineVisible;
}

// The shared pointer passed on keeps the spawner alive while the coroutine is suspended.
// shared_from_this needs an object already owned by a shared_ptr and throws otherwise.
engine::Task<> TeamCharactersSpawner::Spawn() {
    return SpawnAll(shared_from_this());
}

engine::Task<> TeamCharactersSpawner::SpawnAll(std::shared_ptr<TeamCharactersSpawner> self) {
    self->m_spawnPositions.clear();
    // A copy held by the coroutine, so the loop bounds and the respawn points stay the same even
    // if Initialize replaces m_spawnData during a wait.
    const MatchSpawnData data = self->m_spawnData;
    // Numbers run on across teams: with two teams of three, the first member of team 1 is "3". The
    // loop header advances the number, so a player that could not be made leaves its id unused
    // instead of shifting later ones.
    int32_t playerNumber = 0;
    for (int32_t team = 0; team < data.NumberOfTeams; ++team) {
        for (int32_t member = 0; member < data.NumberOfMembersPerTeam; ++member, ++playerNumber) {
            if (self->m_disposed) {
                co_return;
            }
            const auto [position, offset] = self->GetSpawnPositionForPlayer(team, member, data.NumberOfMembersPerTeam);
            const std::string id = std::to_string(playerNumber);
            // Filled before the player is made, so a listener of its spawn event can already ask
            // for a respawn position.
            std::vector<glm::vec3>& respawnPoints = self->m_spawnPositions[id];
            // The same ring offset is applied to all of the team's points: a member with offset
            // (0, 0, 1) and points (0, 0, 0) and (10, 0, 5) respawns at (0, 0, 1) or (10, 0, 6).
            // Teammates sharing a point thus keep apart.
            for (const glm::vec3& point : data.TeamsSpawnPositions[static_cast<std::size_t>(team)]) {
                respawnPoints.push_back(point + offset);
            }

            engine::Ref<engine::GameObject> playerObject;
            const engine::TransformRef parent = self->m_services.gameSceneProviders
                                                    ? self->m_services.gameSceneProviders->Players()
                                                    : engine::TransformRef();
            if (team == 0 && member == 0) {
                playerObject = self->SpawnLocalPlayer(position);
            } else {
                const auto skin = team == 0 ? Characters::BotPlayer::PlayerSkinType::Teammate
                                            : Characters::BotPlayer::PlayerSkinType::Enemy;
                Characters::BotPlayer::SpawnedBotPlayer spawned;
                // A failure leaves spawned empty, and the check on playerObject below then skips
                // this bot without ending the whole spawn.
                try {
                    spawned = co_await self->m_services.botPlayerFactory->Create(skin, position, parent, id);
                } catch (const std::exception& error) {
                    GRVNLogger::LogError(std::string(LOG_PREFIX) + "Spawn: bot " + id + " failed: " + error.what());
                }
                // Dispose may have run during the wait and has then already emptied the reference
                // map. This bot is not in it, so its object and its reference are released here,
                // the object before the template behind it.
                if (self->m_disposed) {
                    if (Characters::BotPlayer::BotPlayer* bot = spawned.botPlayer.Get()) {
                        bot->GetGameObject().GetScene().App().Scenes().Destroy(bot->GetGameObject());
                    }
                    if (spawned.assetReference.IsValid() && self->m_services.assetReferenceService) {
                        self->m_services.assetReferenceService->UnloadAssetReference(spawned.assetReference);
                    }
                    co_return;
                }
                // Stored even if no bot came with it, so that Dispose unloads the reference in
                // either case.
                if (spawned.assetReference.IsValid()) {
                    self->m_loadedAssetReferences[id] = spawned.assetReference;
                }
                if (spawned.botPlayer) {
                    playerObject = engine::Ref<engine::GameObject>(spawned.botPlayer->GetGameObject().GetRef());
                }
            }
            // Reached with an empty reference both by a failed bot and by a local player that
            // SpawnLocalPlayer could not make.
            if (!playerObject) {
                GRVNLogger::LogError(std::string(LOG_PREFIX) + "Spawn: player " + id + " of team " +
                                     std::to_string(team) + " could not be made; the match goes on without it");
                // Takes back the points entered above, so no respawn entry remains for a player
                // that does not exist.
                self->m_spawnPositions.erase(id);
                continue;
            }
            self->FinishPlayer(*playerObject, team, id);
        }
    }
}

// Returns an empty reference when the container is gone or no character template is set; SpawnAll
// logs that and goes on with the bots. Without scene providers the character is made with no
// parent.
engine::Ref<engine::GameObject> TeamCharactersSpawner::SpawnLocalPlayer(const glm::vec3& position) {
    const std::shared_ptr<engine::di::Container> container = m_services.container.lock();
    if (!container || m_playerMainSkinSettings.mainCharacter.empty()) {
        return {};
    }
    engine::Transform* parent =
        m_services.gameSceneProviders ? m_services.gameSceneProviders->Players().Get() : nullptr;
    // glm's quaternion constructor takes w first, so this is the identity rotation.
    return container->InstantiateTemplate(m_playerMainSkinSettings.mainCharacter,
                                          engine::Pose{position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)}, parent);
}

// The team is set up before the event is sent, so listeners find the player with its team, colours
// and outline in place. Without an event bus the player is still finished, only unannounced.
void TeamCharactersSpawner::FinishPlayer(engine::GameObject& playerObject, int32_t teamIndex,
                                         const std::string& playerId) {
    TeamCharacterOf(playerObject)
        .Setup(teamIndex, TeamColors::TeamColor(teamIndex), TeamColors::DamageColor(teamIndex),
               GetOutlineMode(teamIndex, playerId));
    playerObject.SetName(playerObject.Name() + "[team=" + std::to_string(teamIndex) + ", id=" + playerId + "]");
    PlayerObjectSpawned(playerId, playerObject);
    if (m_services.eventBus) {
        Scene::Events::PlayerSpawnedEvent spawned;
        spawned.clientId = playerId;
        spawned.playerObject = engine::Ref<engine::GameObject>(playerObject.GetRef());
        spawned.teamId = teamIndex;
        m_services.eventBus->Send(spawned);
    }
}

// Does nothing by default, so a derived spawner overrides it only when it needs the hook.
void TeamCharactersSpawner::PlayerObjectSpawned(const std::string& /*playerClientId*/,
                                                engine::GameObject& /*playerObject*/) {}

// Scores each of the player's own points by the enemies near it and draws among those with the
// lowest score. A single point is returned unscored, since there is no choice to make.
glm::vec3 TeamCharactersSpawner::GetRespawnPosition(const std::string& playerId, int32_t teamId) {
    const auto found = m_spawnPositions.find(playerId);
    if (found == m_spawnPositions.end() || found->second.empty()) {
        GRVNLogger::LogError(std::string(LOG_PREFIX) + "GetRespawnPosition: player " + playerId +
                             " has no respawn points");
        return glm::vec3(0.0f);
    }
    const std::vector<glm::vec3>& points = found->second;
    if (points.size() < 2) {
        return points.front();
    }
    // Enemies count whether they are alive or dead: a body lying there marks a fight nearby.
    std::vector<glm::vec3> enemies;
    if (m_services.playersProviderService) {
        for (const auto& [id, player] : m_services.playersProviderService->SpawnedPlayers()) {
            if (id == playerId || !player) {
                continue;
            }
            const engine::Ref<TeamCharacter> team = player->GetComponent<TeamCharacter>();
            // A player without a TeamCharacter belongs to no known team and is counted as an
            // enemy.
            if (!team || team->TeamId() != teamId) {
                enemies.push_back(player->GetTransform().Position());
            }
        }
    }
    const auto& settings = m_services.config->Settings();
    std::vector<float> penalties;
    float lowest = std::numeric_limits<float>::max();
    for (const glm::vec3& point : points) {
        float penalty = 0.0f;
        for (const glm::vec3& enemy : enemies) {
            // The radius is inclusive and penalties add up per enemy: at a penalty of 10, points
            // with two, zero and zero enemies in range score 20, 0 and 0, and the draw is between
            // the last two.
            if (glm::distance(point, enemy) <= settings.spawnPointsWarningDistanceRadius) {
                penalty += settings.spawnPointsEnemyPenalty;
            }
        }
        penalties.push_back(penalty);
        lowest = std::min(lowest, penalty);
    }
    std::vector<glm::vec3> candidates;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Exact float comparison works because the lowest value is a copy of one of these entries,
        // so with finite penalties at least one point matches. The index ties each penalty to its
        // point.
        if (penalties[i] == lowest) {
            candidates.push_back(points[i]);
        }
    }
    return Utils::ListExtensions::TakeRandom(candidates, *m_services.random);
}

}  // namespace GRVN::Game::GameModes::Teams
