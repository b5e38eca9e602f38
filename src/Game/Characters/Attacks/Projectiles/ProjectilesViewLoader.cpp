/*
 * Turns a look id into a loaded look whose templates have pools to spawn from. Load resolves the
 * id in the look table, awaits the asset, records its reference and passes the look to SetupPools.
 * The recorded references are the state the methods share: Load adds to them, and Dispose unloads
 * and forgets them. A null result means that the id is unknown or the asset did not load, and no
 * pool is set up then.
 */
#include "Game/Characters/Attacks/Projectiles/ProjectilesViewLoader.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "Game/Scene/IGameSceneProviders.h"
#include "Services/Assets/IAssetReferenceService.h"
#include "Utils/Logger/GRVNLogger.h"
#include "Utils/Pools/ISceneObjectPoolFactory.h"
#include "Utils/Settings/AssetReferenceTable.h"

namespace GRVN::Game::Characters::Attacks::Projectiles {

ProjectilesViewLoader::ProjectilesViewLoader(
    std::shared_ptr<Services::Assets::IAssetReferenceService> assetReferenceService,
    std::shared_ptr<Utils::Pools::ISceneObjectPoolFactory> poolFactory,
    engine::Ref<Scene::IGameSceneProviders> sceneProviders, std::shared_ptr<const Utils::AssetReferenceTable> lookTable,
    std::string lookTableName)
    : m_assetReferenceService(std::move(assetReferenceService)),
      m_poolFactory(std::move(poolFactory)),
      m_sceneProviders(std::move(sceneProviders)),
      m_lookTable(std::move(lookTable)),
      m_lookTableName(std::move(lookTableName)) {}

void ProjectilesViewLoader::Initialize() {
    m_loadedAssetReferences.clear();
}

void ProjectilesViewLoader::Dispose() {
    // One unload per distinct reference, however often its look was loaded. Clearing the list
    // afterwards leaves a second Dispose with nothing to do.
    for (const engine::assets::AssetReference& reference : m_loadedAssetReferences) {
        m_assetReferenceService->UnloadAssetReference(reference);
    }
    m_loadedAssetReferences.clear();
}

engine::Task<std::shared_ptr<ProjectileViewSettings>> ProjectilesViewLoader::Load(std::string projectileViewSettingsId,
                                                                                  int32_t defaultPoolSize,
                                                                                  int32_t maxPoolSize) {
    // Held for the load, which may end after the scene's container let the loader go.
    const std::shared_ptr<ProjectilesViewLoader> self = shared_from_this();
    const std::optional<engine::assets::AssetReference> reference =
        m_lookTable ? m_lookTable->GetElement(std::string_view(projectileViewSettingsId)) : std::nullopt;
    if (!reference) {
        GRVNLogger::LogError(
            fmt::format("[ProjectilesViewFactory] Create: projectileViewSettingsId={} not defined in {}",
                        projectileViewSettingsId, m_lookTableName));
        co_return nullptr;
    }
    std::shared_ptr<ProjectileViewSettings> look =
        co_await m_assetReferenceService->LoadAssetReferenceTask<ProjectileViewSettings>(*reference);
    // Repeated loads of one look record its reference once. This comes before the null check, so a
    // reference whose load gave no look is unloaded in Dispose too.
    if (std::find(m_loadedAssetReferences.begin(), m_loadedAssetReferences.end(), *reference) ==
        m_loadedAssetReferences.end()) {
        m_loadedAssetReferences.push_back(*reference);
    }
    if (!look) {
        co_return nullptr;
    }
    SetupPools(*look, defaultPoolSize, maxPoolSize);
    co_return look;
}

void ProjectilesViewLoader::SetupPools(const ProjectileViewSettings& look, int32_t defaultPoolSize,
                                       int32_t maxPoolSize) {
    // The scene's providers may be gone when an awaited load ends; the pools then get empty
    // parents.
    const Scene::IGameSceneProviders* providers = m_sceneProviders.Get();
    const engine::TransformRef projectiles = providers ? providers->Projectiles() : engine::TransformRef();
    const engine::TransformRef effects = providers ? providers->Effects() : engine::TransformRef();
    m_poolFactory->SetupPool(look.projectile, projectiles, defaultPoolSize, maxPoolSize, true);
    // An effect without a name is absent from the look and gets no pool. The projectile's template
    // above has no such check, because every look needs one.
    for (const std::string* effect : {&look.spawnedEffect, &look.mainEffect, &look.hitEffect, &look.bloodEffect}) {
        if (!effect->empty()) {
            m_poolFactory->SetupPool(*effect, effects, defaultPoolSize, maxPoolSize, true);
        }
    }
}

}  // namespace GRVN::Game::Characters::Attacks::Projectiles
