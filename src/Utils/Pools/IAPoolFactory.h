#pragma once

#include <cstdint>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TransformRef.h"

namespace GRVN::Utils::Pools {

// Pools of reusable scene objects keyed by template name, with returns after a delay in
// scaled seconds. Objects are handed back through Despawn, never destroyed.
class IAPoolFactory {
public:
    // Runs with the object just before it goes back to its pool; may be empty.
    using PreDespawnCallback = std::function<void(const engine::Ref<engine::GameObject>&)>;

    virtual ~IAPoolFactory() = default;

    // Makes the template's pool; a template that already has one keeps it as it is.
    virtual void SetupPool(const std::string& templateToSpawn, engine::TransformRef poolContainer,
                           int32_t defaultPoolSize, int32_t maxPoolSize, bool prewarm) = 0;
    virtual void ClearPool(const std::string& templateToSpawn) = 0;
    // An object of the template's pool at this pose, going back after `despawnOnDelay` seconds
    // when that is above 0. Empty when the template has no pool.
    virtual engine::Ref<engine::GameObject> Spawn(const std::string& templateToSpawn, const glm::vec3& position,
                                                  const glm::quat& rotation, float despawnOnDelay,
                                                  PreDespawnCallback preDespawnCallback) = 0;
    // Hands the object back now (`delay` 0 or less), cancelling any return of it still pending,
    // or schedules its return after `delay` seconds.
    virtual void Despawn(const std::string& templateToSpawn, const engine::Ref<engine::GameObject>& spawnedObject,
                         float delay, PreDespawnCallback preDespawnCallback) = 0;
};

}  // namespace GRVN::Utils::Pools
