/*
 * Creates a guard asynchronously from the configured template and ties it to its carrier. Create
 * turns away an invalid reference at once and otherwise passes its members to the coroutine
 * Instantiate, which awaits the street-character instantiator, finds BotGuard on the result and
 * sets the carrier id. Callers must test the guard in the result, as failures come back as an
 * empty one.
 */
#include "Game/GameModes/ChasingMoney/Guards/TemplateBotGuardFactory.h"

#include <utility>

#include "Game/Characters/NPC/Templates/StreetCharacterInstantiator.h"
#include "Game/GameModes/ChasingMoney/Guards/BotGuard.h"
#include "Utils/Logger/GRVNLogger.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace GRVN::Game::GameModes::ChasingMoney::Guards {

TemplateBotGuardFactory::TemplateBotGuardFactory(std::weak_ptr<engine::di::Container> container,
                                                 std::shared_ptr<Services::Assets::IAssetReferenceService> assets,
                                                 GuardSkinsSettings skins)
    : m_container(std::move(container)), m_assets(std::move(assets)), m_skins(std::move(skins)) {}

engine::Task<SpawnedGuard> TemplateBotGuardFactory::Create(std::string carrierId, glm::vec3 position,
                                                           engine::TransformRef parent) {
    if (!m_skins.SkinAssetReference.IsValid()) {
        GRVNLogger::LogError(MISSING_REFERENCE_MESSAGE);
        return engine::Task<SpawnedGuard>::FromResult({});
    }
    return Instantiate(m_container, m_assets, m_skins.SkinAssetReference, std::move(carrierId), position,
                       std::move(parent));
}

// Static, with parameters by value: the coroutine frame holds its own copies, so a load still
// under way does not depend on the factory or the caller's arguments staying alive.
engine::Task<SpawnedGuard> TemplateBotGuardFactory::Instantiate(
    std::weak_ptr<engine::di::Container> container, std::shared_ptr<Services::Assets::IAssetReferenceService> assets,
    engine::assets::AssetReference assetReference, std::string carrierId, glm::vec3 position,
    engine::TransformRef parent) {
    const Characters::NPC::Spawner::SpawnedStreetCharacter made =
        co_await Characters::NPC::Templates::StreetCharacterInstantiator::Instantiate(
            std::move(container), std::move(assets), assetReference, position, std::move(parent), NOT_LOADED_MESSAGE);
    const engine::Ref<engine::GameObject>& object = made.character;
    // The reference is filled in before the checks, so both failure exits below still return it.
    SpawnedGuard spawned{{}, assetReference};
    if (!object) {
        co_return spawned;
    }
    spawned.guard = object->GetComponent<BotGuard>();
    if (!spawned.guard) {
        GRVNLogger::LogError("[GameInstaller] CreateBotGuard: the template " + assetReference.id + " has no BotGuard");
        // The object already exists in the scene, and the caller gets no handle to it, so it has
        // to be destroyed here.
        object->GetScene().App().Scenes().Destroy(*object);
        co_return spawned;
    }
    spawned.guard->SetCarrierId(carrierId);
    co_return spawned;
}

}  // namespace GRVN::Game::GameModes::ChasingMoney::Guards
