/*
 * Keeps one counted operation per reference id. Acquire finds it, or creates it and queues its
 * completion; ReleaseOperation counts down and drops it at zero.
 */
#include "engine/assets/Addressables.h"

#include <utility>

#include "engine/async/MainThreadQueue.h"

namespace engine::assets {

Addressables::Addressables(std::shared_ptr<const AssetCatalog> catalog, MainThreadQueue& mainThread)
    : m_catalog(std::move(catalog)), m_mainThread(mainThread) {}

Addressables::~Addressables() {
    for (auto& [id, load] : m_loads) {
        load.operation->Release();
    }
}

std::shared_ptr<AssetOperation> Addressables::Acquire(const AssetReference& reference) {
    Load& load = m_loads[reference.id];
    if (!load.operation) {
        auto entry = m_catalog ? m_catalog->Find(reference.id) : std::nullopt;
        load.operation = std::make_shared<AssetOperation>(reference, std::move(entry));
        // The queue holds only a weak pointer, so a load released before the drain is not kept
        // alive by it and does not run.
        m_mainThread.Post([weak = std::weak_ptr<AssetOperation>(load.operation)] {
            if (const auto operation = weak.lock()) {
                operation->Complete();
            }
        });
    }
    ++load.referenceCount;
    return load.operation;
}

void Addressables::ReleaseOperation(const std::shared_ptr<AssetOperation>& operation) {
    if (!operation) {
        return;
    }
    const auto found = m_loads.find(operation->Reference().id);
    // An old handle may name an id that has since been loaded afresh; comparing operations keeps
    // it from lowering the new load's count.
    if (found == m_loads.end() || found->second.operation != operation) {
        return;
    }
    if (--found->second.referenceCount > 0) {
        return;
    }
    // Taken out of the map first, so the id already reads as not loaded when Release cancels the
    // waits.
    const std::shared_ptr<AssetOperation> released = std::move(found->second.operation);
    m_loads.erase(found);
    released->Release();
}

int32_t Addressables::ReferenceCount(const AssetReference& reference) const {
    const auto found = m_loads.find(reference.id);
    return found == m_loads.end() ? 0 : found->second.referenceCount;
}

}  // namespace engine::assets
