/*
 * Lets code ask an object for its character kind without knowing its concrete class.
 */
#pragma once

#include "Game/Characters/Data/CharacterType.h"

namespace GRVN::Game::Characters::Controls {

class ICharacterTypeProvider {
public:
    virtual ~ICharacterTypeProvider() = default;

    virtual Data::CharacterType CharacterType() const = 0;
};

}  // namespace GRVN::Game::Characters::Controls
