#pragma once

#include "Game/Crates/ICrate.h"

namespace GRVN::Game::Characters::Health {
class ICharacterHealth;
}

namespace GRVN::Game::Crates {

// A crate of CrateType::Medkit. ICrate is a virtual base so that a crate class can take the
// shared crate behaviour from one base and this interface from another.
class IMedkitCrate : public virtual ICrate {
public:
    // Restores that health to full with the heal effect shown.
    virtual void Resolve(Characters::Health::ICharacterHealth& characterHealth) = 0;
};

}  // namespace GRVN::Game::Crates
