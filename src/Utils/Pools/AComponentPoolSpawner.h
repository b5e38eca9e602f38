#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Utils/Pools/IAComponentPoolSpawner.h"
#include "Utils/Pools/SceneObjectPool.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/TransformRef.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Injectable.h"

namespace GRVN::Utils::Pools {

// A scene component that owns one prewarmed stack pool of its template. The scene sets the
// template, container and sizes before the container initialises it; each spawned object is
// placed at its spawn position before it is activated. Its objects are built and injected
// through the DI container that injected the spawner.
class AComponentPoolSpawner : public engine::di::Injectable<AComponentPoolSpawner, engine::Behaviour>,
                              public virtual IAComponentPoolSpawner,
                              public engine::di::IInitializable,
                              public engine::di::IDisposable {
public:
    ~AComponentPoolSpawner() override = 0;

    // Kept weakly: the container outlives the scene's components.
    void Construct(std::shared_ptr<engine::di::Container> container) { m_container = container; }

    void SetTemplateToSpawn(std::string templateToSpawn) { m_templateToSpawn = std::move(templateToSpawn); }
    void SetPoolContainer(engine::TransformRef poolContainer) { m_poolContainer = std::move(poolContainer); }
    void SetDefaultPoolSize(int32_t defaultPoolSize) { m_defaultPoolSize = defaultPoolSize; }
    void SetMaxPoolSize(int32_t maxPoolSize) { m_maxPoolSize = maxPoolSize; }

    // Empty lists while it has no pool.
    const std::vector<engine::Ref<engine::GameObject>>& UnusedPooledObjects() const override;
    const std::vector<engine::Ref<engine::GameObject>>& UsedPooledObjects() const override;

    // Makes the pool; a maximum size of 0 or less is logged and leaves it without one.
    void Initialize() override;
    void Dispose() override;
    engine::Ref<engine::GameObject> Spawn(const glm::vec3& position) override;
    // An object that is already idle is logged and left alone.
    void Despawn(const engine::Ref<engine::GameObject>& spawnedObject) final;

protected:
    const engine::TransformRef& PoolContainer() const { return m_poolContainer; }
    int32_t DefaultPoolSize() const { return m_defaultPoolSize; }
    int32_t MaxPoolSize() const { return m_maxPoolSize; }

private:
    std::weak_ptr<engine::di::Container> m_container;
    std::string m_templateToSpawn;
    engine::TransformRef m_poolContainer;
    int32_t m_defaultPoolSize = 0;
    int32_t m_maxPoolSize = 0;
    std::unique_ptr<SceneObjectPool> m_pool;
};

}  // namespace GRVN::Utils::Pools
