#pragma once

#include <string>

namespace GRVN::Game::Characters::Main {

// The local player's look for a game scene: the template its characters spawner instantiates
// through the container. The game scene's installer holds one and hands it to the spawners.
struct PlayerMainSkinSettings {
    // A name in the application's template registry.
    std::string mainCharacter;
};

}  // namespace GRVN::Game::Characters::Main
