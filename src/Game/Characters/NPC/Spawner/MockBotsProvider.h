#pragma once

#include "Game/Characters/NPC/Spawner/IBotsBehaviourService.h"
#include "Game/Characters/NPC/Spawner/IBotsProviderService.h"

namespace GRVN::Game::Characters::NPC::Spawner {

// The stand-by of a game scene without street characters: no one is registered and every
// group order is ignored.
class MockBotsProvider : public IBotsProviderService, public IBotsBehaviourService {
public:
    using Interfaces = std::tuple<IBotsProviderService, IBotsBehaviourService>;

    const SpawnedBotsMap& SpawnedBots() const override { return m_spawnedBots; }
    void RestoreWalkingAnimations() override {}
    void ListenProjectiles(bool) override {}
    void SetCiviliansMoneyAmountToSpawnOnDeath(int32_t, int32_t) override {}
    void SetPoliceMoneyAmountToSpawnOnDeath(int32_t, int32_t) override {}

private:
    SpawnedBotsMap m_spawnedBots;
};

}  // namespace GRVN::Game::Characters::NPC::Spawner
