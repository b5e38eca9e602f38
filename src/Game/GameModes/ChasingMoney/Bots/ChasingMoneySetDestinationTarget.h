#pragma once

#include "Game/Characters/BotPlayer/BotSetDestinationTarget.h"
#include "Game/Characters/NPC/Behaviours/BotsBehaviour.h"

namespace GRVN::Game::GameModes::ChasingMoney::Bots {

// The money-chase bot's steering: the team bots' shared steering, backing off 3 units while it
// reloads in sight of its target.
class ChasingMoneySetDestinationTarget
    : public engine::di::Injectable<ChasingMoneySetDestinationTarget, Characters::BotPlayer::BotSetDestinationTarget> {
protected:
    float ReloadBackOffDistance() const override {
        return Characters::NPC::Behaviours::BotsBehaviour::MULTIPLIER_DIRECTION_DISTANCE_TO_ESCAPE;
    }
};

}  // namespace GRVN::Game::GameModes::ChasingMoney::Bots
