#pragma once

#include <cstdint>
#include <glm/glm.hpp>

#include "engine/core/TransformRef.h"

namespace GRVN::Services::GameModes::Common {
class ITeamGameModePlayersService;
}
namespace GRVN::Game::Characters::Data {
class ShooterInformation;
}

namespace GRVN::Game::Characters::BotPlayer {

// The decisions the bots of both team modes share about who shot them.
class TeamBotsBehaviour {
public:
    TeamBotsBehaviour() = delete;

    // Whether the shooter of the record is a live enemy of team `teamId`: its transform's
    // object has a living ICharacterHealth, and it is a player of another team, a police
    // officer or a guard. A player shooter the bookkeeping does not (or no longer) know counts
    // as no enemy.
    static bool IsAliveEnemyShooter(const Services::GameModes::Common::ITeamGameModePlayersService& players,
                                    const Data::ShooterInformation& shooterInformation, int32_t teamId);
    // Whether the record's shooter should become the bot's damaging target, replacing
    // `damagingTarget` (which did `damageFromDamagingTarget`): always when there is none; never
    // for a heard shot (`damagingPlayer` false); again for the same shooter; otherwise only when
    // the shooter weighs strictly more.
    static bool CheckToAssignNewTarget(const Data::ShooterInformation& shooterInformation, bool damagingPlayer,
                                       const glm::vec3& botPosition, const engine::TransformRef& damagingTarget,
                                       int32_t damageFromDamagingTarget, float weightDistance, float weightHealth,
                                       float weightDamage);
    // weightDistance / distance + weightHealth / health + damage / weightDamage, each term only
    // with its weight above 0. A candidate that is gone or dead weighs 0, and a distance or
    // health of 0 adds nothing, so such a target is always replaceable.
    static float GetWeightDamagingTarget(const glm::vec3& botPosition, const engine::TransformRef& candidate,
                                         int32_t damage, float weightDistance, float weightHealth, float weightDamage);
    static bool CloserDistanceToNewTarget(const glm::vec3& botPosition, const glm::vec3& currentTargetPosition,
                                          const glm::vec3& newTargetPosition);
};

}  // namespace GRVN::Game::Characters::BotPlayer
