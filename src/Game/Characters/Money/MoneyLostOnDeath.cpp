/*
 * Works out what a dying character loses and takes it out of its purse.
 */
#include "Game/Characters/Money/MoneyLostOnDeath.h"

#include <algorithm>
#include <cmath>

#include "Services/Money/IMoneyService.h"

namespace GRVN::Game::Characters::Money {

// Amount(5, 0.5) is 2 and Amount(7, 0.5) is 4, as both halves go to the even neighbour.
int32_t MoneyLostOnDeath::Amount(int32_t money, float share) {
    // The negated comparison also turns a NaN share into 0.
    if (money <= 0 || !(share > 0.0f)) {
        return 0;
    }
    const double clampedShare = std::min(static_cast<double>(share), 1.0);
    // The default rounding mode rounds half to even.
    const double lost = std::nearbyint(static_cast<double>(money) * clampedShare);
    return static_cast<int32_t>(std::clamp(lost, 0.0, static_cast<double>(money)));
}

int32_t MoneyLostOnDeath::Take(Services::Money::IMoneyService& money, float share) {
    const int32_t lost = Amount(money.Amount(), share);
    if (lost > 0) {
        money.AddAmount(-lost);
    }
    return lost;
}

}  // namespace GRVN::Game::Characters::Money
