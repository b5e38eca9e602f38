#pragma once

#include "Game/Crates/BaseCrate.h"
#include "Game/Crates/IMedkitCrate.h"

namespace GRVN::Game::Crates {

// A crate that heals its collector fully.
class MedkitCrate final : public BaseCrate, public IMedkitCrate {
public:
    MedkitCrate() { SetCrateType(Crates::CrateType::Medkit); }

    // The factory's set-up once the crate is made.
    void Init(float collectCooldown) { SetCollectCooldown(collectCooldown); }
    // Full health, with the heal effect shown.
    void Resolve(Characters::Health::ICharacterHealth& characterHealth) override;
};

}  // namespace GRVN::Game::Crates
