/*
 * Recycles scene objects by wrapping an engine pool whose callbacks create, activate, deactivate
 * and forget them. Get drives the engine pool, which calls OnCreatePooledObject when nothing is
 * idle and then OnTakeFromPool; a release runs OnReturnedToPool. The callbacks keep the unused and
 * used lists in step with the engine pool, and IsIdle reads the unused one. The spawn pose is
 * stored beforehand and applied inside the callbacks, so it must be set before Get.
 */
#include "Utils/Pools/SceneObjectPool.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "Utils/Logger/GRVNLogger.h"
#include "engine/core/Pose.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/pool/LinkedObjectPool.h"
#include "engine/pool/ObjectPoolCallbacks.h"
#include "engine/pool/StackObjectPool.h"

namespace GRVN::Utils::Pools {

namespace {

using engine::GameObject;
using engine::Ref;

bool Contains(const std::vector<Ref<GameObject>>& objects, const Ref<GameObject>& object) {
    return std::find(objects.begin(), objects.end(), object) != objects.end();
}

// Erases the first match, which is enough because AddOnce keeps a handle from being listed twice;
// an absent handle is ignored.
void Remove(std::vector<Ref<GameObject>>& objects, const Ref<GameObject>& object) {
    auto found = std::find(objects.begin(), objects.end(), object);
    if (found != objects.end()) {
        objects.erase(found);
    }
}

void AddOnce(std::vector<Ref<GameObject>>& objects, const Ref<GameObject>& object) {
    if (!Contains(objects, object)) {
        objects.push_back(object);
    }
}

}  // namespace

bool SceneObjectPool::Initialize(const std::string& templateToSpawn, engine::TransformRef poolContainer,
                                 int32_t defaultPoolSize, int32_t maxPoolSize, bool prewarm, PoolType poolType) {
    m_template = templateToSpawn;
    m_poolContainer = std::move(poolContainer);
    m_defaultPoolSize = defaultPoolSize;
    m_maxPoolSize = maxPoolSize;
    m_unusedPooledObjects.clear();
    m_usedPooledObjects.clear();

    // The callbacks capture `this`, so the pool must stay at one address for as long as the engine
    // pool lives.
    engine::ObjectPoolCallbacks<Ref<GameObject>> callbacks{
        [this] { return OnCreatePooledObject(); },
        [this](const Ref<GameObject>& pooledObject) { OnTakeFromPool(pooledObject); },
        [this](const Ref<GameObject>& pooledObject) { OnReturnedToPool(pooledObject); },
        [this](const Ref<GameObject>& pooledObject) { OnDestroyPooledObject(pooledObject); },
    };
    try {
        if (poolType == PoolType::LinkedList) {
            m_objectPool =
                std::make_unique<engine::LinkedObjectPool<Ref<GameObject>>>(std::move(callbacks), maxPoolSize);
        } else {
            m_objectPool = std::make_unique<engine::StackObjectPool<Ref<GameObject>>>(std::move(callbacks),
                                                                                      defaultPoolSize, maxPoolSize);
        }
    } catch (const std::invalid_argument& refused) {
        // Also drops an engine pool left from an earlier Initialize, so Get answers with an empty
        // handle from here on.
        m_objectPool.reset();
        GRVNLogger::LogError(
            fmt::format("[SceneObjectPool] Initialize: no pool made for {}: {}", templateToSpawn, refused.what()));
        return false;
    }

    // All objects are taken before the first is released; releasing inside the taking loop would
    // hand the same object out again and build just one. With a default size of 3 and a maximum of
    // 2, three are built, two wait idle and the third is dropped from tracking.
    if (prewarm && defaultPoolSize > 0) {
        std::vector<Ref<GameObject>> prewarmed;
        prewarmed.reserve(static_cast<std::size_t>(defaultPoolSize));
        for (int32_t index = 0; index < defaultPoolSize; ++index) {
            Ref<GameObject> object = Get();
            // Nothing can be made: the failure is logged once and the pool starts empty.
            if (!object.IsAlive()) {
                break;
            }
            prewarmed.push_back(std::move(object));
        }
        for (const Ref<GameObject>& object : prewarmed) {
            m_objectPool->Release(object);
        }
    }
    return true;
}

void SceneObjectPool::Dispose() {
    if (m_objectPool) {
        m_objectPool->Clear();
    }
    // Taken objects are forgotten here too, but stay active in the scene.
    m_unusedPooledObjects.clear();
    m_usedPooledObjects.clear();
}

void SceneObjectPool::SetSpawnTransform(const glm::vec3& position, const glm::quat& rotation) {
    m_initialPosition = position;
    m_initialRotation = rotation;
}

Ref<GameObject> SceneObjectPool::Get() {
    if (!m_objectPool) {
        return {};
    }
    // Each dead idle object taken leaves the engine pool for good, so this ends at the latest
    // with a new object or a failed creation.
    while (true) {
        // Read before the take, which changes the count. It tells a dead idle object, worth
        // another try, from a failed creation, which would fail again. With two dead idle objects
        // the counts seen are 2, 1 and 0, and the third pass builds a new one.
        const bool fromIdle = m_objectPool->CountInactive() > 0;
        Ref<GameObject> taken = m_objectPool->Get();
        if (taken.IsAlive()) {
            return taken;
        }
        if (!fromIdle) {
            GRVNLogger::LogError(fmt::format("[SceneObjectPool] Get: no {} object could be made", m_template));
            return {};
        }
    }
}

bool SceneObjectPool::IsIdle(const Ref<GameObject>& pooledObject) const {
    return Contains(m_unusedPooledObjects, pooledObject);
}

Ref<GameObject> SceneObjectPool::OnCreatePooledObject() {
    engine::Transform* container = m_poolContainer.Get();
    if (!container) {
        GRVNLogger::LogError(
            fmt::format("[SceneObjectPool] OnCreatePooledObject: the container of the {} pool is gone", m_template));
        return {};
    }
    // The locked pointer keeps the container alive until the object is built.
    const std::shared_ptr<engine::di::Container> diContainer = m_container.lock();
    if (!diContainer) {
        GRVNLogger::LogError(fmt::format(
            "[SceneObjectPool] OnCreatePooledObject: no DI container builds the {} pool's objects", m_template));
        return {};
    }
    // Injected and placed before it wakes, as if it had been made at its spawn pose.
    const engine::Pose pose{m_initialPosition.value_or(glm::vec3(0.0f)),
                            m_initialRotation.value_or(glm::quat(1.0f, 0.0f, 0.0f, 0.0f))};
    // With no spawn pose set yet, as can happen while prewarming, the object is made at the origin
    // without rotation.
    Ref<GameObject> created = diContainer->InstantiateTemplate(m_template, pose, container);
    if (created.IsAlive()) {
        // Listed as unused just until OnTakeFromPool moves it to the used list within the same
        // Get.
        m_unusedPooledObjects.push_back(created);
    }
    return created;
}

void SceneObjectPool::OnTakeFromPool(const Ref<GameObject>& pooledObject) {
    Remove(m_unusedPooledObjects, pooledObject);
    GameObject* object = pooledObject.Get();
    // A failed creation or an object destroyed while idle: tracked nowhere, Get skips it.
    if (!object) {
        Remove(m_usedPooledObjects, pooledObject);
        return;
    }
    engine::Transform& transform = object->GetTransform();
    // An unset position or rotation leaves the object's own value as it was when last returned.
    if (m_initialPosition) {
        transform.SetPosition(*m_initialPosition);
    }
    if (m_initialRotation) {
        transform.SetRotation(*m_initialRotation);
    }
    // Activated after the pose is applied, so code that runs on enabling sees the new place.
    object->SetActive(true);
    AddOnce(m_usedPooledObjects, pooledObject);
}

void SceneObjectPool::OnReturnedToPool(const Ref<GameObject>& pooledObject) {
    if (GameObject* object = pooledObject.Get()) {
        object->SetActive(false);
        engine::Transform* container = m_poolContainer.Get();
        // Reparenting is skipped when the object never left the container, or when the container
        // is gone.
        if (container && object->GetTransform().Parent() != container) {
            object->GetTransform().SetParent(container);
        }
    }
    Remove(m_usedPooledObjects, pooledObject);
    // A handle whose object was destroyed while taken is listed as well; a later Get discards it.
    AddOnce(m_unusedPooledObjects, pooledObject);
}

void SceneObjectPool::OnDestroyPooledObject(const Ref<GameObject>& pooledObject) {
    // Cleared from both lists, since an object dropped for exceeding the maximum may already have
    // been moved to the unused one.
    Remove(m_usedPooledObjects, pooledObject);
    Remove(m_unusedPooledObjects, pooledObject);
}

}  // namespace GRVN::Utils::Pools
