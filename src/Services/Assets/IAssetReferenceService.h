#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "engine/assets/AssetReference.h"
#include "engine/async/Task.h"

namespace GRVN::Services::Assets {

// Loads addressable assets (object templates, settings assets) by reference and keeps one load
// per reference until it is unloaded. A load that fails, or finds an asset of another kind
// than the one asked for, gives null. Main thread only.
class IAssetReferenceService {
public:
    virtual ~IAssetReferenceService() = default;

    // Starts the load of the reference, or joins the one already kept; resumes on the main
    // thread. Canceled when the reference is unloaded before its load is done.
    template <typename T>
    engine::Task<std::shared_ptr<T>> LoadAssetReferenceTask(engine::assets::AssetReference assetReference) {
        return CastAsset<T>(LoadAsset(std::move(assetReference), std::type_index(typeid(T))));
    }

    // The same, blocking until the load is done when this call starts it; a kept load that is
    // still under way gives null.
    template <typename T>
    std::shared_ptr<T> LoadAssetReferenceTaskSync(const engine::assets::AssetReference& assetReference) {
        return std::static_pointer_cast<T>(LoadAssetSync(assetReference, std::type_index(typeid(T))));
    }

    // The blocking load of the asset whose id is `guid`.
    template <typename T>
    std::shared_ptr<T> GetAssetSync(std::string guid) {
        return LoadAssetReferenceTaskSync<T>(engine::assets::AssetReference{std::move(guid)});
    }

    // Releases every kept load.
    virtual void UnloadAllAssetReferences() = 0;
    // Releases the reference's kept load; a reference without one is ignored, a reference
    // without an id is an error (logged).
    virtual void UnloadAssetReference(const engine::assets::AssetReference& assetReference) = 0;

protected:
    // The asset when it is exactly of type `kind`, else null.
    virtual engine::Task<std::shared_ptr<void>> LoadAsset(engine::assets::AssetReference assetReference,
                                                          std::type_index kind) = 0;
    virtual std::shared_ptr<void> LoadAssetSync(const engine::assets::AssetReference& assetReference,
                                                std::type_index kind) = 0;

private:
    template <typename T>
    static engine::Task<std::shared_ptr<T>> CastAsset(engine::Task<std::shared_ptr<void>> load) {
        std::shared_ptr<void> asset = co_await std::move(load);
        co_return std::static_pointer_cast<T>(std::move(asset));
    }
};

}  // namespace GRVN::Services::Assets
