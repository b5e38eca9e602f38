#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <tuple>

#include "Services/GameModes/Common/ICharactersSpawner.h"

namespace GRVN::Game::Scene {

// The characters spawner of a game scene whose mode has none: it makes nobody and its Spawn
// fails, so the scene opens without players and its match never starts; every player comes
// back at the origin.
class EmptyCharactersSpawner final : public Services::GameModes::Common::ICharactersSpawner {
public:
    using Interfaces = std::tuple<Services::GameModes::Common::ICharactersSpawner>;

    const SpawnPositionsMap& SpawnPositions() const override { return m_spawnPositions; }
    glm::vec3 GetRespawnPosition(const std::string& /*playerId*/, int32_t /*teamId*/) override {
        return glm::vec3(0.0f);
    }
    // Faults with the reason: there is no one to spawn.
    engine::Task<> Spawn() override;

private:
    SpawnPositionsMap m_spawnPositions;
};

}  // namespace GRVN::Game::Scene
