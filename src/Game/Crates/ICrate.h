#pragma once

#include <glm/vec3.hpp>

#include "Game/Crates/CrateType.h"
#include "engine/async/Task.h"
#include "engine/core/TransformRef.h"

namespace GRVN::Game::Crates {

// A collectable crate of the level, a scene component held by its spawner; everyone else keeps
// an engine::Ref to it. Main thread only.
class ICrate {
public:
    virtual ~ICrate() = default;

    virtual Crates::CrateType CrateType() const = 0;
    virtual glm::vec3 Position() const = 0;
    virtual engine::TransformRef CrateTransform() const = 0;
    // True while the game time since its last collection is below its collect cooldown.
    virtual bool IsOnCooldown() const = 0;
    // Hides the crate and starts its cooldown (when it has one), after which it shows again.
    virtual engine::Task<> Collect() = 0;
    // Destroys the crate's scene object.
    virtual void Dispose() = 0;
};

}  // namespace GRVN::Game::Crates
