/*
 * Carries one load from waiting to done to released. Complete runs the loader and then wakes the
 * waiters, while Release drops the asset and cancels whoever still waits. Both return early once
 * released, so a load released before it ran never runs.
 */
#include "engine/assets/AssetOperation.h"

#include <fmt/format.h>

#include <exception>
#include <utility>

#include "engine/async/ExceptionText.h"
#include "engine/core/Log.h"

namespace engine::assets {

// The type is read from m_entry, which is possible because m_entry is declared, and so
// initialised, before m_assetType.
AssetOperation::AssetOperation(AssetReference reference, std::optional<AssetCatalog::Entry> entry)
    : m_reference(std::move(reference)),
      m_entry(std::move(entry)),
      m_assetType(m_entry ? m_entry->type : std::type_index(typeid(void))) {}

void AssetOperation::Complete() {
    if (m_done || m_released) {
        return;
    }
    // A waiter resumed below may release this operation: it stays alive until the loop ends.
    const std::shared_ptr<AssetOperation> self = shared_from_this();
    Load();
    m_done = true;
    // The list is emptied before anyone is woken: if a woken waiter calls Release, the remaining
    // waits still finish instead of being canceled, and their handles then give null.
    std::vector<TaskCompletionSource<>> waiting = std::move(m_waiting);
    m_waiting.clear();
    for (TaskCompletionSource<>& source : waiting) {
        source.TrySetResult();
    }
}

void AssetOperation::Load() {
    // Failure is assumed first, so each early return below, including the one after an exception,
    // leaves the right status.
    m_status = AssetLoadStatus::Failed;
    if (!m_reference.IsValid()) {
        Log::Error("Addressables: an asset reference without an id cannot be loaded");
        return;
    }
    if (!m_entry) {
        Log::Error(fmt::format("Addressables: no asset \"{}\" in the catalog", m_reference.id));
        return;
    }
    try {
        m_asset = m_entry->load();
    } catch (...) {
        Log::Error(fmt::format("Addressables: loading the asset \"{}\" failed: {}", m_reference.id,
                               detail::ExceptionText(std::current_exception())));
        return;
    }
    if (!m_asset) {
        Log::Error(fmt::format("Addressables: the asset \"{}\" could not be loaded", m_reference.id));
        return;
    }
    m_status = AssetLoadStatus::Succeeded;
}

Task<> AssetOperation::WhenDone() {
    if (m_done) {
        return Task<>::CompletedTask();
    }
    TaskCompletionSource<>& source = m_waiting.emplace_back();
    return source.GetTask();
}

void AssetOperation::Release() {
    if (m_released) {
        return;
    }
    // Set before the waits are canceled, so handles already read invalid by then.
    m_released = true;
    m_asset.reset();
    m_status = AssetLoadStatus::None;
    // Destroying the sources cancels the tasks of those still waiting.
    std::vector<TaskCompletionSource<>> waiting = std::move(m_waiting);
    m_waiting.clear();
}

void AssetOperation::ReportKindMismatch() const {
    Log::Error(fmt::format("Addressables: the asset \"{}\" is not of the requested kind", m_reference.id));
}

}  // namespace engine::assets
