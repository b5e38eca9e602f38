#pragma once

#include <array>
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TransformRef.h"
#include "engine/pool/IObjectPool.h"

namespace engine::di {
class Container;
}

namespace GRVN::Utils::Pools {

// Reusable scene objects made from one template (a name in the template registry of the
// DI container given with SetContainer) under one parent transform. Objects are built through
// that container, so their components are injected (engine systems included) before they
// wake. A pooled object is idle (inactive, under the container, in
// the unused list) or taken (active, in the used list); one the engine pool drops beyond its
// maximum stays inactive under the container and is no longer tracked. The pool never
// destroys a scene object. Main thread only.
class SceneObjectPool {
public:
    enum class PoolType : int32_t { Stack = 0, LinkedList = 1 };
    friend constexpr auto EnumEntries(PoolType) {
        return std::array{engine::EnumEntry{PoolType::Stack, "Stack"},
                          engine::EnumEntry{PoolType::LinkedList, "LinkedList"}};
    }

    using ObjectPool = engine::IObjectPool<engine::Ref<engine::GameObject>>;

    SceneObjectPool() = default;
    virtual ~SceneObjectPool() = default;
    // The engine pool's callbacks hold this pool.
    SceneObjectPool(const SceneObjectPool&) = delete;
    SceneObjectPool& operator=(const SceneObjectPool&) = delete;

    // The container that builds and injects the pool's objects: the game scene's. Set it before
    // Initialize; without one (or once it is gone) no object can be made, which is logged. The
    // pool does not keep it alive.
    void SetContainer(std::weak_ptr<engine::di::Container> container) { m_container = std::move(container); }

    // Makes the engine pool and, with `prewarm`, takes `defaultPoolSize` objects and returns
    // them in the order taken, so up to `maxPoolSize` of them wait idle. A stack pool refuses a
    // maximum of 0 or less: that is logged, no engine pool is made and the answer is false.
    virtual bool Initialize(const std::string& templateToSpawn, engine::TransformRef poolContainer,
                            int32_t defaultPoolSize, int32_t maxPoolSize, bool prewarm, PoolType poolType);
    // Drops every idle object from the engine pool and forgets both lists.
    virtual void Dispose();

    // From now on every new object is made at this pose and every taken one moved to it.
    void SetSpawnTransform(const glm::vec3& position, const glm::quat& rotation);
    // As SetSpawnTransform, for the position only: taken objects keep their rotation.
    void SetSpawnPosition(const glm::vec3& position) { m_initialPosition = position; }

    // A live object, idle or new, taken and active; never a destroyed one. An idle object
    // destroyed from outside is forgotten and the next one taken instead; when no object can be
    // made, that is logged and the answer is an empty handle. Empty before a successful
    // Initialize.
    engine::Ref<engine::GameObject> Get();

    // Whether the object waits idle in this pool, so handing it back again would be a fault.
    bool IsIdle(const engine::Ref<engine::GameObject>& pooledObject) const;

    const std::string& Template() const { return m_template; }
    // Null before a successful Initialize. Take objects through Get, which skips dead ones.
    ObjectPool* Pool() const { return m_objectPool.get(); }
    const std::vector<engine::Ref<engine::GameObject>>& UnusedPooledObjects() const { return m_unusedPooledObjects; }
    const std::vector<engine::Ref<engine::GameObject>>& UsedPooledObjects() const { return m_usedPooledObjects; }

private:
    engine::Ref<engine::GameObject> OnCreatePooledObject();
    void OnTakeFromPool(const engine::Ref<engine::GameObject>& pooledObject);
    void OnReturnedToPool(const engine::Ref<engine::GameObject>& pooledObject);
    void OnDestroyPooledObject(const engine::Ref<engine::GameObject>& pooledObject);

    std::weak_ptr<engine::di::Container> m_container;
    std::string m_template;
    engine::TransformRef m_poolContainer;
    int32_t m_defaultPoolSize = 0;
    int32_t m_maxPoolSize = 0;
    std::unique_ptr<ObjectPool> m_objectPool;
    std::vector<engine::Ref<engine::GameObject>> m_unusedPooledObjects;
    std::vector<engine::Ref<engine::GameObject>> m_usedPooledObjects;
    std::optional<glm::vec3> m_initialPosition;
    std::optional<glm::quat> m_initialRotation;
};

}  // namespace GRVN::Utils::Pools
