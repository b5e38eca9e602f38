#pragma once

#include <glm/vec3.hpp>
#include <memory>

#include "Game/GameModes/ChasingMoney/Carriers/BotCarrierFactory.h"
#include "Game/GameModes/ChasingMoney/Carriers/CarrierSkinsSettings.h"

namespace engine::di {
class Container;
}
namespace GRVN::Services::Assets {
class IAssetReferenceService;
}

namespace GRVN::Game::GameModes::ChasingMoney::Carriers {

// The carrier factory of the money chase's scene: the settings' template, loaded through the
// asset-reference service and made through the scene's container, then given its record. A
// missing reference is logged and yields nothing; a template that loads nothing (or has no
// BotCarrier) is logged and yields its reference alone, for the caller to release.
class TemplateBotCarrierFactory : public BotCarrierFactory {
public:
    static constexpr const char* MISSING_REFERENCE_MESSAGE =
        "[GameInstaller] CreateBotCarrier: the carrier's template reference is missing";
    static constexpr const char* NOT_LOADED_MESSAGE = "[GameInstaller] CreateBotCarrier: task.Result is null";

    TemplateBotCarrierFactory(std::weak_ptr<engine::di::Container> container,
                              std::shared_ptr<Services::Assets::IAssetReferenceService> assets,
                              CarrierSkinsSettings skins);

    engine::Task<SpawnedCarrier> Create(Services::Levels::Data::CarrierInfo carrierInfo, glm::vec3 position,
                                        engine::TransformRef parent) override;

private:
    static engine::Task<SpawnedCarrier> Instantiate(std::weak_ptr<engine::di::Container> container,
                                                    std::shared_ptr<Services::Assets::IAssetReferenceService> assets,
                                                    engine::assets::AssetReference assetReference,
                                                    Services::Levels::Data::CarrierInfo carrierInfo, glm::vec3 position,
                                                    engine::TransformRef parent);

    std::weak_ptr<engine::di::Container> m_container;
    std::shared_ptr<Services::Assets::IAssetReferenceService> m_assets;
    CarrierSkinsSettings m_skins;
};

}  // namespace GRVN::Game::GameModes::ChasingMoney::Carriers
