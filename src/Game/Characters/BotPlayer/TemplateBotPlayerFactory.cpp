/*
 * Makes a bot player in two stages: Create picks a skin's template reference at once, then
 * Instantiate loads that template asynchronously, places the object in the scene and gives the bot
 * its player id. The failures checked here are logged and end in a result with an empty bot. Once
 * a reference has been picked, the result carries it even when a later step fails, so the caller
 * can still release it.
 */
#include "Game/Characters/BotPlayer/TemplateBotPlayerFactory.h"

#include <glm/gtc/quaternion.hpp>
#include <string>
#include <utility>
#include <vector>

#include "Game/Characters/BotPlayer/BotPlayer.h"
#include "Services/Assets/IAssetReferenceService.h"
#include "Utils/Extensions/ListExtensions.h"
#include "Utils/Logger/GRVNLogger.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Application.h"
#include "engine/core/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Pose.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"

namespace GRVN::Game::Characters::BotPlayer {

TemplateBotPlayerFactory::TemplateBotPlayerFactory(std::weak_ptr<engine::di::Container> container,
                                                   std::shared_ptr<Services::Assets::IAssetReferenceService> assets,
                                                   PlayerBotSkinsSettings skins, std::shared_ptr<engine::Random> random)
    : m_container(std::move(container)),
      m_assets(std::move(assets)),
      m_skins(std::move(skins)),
      m_random(std::move(random)) {}

engine::Task<SpawnedBotPlayer> TemplateBotPlayerFactory::Create(PlayerSkinType skinType, glm::vec3 position,
                                                                engine::TransformRef parent, std::string playerId) {
    std::vector<engine::assets::AssetReference> candidates;
    for (const PlayerSkinData& skin : m_skins.Skins) {
        // For skins Enemy, Enemy and Teammate, a request for Enemy draws from two entries and one
        // for Random from all three. An entry typed Random itself is matched only by a Random
        // request.
        if (skinType == PlayerSkinType::Random || skin.SkinType == skinType) {
            candidates.push_back(skin.AssetReference);
        }
    }
    const engine::assets::AssetReference chosen = Utils::ListExtensions::TakeRandom(candidates, *m_random);
    // An entry with an invalid reference is not filtered out above, so drawing one ends here even
    // if other entries of the type are usable.
    if (!chosen.IsValid()) {
        GRVNLogger::LogError(std::string("[GameInstaller] CreateBotPlayer: the template reference is missing for "
                                         "playerSkinType: ") +
                             std::string(engine::EnumToString(skinType)));
        return engine::Task<SpawnedBotPlayer>::FromResult({});
    }
    // Hands over copies of the members, so the load that follows does not read this factory again.
    return Instantiate(m_container, m_assets, skinType, chosen, position, std::move(parent), std::move(playerId));
}

// The parameters are taken by value because the coroutine outlives the call: references to the
// caller's arguments could dangle once it resumes after the load.
engine::Task<SpawnedBotPlayer> TemplateBotPlayerFactory::Instantiate(
    std::weak_ptr<engine::di::Container> container, std::shared_ptr<Services::Assets::IAssetReferenceService> assets,
    PlayerSkinType skinType, engine::assets::AssetReference assetReference, glm::vec3 position,
    engine::TransformRef parent, std::string playerId) {
    // Filled in before the load, so that each exit below returns the reference.
    SpawnedBotPlayer spawned{{}, assetReference};
    const std::shared_ptr<engine::assets::ObjectTemplate> loaded =
        co_await assets->LoadAssetReferenceTask<engine::assets::ObjectTemplate>(assetReference);
    // Locked only after the wait: the load does not keep the container alive, and one that went
    // away meanwhile ends the creation with the same error as a failed load.
    const std::shared_ptr<engine::di::Container> owner = container.lock();
    if (!loaded || !owner) {
        GRVNLogger::LogError(std::string("[GameInstaller] CreateBotPlayer: task.Result is null for playerSkinType: ") +
                             std::string(engine::EnumToString(skinType)));
        co_return spawned;
    }
    // The quaternion is given as w, x, y, z, so this is no rotation. The parent is also resolved
    // only now, after the load.
    const engine::Ref<engine::GameObject> object = owner->InstantiateTemplate(
        loaded->templateName, engine::Pose{position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)}, parent.Get());
    spawned.botPlayer = object ? object->GetComponent<BotPlayer>() : engine::Ref<BotPlayer>();
    if (!spawned.botPlayer) {
        GRVNLogger::LogError("[GameInstaller] CreateBotPlayer: the template " + assetReference.id +
                             " has no BotPlayer");
        if (object) {
            // The result can carry only a BotPlayer, so an object without one would stay in the
            // scene with no handle for the caller to remove it by.
            object->GetScene().App().Scenes().Destroy(*object);
        }
        co_return spawned;
    }
    // The id is set before the task completes, so the caller receives a bot that already has it.
    spawned.botPlayer->SetPlayerInfo(playerId);
    co_return spawned;
}

}  // namespace GRVN::Game::Characters::BotPlayer
