#pragma once

namespace GRVN::Game::Scene {

// A player character whose coming back after a death can be switched off (the bot players): the
// players registry finds it on a registered player's object.
class IRespawnSwitch {
public:
    virtual ~IRespawnSwitch() = default;

    virtual void SetRespawnEnabled(bool enabled) = 0;
};

}  // namespace GRVN::Game::Scene
