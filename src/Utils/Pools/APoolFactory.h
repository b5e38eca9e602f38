#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Utils/Logger/GRVNLogger.h"
#include "Utils/Pools/IAPoolFactory.h"
#include "Utils/Pools/SceneObjectPool.h"
#include "engine/core/Time.h"
#include "engine/di/Dependencies.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ITickable.h"

namespace engine::di {
class Container;
}

namespace GRVN::Utils::Pools {

// One pool T per template, made on demand by SetupPool as a stack pool. Delayed returns are
// counted down by Tick in the frame's scaled time (a time scale of 0 holds them) and handed
// back in the order they were scheduled; Dispose drops the pending ones without handing them
// back. An object handed back while it is idle is logged and left alone, and a direct return
// cancels every pending return of the same object, so a later countdown can never take it
// from whoever took it next.
template <typename T>
class APoolFactory : public virtual IAPoolFactory,
                     public engine::di::IInitializable,
                     public engine::di::IDisposable,
                     public engine::di::ITickable {
    static_assert(std::is_base_of_v<SceneObjectPool, T> && std::is_default_constructible_v<T>,
                  "T is SceneObjectPool or a subclass made without arguments");

public:
    // `container` is the one that holds the factory (the game scene's); the pools build their
    // objects through it. Kept weakly: the container owns the factory.
    using Inject = engine::di::Dependencies<engine::Time, engine::di::Container>;
    APoolFactory(std::shared_ptr<engine::Time> time, const std::shared_ptr<engine::di::Container>& container)
        : m_time(std::move(time)), m_container(container) {}

    void SetupPool(const std::string& templateToSpawn, engine::TransformRef poolContainer, int32_t defaultPoolSize,
                   int32_t maxPoolSize, bool prewarm) override;
    void ClearPool(const std::string& templateToSpawn) override;
    engine::Ref<engine::GameObject> Spawn(const std::string& templateToSpawn, const glm::vec3& position,
                                          const glm::quat& rotation, float despawnOnDelay,
                                          PreDespawnCallback preDespawnCallback) override;
    void Despawn(const std::string& templateToSpawn, const engine::Ref<engine::GameObject>& spawnedObject, float delay,
                 PreDespawnCallback preDespawnCallback) override;

    void Initialize() final;
    void Dispose() final;
    void Tick() final;

    // The template's pool; null when it has none.
    T* FindPool(const std::string& templateToSpawn) const;

private:
    struct DespawnOnDelayObject {
        uint64_t id;
        std::string templateToSpawn;
        engine::Ref<engine::GameObject> spawnedObject;
        float secondsLeft;
        PreDespawnCallback preDespawnCallback;
    };

    void Schedule(const std::string& templateToSpawn, const engine::Ref<engine::GameObject>& spawnedObject,
                  float seconds, PreDespawnCallback preDespawnCallback);

    std::shared_ptr<engine::Time> m_time;
    std::weak_ptr<engine::di::Container> m_container;
    std::unordered_map<std::string, std::unique_ptr<T>> m_pools;
    std::vector<DespawnOnDelayObject> m_despawnOnDelayObjects;
    // Reused by Tick so that counting down allocates nothing per frame.
    std::vector<uint64_t> m_dueIds;
    uint64_t m_nextDespawnId = 1;
};

template <typename T>
void APoolFactory<T>::Initialize() {
    m_pools.clear();
    m_despawnOnDelayObjects.clear();
}

template <typename T>
void APoolFactory<T>::SetupPool(const std::string& templateToSpawn, engine::TransformRef poolContainer,
                                int32_t defaultPoolSize, int32_t maxPoolSize, bool prewarm) {
    if (m_pools.contains(templateToSpawn)) {
        return;
    }
    auto pool = std::make_unique<T>();
    pool->SetContainer(m_container);
    if (!pool->Initialize(templateToSpawn, std::move(poolContainer), defaultPoolSize, maxPoolSize, prewarm,
                          SceneObjectPool::PoolType::Stack)) {
        return;
    }
    m_pools.emplace(templateToSpawn, std::move(pool));
}

template <typename T>
void APoolFactory<T>::ClearPool(const std::string& templateToSpawn) {
    auto found = m_pools.find(templateToSpawn);
    if (found == m_pools.end()) {
        GRVNLogger::LogWarning("Trying to dispose pool that doesn't exist: " + templateToSpawn);
        return;
    }
    // Out of the map first: the destroy callbacks run inside Dispose.
    std::unique_ptr<T> pool = std::move(found->second);
    m_pools.erase(found);
    pool->Dispose();
}

template <typename T>
engine::Ref<engine::GameObject> APoolFactory<T>::Spawn(const std::string& templateToSpawn, const glm::vec3& position,
                                                       const glm::quat& rotation, float despawnOnDelay,
                                                       PreDespawnCallback preDespawnCallback) {
    T* pool = FindPool(templateToSpawn);
    if (!pool) {
        GRVNLogger::LogError("Trying to spawn object without setting up a pool: " + templateToSpawn);
        return {};
    }
    pool->SetSpawnTransform(position, rotation);
    engine::Ref<engine::GameObject> spawned = pool->Get();
    if (despawnOnDelay > 0.0f && spawned.IsAlive()) {
        Schedule(templateToSpawn, spawned, despawnOnDelay, std::move(preDespawnCallback));
    }
    return spawned;
}

template <typename T>
void APoolFactory<T>::Despawn(const std::string& templateToSpawn, const engine::Ref<engine::GameObject>& spawnedObject,
                              float delay, PreDespawnCallback preDespawnCallback) {
    T* pool = FindPool(templateToSpawn);
    if (!pool) {
        GRVNLogger::LogError("Trying to despawn object without setting up a pool: " + templateToSpawn);
        return;
    }
    if (delay > 0.0f) {
        Schedule(templateToSpawn, spawnedObject, delay, std::move(preDespawnCallback));
        return;
    }
    if (pool->IsIdle(spawnedObject)) {
        GRVNLogger::LogError("Trying to despawn object that is already in its pool: " + templateToSpawn);
        return;
    }
    std::erase_if(m_despawnOnDelayObjects,
                  [&](const DespawnOnDelayObject& pending) { return pending.spawnedObject == spawnedObject; });
    if (preDespawnCallback) {
        preDespawnCallback(spawnedObject);
    }
    pool->Pool()->Release(spawnedObject);
}

template <typename T>
void APoolFactory<T>::Tick() {
    if (m_despawnOnDelayObjects.empty()) {
        return;
    }
    const float deltaTime = m_time->DeltaTime();
    m_dueIds.clear();
    for (DespawnOnDelayObject& pending : m_despawnOnDelayObjects) {
        pending.secondsLeft -= deltaTime;
        if (pending.secondsLeft <= 0.0f) {
            m_dueIds.push_back(pending.id);
        }
    }
    for (std::size_t index = 0; index < m_dueIds.size(); ++index) {
        const uint64_t id = m_dueIds[index];
        auto found = std::find_if(m_despawnOnDelayObjects.begin(), m_despawnOnDelayObjects.end(),
                                  [id](const DespawnOnDelayObject& pending) { return pending.id == id; });
        // Gone when an earlier callback handed the same object back directly.
        if (found == m_despawnOnDelayObjects.end()) {
            continue;
        }
        DespawnOnDelayObject due = std::move(*found);
        m_despawnOnDelayObjects.erase(found);
        Despawn(due.templateToSpawn, due.spawnedObject, due.secondsLeft, std::move(due.preDespawnCallback));
    }
}

template <typename T>
void APoolFactory<T>::Dispose() {
    m_despawnOnDelayObjects.clear();
    std::vector<std::string> templates;
    templates.reserve(m_pools.size());
    for (const auto& [templateToSpawn, pool] : m_pools) {
        templates.push_back(templateToSpawn);
    }
    for (const std::string& templateToSpawn : templates) {
        ClearPool(templateToSpawn);
    }
    m_pools.clear();
}

template <typename T>
T* APoolFactory<T>::FindPool(const std::string& templateToSpawn) const {
    auto found = m_pools.find(templateToSpawn);
    return found == m_pools.end() ? nullptr : found->second.get();
}

template <typename T>
void APoolFactory<T>::Schedule(const std::string& templateToSpawn, const engine::Ref<engine::GameObject>& spawnedObject,
                               float seconds, PreDespawnCallback preDespawnCallback) {
    m_despawnOnDelayObjects.push_back(
        {m_nextDespawnId++, templateToSpawn, spawnedObject, seconds, std::move(preDespawnCallback)});
}

extern template class APoolFactory<SceneObjectPool>;

}  // namespace GRVN::Utils::Pools
