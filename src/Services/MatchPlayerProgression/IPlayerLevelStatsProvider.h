#pragma once

#include <cstdint>

namespace GRVN::Services::MatchPlayerProgression {

// A character's level-dependent stats, read afresh at each access so that they answer for the
// configuration and the level of that moment. The Bot members are the bot players' stats.
class IPlayerLevelStatsProvider {
public:
    virtual ~IPlayerLevelStatsProvider() = default;

    virtual int32_t PlayersHealth() const = 0;
    virtual float PlayerDodgeCooldown() const = 0;
    virtual float PlayerRunningSpeed() const = 0;
    virtual int32_t BotHealth() const = 0;
    virtual float BotShootingDistance() const = 0;
    virtual float BotRunningSpeed() const = 0;
    virtual float BotAngularSpeed() const = 0;
    virtual float BotAimingAngleToShoot() const = 0;
    virtual float WeightDifficultyKillPlayerModifier() const = 0;
};

}  // namespace GRVN::Services::MatchPlayerProgression
