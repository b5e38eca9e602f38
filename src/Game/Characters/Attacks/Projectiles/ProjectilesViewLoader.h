#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "Game/Characters/Attacks/Projectiles/IProjectilesViewLoader.h"
#include "engine/assets/AssetReference.h"
#include "engine/core/Ref.h"
#include "engine/di/Dependencies.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"

namespace GRVN::Services::Assets {
class IAssetReferenceService;
}
namespace GRVN::Utils {
class AssetReferenceTable;
}
namespace GRVN::Utils::Pools {
class ISceneObjectPoolFactory;
}
namespace GRVN::Game::Scene {
class IGameSceneProviders;
}

namespace GRVN::Game::Characters::Attacks::Projectiles {

// The game scene's projectile looks: finds a look's asset in the scene's look table by id,
// loads it and sets up the pools of its templates, the projectile's under the scene's
// projectile parent and the effects' under its effects parent. It keeps every look it loaded
// and releases them when the scene's container disposes it. Main thread only.
class ProjectilesViewLoader : public IProjectilesViewLoader,
                              public engine::di::IInitializable,
                              public engine::di::IDisposable,
                              public std::enable_shared_from_this<ProjectilesViewLoader> {
public:
    using Interfaces = std::tuple<IProjectilesViewLoader, engine::di::IInitializable, engine::di::IDisposable>;
    using Inject =
        engine::di::Dependencies<Services::Assets::IAssetReferenceService, Utils::Pools::ISceneObjectPoolFactory,
                                 engine::Ref<Scene::IGameSceneProviders>>;

    // `lookTable` maps look ids to look assets; `lookTableName` names it in the log. A null
    // table knows no id.
    ProjectilesViewLoader(std::shared_ptr<Services::Assets::IAssetReferenceService> assetReferenceService,
                          std::shared_ptr<Utils::Pools::ISceneObjectPoolFactory> poolFactory,
                          engine::Ref<Scene::IGameSceneProviders> sceneProviders,
                          std::shared_ptr<const Utils::AssetReferenceTable> lookTable, std::string lookTableName);

    engine::Task<std::shared_ptr<ProjectileViewSettings>> Load(std::string projectileViewSettingsId,
                                                               int32_t defaultPoolSize, int32_t maxPoolSize) override;

    void Initialize() override;
    void Dispose() override;

    const std::vector<engine::assets::AssetReference>& LoadedAssetReferences() const { return m_loadedAssetReferences; }

private:
    void SetupPools(const ProjectileViewSettings& look, int32_t defaultPoolSize, int32_t maxPoolSize);

    std::shared_ptr<Services::Assets::IAssetReferenceService> m_assetReferenceService;
    std::shared_ptr<Utils::Pools::ISceneObjectPoolFactory> m_poolFactory;
    engine::Ref<Scene::IGameSceneProviders> m_sceneProviders;
    std::shared_ptr<const Utils::AssetReferenceTable> m_lookTable;
    std::string m_lookTableName;
    std::vector<engine::assets::AssetReference> m_loadedAssetReferences;
};

}  // namespace GRVN::Game::Characters::Attacks::Projectiles
