#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetHandle.h"
#include "engine/assets/AssetOperation.h"
#include "engine/assets/AssetReference.h"
#include "engine/core/StringHash.h"

namespace engine {
class MainThreadQueue;
}

namespace engine::assets {

// Loads the catalog's assets by reference, one load per reference at a time: every load call
// of a reference while it is loaded shares one operation and counts one reference to it, and
// each call is matched by one Release. When the count reaches zero the asset is dropped; a
// later load of the reference loads it afresh. A failed load is kept like a successful one
// until it is released, so its callers all read failure.
//
// A load runs at the next drain of the main-thread queue after it was started (the frame's
// coroutine stage), unless a blocking wait runs it sooner. Main thread only; the queue must
// outlive this object.
class Addressables {
public:
    Addressables(std::shared_ptr<const AssetCatalog> catalog, MainThreadQueue& mainThread);
    ~Addressables();
    Addressables(const Addressables&) = delete;
    Addressables& operator=(const Addressables&) = delete;

    // Starts the load of the reference, or joins the one under way or done, and counts one
    // reference. The result is read as T (see AssetHandle).
    template <typename T = void>
    AssetHandle<T> LoadAssetAsync(const AssetReference& reference) {
        return AssetHandle<T>(Acquire(reference));
    }

    // Gives back the reference counted by the load call that made the handle, and empties the
    // handle. An empty handle, or one whose load is already released, is ignored.
    template <typename T>
    void Release(AssetHandle<T>& handle) {
        ReleaseOperation(handle.m_operation);
        handle = AssetHandle<T>();
    }

    // References counted on the reference's current load; 0 when it is not loaded.
    int32_t ReferenceCount(const AssetReference& reference) const;
    // Loads that are counted and not yet released.
    std::size_t LoadedCount() const { return m_loads.size(); }

private:
    struct Load {
        std::shared_ptr<AssetOperation> operation;
        int32_t referenceCount = 0;
    };

    std::shared_ptr<AssetOperation> Acquire(const AssetReference& reference);
    void ReleaseOperation(const std::shared_ptr<AssetOperation>& operation);

    std::shared_ptr<const AssetCatalog> m_catalog;
    MainThreadQueue& m_mainThread;
    StringMap<Load> m_loads;
};

}  // namespace engine::assets
