/*
 * Makes one carrier per Create call. Create rejects a missing template reference at once;
 * otherwise it hands copies of its members to the static coroutine Instantiate, which waits for
 * the object, finds its BotCarrier and initializes it.
 */
#include "Game/GameModes/ChasingMoney/Carriers/TemplateBotCarrierFactory.h"

#include <utility>

#include "Game/Characters/NPC/Templates/StreetCharacterInstantiator.h"
#include "Game/GameModes/ChasingMoney/Carriers/BotCarrier.h"
#include "Utils/Logger/GRVNLogger.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace GRVN::Game::GameModes::ChasingMoney::Carriers {

TemplateBotCarrierFactory::TemplateBotCarrierFactory(std::weak_ptr<engine::di::Container> container,
                                                     std::shared_ptr<Services::Assets::IAssetReferenceService> assets,
                                                     CarrierSkinsSettings skins)
    : m_container(std::move(container)), m_assets(std::move(assets)), m_skins(std::move(skins)) {}

engine::Task<SpawnedCarrier> TemplateBotCarrierFactory::Create(Services::Levels::Data::CarrierInfo carrierInfo,
                                                               glm::vec3 position, engine::TransformRef parent) {
    if (!m_skins.SkinAssetReference.IsValid()) {
        GRVNLogger::LogError(MISSING_REFERENCE_MESSAGE);
        // The result's own reference is empty too, so the caller has nothing to release.
        return engine::Task<SpawnedCarrier>::FromResult({});
    }
    return Instantiate(m_container, m_assets, m_skins.SkinAssetReference, carrierInfo, position, std::move(parent));
}

// Static and fed by value: the parameters live in the coroutine's frame, so the wait does not
// depend on the factory still existing.
engine::Task<SpawnedCarrier> TemplateBotCarrierFactory::Instantiate(
    std::weak_ptr<engine::di::Container> container, std::shared_ptr<Services::Assets::IAssetReferenceService> assets,
    engine::assets::AssetReference assetReference, Services::Levels::Data::CarrierInfo carrierInfo, glm::vec3 position,
    engine::TransformRef parent) {
    const Characters::NPC::Spawner::SpawnedStreetCharacter made =
        co_await Characters::NPC::Templates::StreetCharacterInstantiator::Instantiate(
            std::move(container), std::move(assets), assetReference, position, std::move(parent), NOT_LOADED_MESSAGE);
    const engine::Ref<engine::GameObject>& object = made.character;
    // Filled in before any check, so each exit below returns the reference for release.
    SpawnedCarrier spawned{{}, assetReference};
    if (!object) {
        co_return spawned;
    }
    spawned.carrier = object->GetComponent<BotCarrier>();
    if (!spawned.carrier) {
        GRVNLogger::LogError("[GameInstaller] CreateBotCarrier: the template " + assetReference.id +
                             " has no BotCarrier");
        // The caller gets only an empty carrier back and could not remove this object itself.
        object->GetScene().App().Scenes().Destroy(*object);
        co_return spawned;
    }
    // Done before returning, so the caller receives a carrier that already has its record.
    spawned.carrier->Init(carrierInfo);
    co_return spawned;
}

}  // namespace GRVN::Game::GameModes::ChasingMoney::Carriers
