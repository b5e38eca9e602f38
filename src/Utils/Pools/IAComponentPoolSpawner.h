#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace GRVN::Utils::Pools {

// A scene component's own pool of one template's objects.
class IAComponentPoolSpawner {
public:
    virtual ~IAComponentPoolSpawner() = default;

    virtual const std::vector<engine::Ref<engine::GameObject>>& UnusedPooledObjects() const = 0;
    virtual const std::vector<engine::Ref<engine::GameObject>>& UsedPooledObjects() const = 0;
    // An object of the pool moved to `position`; empty when the pool could not be made.
    virtual engine::Ref<engine::GameObject> Spawn(const glm::vec3& position) = 0;
    virtual void Despawn(const engine::Ref<engine::GameObject>& spawnedObject) = 0;
};

}  // namespace GRVN::Utils::Pools
