#pragma once

#include <cstdint>

namespace GRVN::Game::UI::HUD {

// An animated money counter.
class IPlayerMoneyHUD {
public:
    virtual ~IPlayerMoneyHUD() = default;
    // Shows the amount at once.
    virtual void SetPlayerMoney(int32_t playerMoney) = 0;
    // Counts up (or down) to the new amount over the animation's duration.
    virtual void AddPlayerMoney(int32_t money) = 0;
};

}  // namespace GRVN::Game::UI::HUD
