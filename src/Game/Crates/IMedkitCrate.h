#pragma once

#include "Game/Crates/ICrate.h"

namespace GRVN::Game::Characters::Health {
class ICharacterHealth;
}

namespace GRVN::Game::Crates {

// A crate of CrateType::Medkit.
class IMedkitCrate : public ICrate {
public:
    // Restores that health to full with the heal effect shown.
    virtual void Resolve(Characters::Health::ICharacterHealth& characterHealth) = 0;
};

}  // namespace GRVN::Game::Crates
