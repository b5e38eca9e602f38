#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <tuple>
#include <typeindex>

#include "Services/Assets/IAssetReferenceService.h"
#include "engine/assets/AssetHandle.h"
#include "engine/async/CancellationSource.h"
#include "engine/async/CancellationToken.h"
#include "engine/core/StringHash.h"
#include "engine/di/Dependencies.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"

namespace engine::assets {
class Addressables;
}

namespace GRVN::Services::Assets {

// Keeps one load handle per asset reference (references with the same id are the same
// reference), shared by every caller until the reference is unloaded; a failed load stays kept
// too, so its callers read null until then. Disposal unloads everything.
class AssetReferenceService final : public IAssetReferenceService,
                                    public engine::di::IInitializable,
                                    public engine::di::IDisposable {
public:
    using Interfaces = std::tuple<IAssetReferenceService, engine::di::IInitializable, engine::di::IDisposable>;
    using Inject = engine::di::Dependencies<engine::assets::Addressables>;
    explicit AssetReferenceService(std::shared_ptr<engine::assets::Addressables> addressables);
    ~AssetReferenceService() override;
    AssetReferenceService(const AssetReferenceService&) = delete;
    AssetReferenceService& operator=(const AssetReferenceService&) = delete;

    void Initialize() override {}
    void Dispose() override { UnloadAllAssetReferences(); }

    void UnloadAllAssetReferences() override;
    void UnloadAssetReference(const engine::assets::AssetReference& assetReference) override;

    // References with a kept load.
    std::size_t KeptReferenceCount() const { return m_assetReferenceAsyncOp.size(); }

    // Cancelled when the service is destroyed; a load still waiting then ends without resuming.
    engine::CancellationToken GetCancellationToken() const { return m_lifetime.Token(); }

protected:
    engine::Task<std::shared_ptr<void>> LoadAsset(engine::assets::AssetReference assetReference,
                                                  std::type_index kind) override;
    std::shared_ptr<void> LoadAssetSync(const engine::assets::AssetReference& assetReference,
                                        std::type_index kind) override;

private:
    // The kept handle of the reference, started (and kept) when there is none.
    engine::assets::AssetHandle<> FindOrStartLoad(const engine::assets::AssetReference& assetReference, bool& started);
    static std::shared_ptr<void> AssetOfKind(const engine::assets::AssetHandle<>& handle, std::type_index kind,
                                             std::string_view operation);

    std::shared_ptr<engine::assets::Addressables> m_addressables;
    engine::StringMap<engine::assets::AssetHandle<>> m_assetReferenceAsyncOp;
    engine::CancellationSource m_lifetime;
};

}  // namespace GRVN::Services::Assets
