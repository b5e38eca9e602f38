#pragma once

namespace GRVN::Game::GameModes::ChasingMoney {

// The running money-chase match as the money-chase controller sees it.
class IMatchStateProvider {
public:
    virtual ~IMatchStateProvider() = default;

    // From the match-ready moment until the close.
    virtual bool IsMatchActive() const = 0;
    // Seconds since the match became active, on the game's UTC clock; 0 while it is not active.
    virtual float GetElapsedSeconds() const = 0;
};

}  // namespace GRVN::Game::GameModes::ChasingMoney
