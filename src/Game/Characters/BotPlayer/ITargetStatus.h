#pragma once

#include "Game/Characters/BotPlayer/SeekTargetType.h"
#include "engine/core/TransformRef.h"

namespace GRVN::Game::Characters::BotPlayer {

// The read side of a bot's seeker, which its steering follows.
class ITargetStatus {
public:
    virtual ~ITargetStatus() = default;

    virtual ::GRVN::Game::Characters::BotPlayer::SeekTargetType SeekTargetType() const = 0;
    // The target is within shooting distance and in sight.
    virtual bool CanAimToShootTarget() const = 0;
    // The transform pursued; empty when none.
    virtual engine::TransformRef PursueTarget() const = 0;
    // The shooter the bot answers to; empty when none.
    virtual engine::TransformRef DamagingTarget() const = 0;
};

}  // namespace GRVN::Game::Characters::BotPlayer
