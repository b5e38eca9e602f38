/*
 * Restores the given health and leaves hiding or disposing of the crate to others.
 */
#include "Game/Crates/MedkitCrate.h"

#include "Game/Characters/Health/ICharacterHealth.h"

namespace GRVN::Game::Crates {

void MedkitCrate::Resolve(Characters::Health::ICharacterHealth& characterHealth) {
    characterHealth.Restore(true);
}

}  // namespace GRVN::Game::Crates
