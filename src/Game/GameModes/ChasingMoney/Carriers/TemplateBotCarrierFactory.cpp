#include "Game/GameModes/ChasingMoney/Carriers/TemplateBotCarrierFactory.h"

#include <glm/gtc/quaternion.hpp>
#include <utility>

#include "Game/GameModes/ChasingMoney/Carriers/BotCarrier.h"
#include "Services/Assets/IAssetReferenceService.h"
#include "Utils/Logger/GRVNLogger.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Pose.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"

namespace GRVN::Game::GameModes::ChasingMoney::Carriers {

TemplateBotCarrierFactory::TemplateBotCarrierFactory(std::weak_ptr<engine::di::Container> container,
                                                     std::shared_ptr<Services::Assets::IAssetReferenceService> assets,
                                                     CarrierSkinsSettings skins)
    : m_container(std::move(container)), m_assets(std::move(assets)), m_skins(std::move(skins)) {}

engine::Task<SpawnedCarrier> TemplateBotCarrierFactory::Create(Services::Levels::Data::CarrierInfo carrierInfo,
                                                               glm::vec3 position, engine::TransformRef parent) {
    if (!m_skins.SkinAssetReference.IsValid()) {
        GRVNLogger::LogError(MISSING_REFERENCE_MESSAGE);
        return engine::Task<SpawnedCarrier>::FromResult({});
    }
    return Instantiate(m_container, m_assets, m_skins.SkinAssetReference, carrierInfo, position, std::move(parent));
}

engine::Task<SpawnedCarrier> TemplateBotCarrierFactory::Instantiate(
    std::weak_ptr<engine::di::Container> container, std::shared_ptr<Services::Assets::IAssetReferenceService> assets,
    engine::assets::AssetReference assetReference, Services::Levels::Data::CarrierInfo carrierInfo, glm::vec3 position,
    engine::TransformRef parent) {
    SpawnedCarrier spawned{{}, assetReference};
    const std::shared_ptr<engine::assets::ObjectTemplate> loaded =
        co_await assets->LoadAssetReferenceTask<engine::assets::ObjectTemplate>(assetReference);
    const std::shared_ptr<engine::di::Container> owner = container.lock();
    if (!loaded || !owner) {
        GRVNLogger::LogError(NOT_LOADED_MESSAGE);
        co_return spawned;
    }
    const engine::Ref<engine::GameObject> object = owner->InstantiateTemplate(
        loaded->templateName, engine::Pose{position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)}, parent.Get());
    spawned.carrier = object ? object->GetComponent<BotCarrier>() : engine::Ref<BotCarrier>();
    if (!spawned.carrier) {
        GRVNLogger::LogError("[GameInstaller] CreateBotCarrier: the template " + assetReference.id +
                             " has no BotCarrier");
        if (object) {
            object->GetScene().App().Scenes().Destroy(*object);
        }
        co_return spawned;
    }
    spawned.carrier->Init(carrierInfo);
    co_return spawned;
}

}  // namespace GRVN::Game::GameModes::ChasingMoney::Carriers
