#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Services/Levels/Data/LevelInfo.h"
#include "Services/Levels/Data/SpawnPointLists.h"
#include "Services/Levels/ILevelsConfigService.h"

namespace QModules::GameConfiguration::ConfigLoader {
class Duration;
}

namespace GRVN::Services::GameModes::Common {

// What the match configurations of both team modes share: the checks of a match row, its level
// and its teams' spawn points, and the choice of the current match. `owner` is the service's
// class name for the log lines.
class MatchRows {
public:
    // The level a match row names; null, logged, when no level has that id or the level has no
    // spawn-point list (team 0 would have nowhere to spawn).
    static const Levels::Data::LevelInfo* FindLevel(const Levels::ILevelsConfigService::LevelsById& levels,
                                                    const std::string& levelId, const std::string& matchId,
                                                    std::string_view owner);
    // False, logged, for a match without a match timer. The file cannot tell a missing timer
    // from one of 0 seconds, and a match of 0 seconds could not be played either.
    static bool HasMatchTimer(const QModules::GameConfiguration::ConfigLoader::Duration& matchTimer,
                              const std::string& matchId, std::string_view owner);
    // By team id: team 0 takes the level's first spawn-point list, teams 1, 2, ... `otherTeams`
    // in order. The level must have a spawn-point list (FindLevel gives only such levels).
    static Levels::Data::SpawnPointLists TeamsSpawnPositions(const Levels::Data::LevelInfo& level,
                                                             const Levels::Data::SpawnPointLists& otherTeams);

    // The first match, in the dictionary's order, played on the level with this id; the empty
    // match when there is none.
    template <typename Matches>
    static typename Matches::mapped_type MatchOfLevel(const Matches& matches,
                                                      const std::optional<std::string>& levelId) {
        for (const auto& [id, match] : matches) {
            if (match.LevelInfo.Id == levelId) {
                return match;
            }
        }
        return {};
    }
};

}  // namespace GRVN::Services::GameModes::Common
