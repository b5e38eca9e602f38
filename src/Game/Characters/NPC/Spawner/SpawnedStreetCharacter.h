#pragma once

#include "engine/assets/AssetReference.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace GRVN::Game::Characters::NPC::Spawner {

// What a street-character factory yields: the new character (empty when it could not be made)
// and the reference of the template it was made from, which the spawner holds until it goes.
struct SpawnedStreetCharacter {
    engine::Ref<engine::GameObject> character;
    engine::assets::AssetReference assetReference;
};

}  // namespace GRVN::Game::Characters::NPC::Spawner
