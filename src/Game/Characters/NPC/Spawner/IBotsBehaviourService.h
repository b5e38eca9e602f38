#pragma once

#include <cstdint>

namespace GRVN::Game::Characters::NPC::Spawner {

// What the game modes steer the street characters with, as a group.
class IBotsBehaviourService {
public:
    virtual ~IBotsBehaviourService() = default;

    // Every pursuing police and panicking civilian walks again from its path's waypoint nearest it.
    virtual void RestoreWalkingAnimations() = 0;
    // Every living street character hears shots (true) or stops hearing them (false).
    virtual void ListenProjectiles(bool listen) = 0;
    // A range with a maximum above 0 redraws the money of the living civilians and of those to come.
    virtual void SetCiviliansMoneyAmountToSpawnOnDeath(int32_t minAmount, int32_t maxAmount) = 0;
    virtual void SetPoliceMoneyAmountToSpawnOnDeath(int32_t minAmount, int32_t maxAmount) = 0;
};

}  // namespace GRVN::Game::Characters::NPC::Spawner
