#pragma once

#include "Game/Characters/BotPlayer/BotSetDestinationTarget.h"

namespace GRVN::Game::GameModes::TeamDeathMatch::Bots {

// The team-deathmatch bot's steering: the team bots' shared steering, backing off 2 units while it
// reloads in sight of its target, so it stays nearer the fight than the money chase's bot.
class TeamDeathMatchSetDestinationTarget
    : public engine::di::Injectable<TeamDeathMatchSetDestinationTarget,
                                    Characters::BotPlayer::BotSetDestinationTarget> {
public:
    static constexpr float MULTIPLIER_DIRECTION_DISTANCE_TO_ESCAPE = 2.0f;

protected:
    float ReloadBackOffDistance() const override { return MULTIPLIER_DIRECTION_DISTANCE_TO_ESCAPE; }
};

}  // namespace GRVN::Game::GameModes::TeamDeathMatch::Bots
