/*
 * Turns an asset reference into a character in two steps, an awaited load and then instantiation
 * through the container. The result carries the reference from the start, so both exits hand it
 * back.
 */
#include "Game/Characters/NPC/Templates/StreetCharacterInstantiator.h"

#include <glm/gtc/quaternion.hpp>
#include <string>
#include <utility>

#include "Services/Assets/IAssetReferenceService.h"
#include "Utils/Logger/GRVNLogger.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Pose.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"

namespace GRVN::Game::Characters::NPC::Templates {

engine::Task<Spawner::SpawnedStreetCharacter> StreetCharacterInstantiator::Instantiate(
    std::weak_ptr<engine::di::Container> container, std::shared_ptr<Services::Assets::IAssetReferenceService> assets,
    engine::assets::AssetReference assetReference, glm::vec3 position, engine::TransformRef parent,
    std::string failureMessage) {
    Spawner::SpawnedStreetCharacter spawned{{}, assetReference};
    const std::shared_ptr<engine::assets::ObjectTemplate> loaded =
        co_await assets->LoadAssetReferenceTask<engine::assets::ObjectTemplate>(assetReference);
    // Locked only after the wait, so a pending load does not keep the container alive; the lock
    // then holds it until the character is made.
    const std::shared_ptr<engine::di::Container> owner = container.lock();
    if (!loaded || !owner) {
        GRVNLogger::LogError(failureMessage);
        co_return spawned;
    }
    // The quaternion takes w first, so 1, 0, 0, 0 is no rotation.
    spawned.character = owner->InstantiateTemplate(
        loaded->templateName, engine::Pose{position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)}, parent.Get());
    co_return spawned;
}

}  // namespace GRVN::Game::Characters::NPC::Templates
