/*
 * Passes a scene component's spawn and despawn calls on to one SceneObjectPool, which exists once
 * Initialize has succeeded. Without it the lists are empty, Spawn gives an empty handle and
 * Despawn does nothing. Dispose empties the pool but keeps it, so later calls still reach it.
 */
#include "Utils/Pools/AComponentPoolSpawner.h"

#include "Utils/Logger/GRVNLogger.h"

namespace GRVN::Utils::Pools {

namespace {

const std::vector<engine::Ref<engine::GameObject>>& NoObjects() {
    // Static, because callers get a reference that must outlive this call.
    static const std::vector<engine::Ref<engine::GameObject>> NONE;
    return NONE;
}

}  // namespace

// A pure virtual destructor still needs a body, since derived destructors call it.
AComponentPoolSpawner::~AComponentPoolSpawner() = default;

const std::vector<engine::Ref<engine::GameObject>>& AComponentPoolSpawner::UnusedPooledObjects() const {
    return m_pool ? m_pool->UnusedPooledObjects() : NoObjects();
}

const std::vector<engine::Ref<engine::GameObject>>& AComponentPoolSpawner::UsedPooledObjects() const {
    return m_pool ? m_pool->UsedPooledObjects() : NoObjects();
}

void AComponentPoolSpawner::Initialize() {
    m_pool = std::make_unique<SceneObjectPool>();
    // Must come before Initialize, whose prewarming already builds objects through the container.
    m_pool->SetContainer(m_container);
    if (!m_pool->Initialize(m_templateToSpawn, m_poolContainer, m_defaultPoolSize, m_maxPoolSize, true,
                            SceneObjectPool::PoolType::Stack)) {
        m_pool.reset();
    }
}

void AComponentPoolSpawner::Dispose() {
    if (m_pool) {
        m_pool->Dispose();
    }
}

engine::Ref<engine::GameObject> AComponentPoolSpawner::Spawn(const glm::vec3& position) {
    if (!m_pool) {
        return {};
    }
    // Placed by the pool before the object is activated, so its OnEnable sees where it is.
    m_pool->SetSpawnPosition(position);
    return m_pool->Get();
}

void AComponentPoolSpawner::Despawn(const engine::Ref<engine::GameObject>& spawnedObject) {
    if (!m_pool) {
        return;
    }
    if (m_pool->IsIdle(spawnedObject)) {
        GRVNLogger::LogError("Trying to despawn object that is already in its pool: " + m_templateToSpawn);
        return;
    }
    m_pool->Pool()->Release(spawnedObject);
}

}  // namespace GRVN::Utils::Pools
