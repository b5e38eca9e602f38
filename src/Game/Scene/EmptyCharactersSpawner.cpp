/*
 * Fails the spawn through its task instead of creating characters.
 */
#include "Game/Scene/EmptyCharactersSpawner.h"

#include <stdexcept>

namespace GRVN::Game::Scene {

engine::Task<> EmptyCharactersSpawner::Spawn() {
    throw std::runtime_error("this game scene has no characters spawner for its game type");
    // Never reached, but it makes this function a coroutine.
    co_return;
}

}  // namespace GRVN::Game::Scene
