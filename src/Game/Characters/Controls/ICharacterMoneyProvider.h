#pragma once

#include <cstdint>

namespace GRVN::Game::Characters::Controls {

// A character that carries money, or will drop some when it dies: the local player, the street
// civilians, the money-chase bot players and the briefcase carriers. The money-chase bots weigh
// their goals by it.
class ICharacterMoneyProvider {
public:
    virtual ~ICharacterMoneyProvider() = default;

    virtual int32_t MoneyAmount() const = 0;
};

}  // namespace GRVN::Game::Characters::Controls
