#pragma once

#include <glm/glm.hpp>

#include "Game/Characters/Targets/TargetFilterOptions.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace GRVN::Game::Characters::Targets {

// The closest living target of a game scene. Main thread only.
class ITargetsProvider {
public:
    virtual ~ITargetsProvider() = default;

    // The scene object of the closest living target to `position` that the filter lets through;
    // empty for none.
    virtual engine::Ref<engine::GameObject> GetClosestTarget(const glm::vec3& position,
                                                             const TargetFilterOptions& filter) const = 0;
};

}  // namespace GRVN::Game::Characters::Targets
