#pragma once

#include <cstdint>

namespace GRVN::Services::Money {
class IMoneyService;
}

namespace GRVN::Game::Characters::Money {

// What a character that carries money loses when it dies. The local player and the game modes'
// bots give SpawnsMoneyOnDeath this as their amount function, so the money that falls on the
// ground is exactly the money taken out of the character's purse: none is made out of nothing.
class MoneyLostOnDeath {
public:
    // The share (0 to 1, clamped) of the money, rounded half to even, never more than the money
    // held and never below 0. A share of 1 drops everything.
    static int32_t Amount(int32_t money, float share);

    // Takes Amount(money's amount, share) out of `money` and returns it, the amount to drop:
    // the character keeps M - R. Nothing is taken when R is 0.
    static int32_t Take(Services::Money::IMoneyService& money, float share);
};

}  // namespace GRVN::Game::Characters::Money
