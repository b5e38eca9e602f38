/*
 * Describes one team deathmatch match as plain data and lists its JSON keys in Fields(), the
 * inherited id first.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "QModules/GameConfiguration/ConfigLoader/ABaseConfigClass.h"
#include "QModules/GameConfiguration/ConfigLoader/Duration.h"
#include "engine/json/Field.h"

namespace QModules::GameConfiguration::ConfigLoader {

// One row of the "teamDeathMatch" tab: one team deathmatch match.
class TeamDeathMatch : public ABaseConfigClass {
public:
    std::string levelId;
    // Has no initializer of its own, so its starting value is whatever Duration's default
    // construction gives.
    Duration matchTimer;
    int32_t pointsGoal = 0;
    int32_t numberOfTeams = 0;
    // Counts one team only: 2 teams of 4 members make 8 participants, so changing either count
    // changes the total.
    int32_t numberOfMembersPerTeam = 0;
    std::string spawnPositionOtherTeams;

    void OnAfterDeserialize() override;

    static constexpr auto Fields() {
        using engine::json::Field;
        // Every member declared above needs its entry in this tuple to be reachable by its key.
        return std::tuple{Field{"id", &TeamDeathMatch::id},
                          Field{"levelId", &TeamDeathMatch::levelId},
                          Field{"matchTimer", &TeamDeathMatch::matchTimer},
                          Field{"pointsGoal", &TeamDeathMatch::pointsGoal},
                          Field{"numberOfTeams", &TeamDeathMatch::numberOfTeams},
                          Field{"numberOfMembersPerTeam", &TeamDeathMatch::numberOfMembersPerTeam},
                          Field{"spawnPositionOtherTeams", &TeamDeathMatch::spawnPositionOtherTeams}};
    }
};

}  // namespace QModules::GameConfiguration::ConfigLoader
