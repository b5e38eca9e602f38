/*
 * Loads assets by reference through a map from reference id to load handle, which the waiting and
 * the blocking path share. Both paths reject a null reference, find or start the load, wait if
 * they may, and let AssetOfKind turn the handle into an asset or null. Unloading takes a handle
 * out of the map before releasing it, so a later request for the same id starts a fresh load.
 */
#include "Services/Assets/AssetReferenceService.h"

#include <fmt/format.h>

#include <utility>

#include "Utils/Logger/GRVNLogger.h"
#include "engine/assets/Addressables.h"

namespace GRVN::Services::Assets {
namespace {

constexpr std::string_view LOG_PREFIX = "[AssetReferenceService]";

bool IsNullReference(const engine::assets::AssetReference& assetReference, std::string_view operation,
                     std::string_view verb) {
    if (assetReference.IsValid()) {
        return false;
    }
    GRVNLogger::LogError(
        [&] { return fmt::format("{} {}: trying to {} a null asset reference", LOG_PREFIX, operation, verb); });
    return true;
}

}  // namespace

AssetReferenceService::AssetReferenceService(std::shared_ptr<engine::assets::Addressables> addressables)
    : m_addressables(std::move(addressables)) {}

AssetReferenceService::~AssetReferenceService() {
    m_lifetime.Cancel();
}

// The reference is taken by value because a coroutine keeps its parameters in its frame; a
// reference to the caller's object could dangle if the body runs or resumes later.
engine::Task<std::shared_ptr<void>> AssetReferenceService::LoadAsset(engine::assets::AssetReference assetReference,
                                                                     std::type_index kind) {
    if (IsNullReference(assetReference, "LoadAssetReferenceTask", "load")) {
        co_return nullptr;
    }
    bool started = false;
    // The local copy of the handle keeps the await and the check after it independent of the map,
    // whose entry may be erased while this waits.
    const engine::assets::AssetHandle<> handle = FindOrStartLoad(assetReference, started);
    if (handle.IsValid() && !handle.IsDone()) {
        co_await handle.GetTask();
    }
    co_return AssetOfKind(handle, kind, "LoadAssetReferenceTask");
}

std::shared_ptr<void> AssetReferenceService::LoadAssetSync(const engine::assets::AssetReference& assetReference,
                                                           std::type_index kind) {
    if (IsNullReference(assetReference, "LoadAssetReferenceTaskSync", "load")) {
        return nullptr;
    }
    bool started = false;
    const engine::assets::AssetHandle<> handle = FindOrStartLoad(assetReference, started);
    // Only the call that started the load blocks. A kept load still in progress does not have the
    // status Succeeded, so AssetOfKind turns it into null.
    if (started) {
        handle.WaitForCompletion();
    }
    return AssetOfKind(handle, kind, "LoadAssetReferenceTaskSync");
}

void AssetReferenceService::UnloadAllAssetReferences() {
    // Taken out first: a release may resume callers that load again.
    auto kept = std::move(m_assetReferenceAsyncOp);
    m_assetReferenceAsyncOp.clear();
    for (auto& [id, handle] : kept) {
        if (handle.IsValid()) {
            m_addressables->Release(handle);
        }
    }
}

void AssetReferenceService::UnloadAssetReference(const engine::assets::AssetReference& assetReference) {
    if (IsNullReference(assetReference, "UnloadAssetReference", "unload")) {
        return;
    }
    const auto found = m_assetReferenceAsyncOp.find(assetReference.id);
    if (found == m_assetReferenceAsyncOp.end()) {
        return;
    }
    // The entry leaves the map before the release, so code resumed by the release finds no stale
    // handle, and the iterator is not touched after the map may have changed.
    engine::assets::AssetHandle<> handle = std::move(found->second);
    m_assetReferenceAsyncOp.erase(found);
    if (handle.IsValid()) {
        m_addressables->Release(handle);
    }
}

engine::assets::AssetHandle<> AssetReferenceService::FindOrStartLoad(
    const engine::assets::AssetReference& assetReference, bool& started) {
    const auto found = m_assetReferenceAsyncOp.find(assetReference.id);
    if (found != m_assetReferenceAsyncOp.end()) {
        started = false;
        return found->second;
    }
    started = true;
    engine::assets::AssetHandle<> handle = m_addressables->LoadAssetAsync(assetReference);
    m_assetReferenceAsyncOp.emplace(assetReference.id, handle);
    return handle;
}

std::shared_ptr<void> AssetReferenceService::AssetOfKind(const engine::assets::AssetHandle<>& handle,
                                                         std::type_index kind, std::string_view operation) {
    if (handle.Status() != engine::assets::AssetLoadStatus::Succeeded) {
        return nullptr;
    }
    std::shared_ptr<void> asset = handle.Result();
    // The types must match exactly, so asking for a base class of the stored asset gives null. The
    // caller casts the void pointer straight to its own type, which needs that exact match.
    if (asset && handle.AssetType() != kind) {
        GRVNLogger::LogError([&] {
            return fmt::format("{} {}: the asset \"{}\" is not of the requested kind", LOG_PREFIX, operation,
                               handle.Reference().id);
        });
        return nullptr;
    }
    return asset;
}

}  // namespace GRVN::Services::Assets
