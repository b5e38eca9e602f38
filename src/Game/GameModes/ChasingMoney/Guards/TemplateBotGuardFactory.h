#pragma once

#include <glm/vec3.hpp>
#include <memory>
#include <string>

#include "Game/GameModes/ChasingMoney/Guards/BotGuardFactory.h"
#include "Game/GameModes/ChasingMoney/Guards/GuardSkinsSettings.h"

namespace engine::di {
class Container;
}
namespace GRVN::Services::Assets {
class IAssetReferenceService;
}

namespace GRVN::Game::GameModes::ChasingMoney::Guards {

// The guard factory of the money chase's scene: the settings' template, loaded through the
// asset-reference service and made through the scene's container, then bound to its carrier.
// A missing reference is logged and yields nothing; a template that loads nothing (or has no
// BotGuard) is logged and yields its reference alone, for the caller to release.
class TemplateBotGuardFactory : public BotGuardFactory {
public:
    static constexpr const char* MISSING_REFERENCE_MESSAGE =
        "[GameInstaller] CreateBotGuard: the guard's template reference is missing";
    static constexpr const char* NOT_LOADED_MESSAGE = "[GameInstaller] CreateBotGuard: task.Result is null";

    TemplateBotGuardFactory(std::weak_ptr<engine::di::Container> container,
                            std::shared_ptr<Services::Assets::IAssetReferenceService> assets, GuardSkinsSettings skins);

    engine::Task<SpawnedGuard> Create(std::string carrierId, glm::vec3 position, engine::TransformRef parent) override;

private:
    static engine::Task<SpawnedGuard> Instantiate(std::weak_ptr<engine::di::Container> container,
                                                  std::shared_ptr<Services::Assets::IAssetReferenceService> assets,
                                                  engine::assets::AssetReference assetReference, std::string carrierId,
                                                  glm::vec3 position, engine::TransformRef parent);

    std::weak_ptr<engine::di::Container> m_container;
    std::shared_ptr<Services::Assets::IAssetReferenceService> m_assets;
    GuardSkinsSettings m_skins;
};

}  // namespace GRVN::Game::GameModes::ChasingMoney::Guards
