#pragma once

#include <cstdint>

namespace GRVN::Game::GameModes::ChasingMoney::HUD {

// The police row of the money-chase HUD: one star per level and the countdown to the last one.
class IPoliceHUD {
public:
    virtual ~IPoliceHUD() = default;

    // Star k is lit when k <= levelIndex; -1 lights none.
    virtual void SetPoliceLevelIndex(int32_t levelIndex) = 0;
    // Shows the countdown for a positive time, hides it otherwise.
    virtual void SetSecondsLeft(float secondsLeft) = 0;
    virtual void Show(bool show) = 0;
};

}  // namespace GRVN::Game::GameModes::ChasingMoney::HUD
