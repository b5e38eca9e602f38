#pragma once

#include <memory>
#include <optional>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetLoadStatus.h"
#include "engine/assets/AssetReference.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"

namespace engine::assets {

// The shared state of one load of one asset reference, behind every AssetHandle of it. The
// load runs once, when Complete is first called (by the main-thread queue, or by a blocking
// wait); a failed load stays failed. Main thread only.
class AssetOperation : public std::enable_shared_from_this<AssetOperation> {
public:
    // `entry` is the catalog's entry of the reference; empty when the catalog has none.
    AssetOperation(AssetReference reference, std::optional<AssetCatalog::Entry> entry);
    AssetOperation(const AssetOperation&) = delete;
    AssetOperation& operator=(const AssetOperation&) = delete;

    const AssetReference& Reference() const { return m_reference; }
    bool IsDone() const { return m_done; }
    AssetLoadStatus Status() const { return m_status; }
    bool IsReleased() const { return m_released; }

    // The loaded asset and its type; null unless the load succeeded and is not released.
    const std::shared_ptr<void>& Asset() const { return m_asset; }
    std::type_index AssetType() const { return m_assetType; }
    // The asset when it is a T; null otherwise, with an error in the log when the asset is
    // there but of another type.
    template <typename T>
    std::shared_ptr<T> AssetAs() const {
        if (!m_asset) {
            return nullptr;
        }
        if (m_assetType != std::type_index(typeid(T))) {
            ReportKindMismatch();
            return nullptr;
        }
        return std::static_pointer_cast<T>(m_asset);
    }

    // Runs the load when it has not run yet, then resumes everyone waiting. Does nothing once
    // done or released.
    void Complete();
    // Finishes when the load is done, at once when it already is. Each call gives a task of its
    // own, so any number of callers can wait on one load. Canceled when the operation is
    // released first.
    Task<> WhenDone();
    // Drops the asset and cancels the waits; the handles of it read invalid from then on.
    void Release();

private:
    void ReportKindMismatch() const;
    void Load();

    AssetReference m_reference;
    std::optional<AssetCatalog::Entry> m_entry;
    std::shared_ptr<void> m_asset;
    std::type_index m_assetType;
    std::vector<TaskCompletionSource<>> m_waiting;
    AssetLoadStatus m_status = AssetLoadStatus::None;
    bool m_done = false;
    bool m_released = false;
};

}  // namespace engine::assets
