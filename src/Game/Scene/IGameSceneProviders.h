#pragma once

#include "engine/core/TransformRef.h"

namespace GRVN::Game::Scene {

// Where the game scene's spawners put what they spawn, and where the local player is. Each
// handle is empty when its object is gone.
class IGameSceneProviders {
public:
    virtual ~IGameSceneProviders() = default;

    virtual engine::TransformRef Players() const = 0;
    virtual engine::TransformRef Civilians() const = 0;
    virtual engine::TransformRef Police() const = 0;
    virtual engine::TransformRef Carriers() const = 0;
    virtual engine::TransformRef Guards() const = 0;
    // The container of the projectile pools.
    virtual engine::TransformRef Projectiles() const = 0;
    // The container of the effect pools.
    virtual engine::TransformRef Effects() const = 0;
    virtual engine::TransformRef Vehicles() const = 0;
    virtual engine::TransformRef Crates() const = 0;
    // The local player's transform; empty until the local player has spawned.
    virtual engine::TransformRef MainCharacterTransform() const = 0;
};

}  // namespace GRVN::Game::Scene
