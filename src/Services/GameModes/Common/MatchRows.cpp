/*
 * Checks a match row's level and timer for a match configuration and assembles its teams' spawn
 * lists. Both checks log a failure and report it through their return value, leaving the caller to
 * drop the row. TeamsSpawnPositions relies on a level that FindLevel has accepted.
 */
#include "Services/GameModes/Common/MatchRows.h"

#include <fmt/format.h>

#include "QModules/GameConfiguration/ConfigLoader/Duration.h"
#include "Utils/Logger/GRVNLogger.h"

namespace GRVN::Services::GameModes::Common {

const Levels::Data::LevelInfo* MatchRows::FindLevel(const Levels::ILevelsConfigService::LevelsById& levels,
                                                    const std::string& levelId, const std::string& matchId,
                                                    std::string_view owner) {
    const auto found = levels.find(levelId);
    if (found == levels.end()) {
        GRVNLogger::LogError([&] {
            return fmt::format("[{}] LoadConfigData: skipped the match {}: no level has the id {}", owner, matchId,
                               levelId);
        });
        return nullptr;
    }
    if (found->second.PlayerSpawnPosition.empty()) {
        GRVNLogger::LogError([&] {
            return fmt::format("[{}] LoadConfigData: skipped the match {}: the level {} has no spawn points", owner,
                               matchId, levelId);
        });
        return nullptr;
    }
    // Points into `levels`, so it is usable only while that map is neither changed nor destroyed;
    // a caller that keeps the level must copy it.
    return &found->second;
}

bool MatchRows::HasMatchTimer(const QModules::GameConfiguration::ConfigLoader::Duration& matchTimer,
                              const std::string& matchId, std::string_view owner) {
    if (matchTimer.Seconds() != 0.0f) {
        return true;
    }
    GRVNLogger::LogError([&] {
        return fmt::format("[{}] LoadConfigData: skipped the match {}: it has no match timer", owner, matchId);
    });
    return false;
}

Levels::Data::SpawnPointLists MatchRows::TeamsSpawnPositions(const Levels::Data::LevelInfo& level,
                                                             const Levels::Data::SpawnPointLists& otherTeams) {
    Levels::Data::SpawnPointLists teams;
    teams.reserve(1 + otherTeams.size());
    // front() on an empty vector is undefined behaviour, hence the need for a level from
    // FindLevel. With two other teams the result has 1 + 2 = 3 lists: index 0 from the level, 1
    // and 2 from `otherTeams`.
    teams.push_back(level.PlayerSpawnPosition.front());
    teams.insert(teams.end(), otherTeams.begin(), otherTeams.end());
    return teams;
}

}  // namespace GRVN::Services::GameModes::Common
