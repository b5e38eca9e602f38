#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "Game/Characters/NPC/Spawner/SpawnedStreetCharacter.h"
#include "engine/assets/AssetReference.h"
#include "engine/async/Task.h"
#include "engine/core/TransformRef.h"

namespace engine::di {
class Container;
}
namespace GRVN::Services::Assets {
class IAssetReferenceService;
}

namespace GRVN::Game::Characters::NPC::Templates {

// Loads the template of a character of the street (civilian, police, briefcase carrier or guard)
// by its asset reference and makes it through the container at `position`, unrotated, under
// `parent` (the scene's root when that is gone). A reference that loads nothing, or a container
// that is gone, logs `failureMessage` as an error and yields no character, with the reference for
// the caller to release.
class StreetCharacterInstantiator {
public:
    static engine::Task<Spawner::SpawnedStreetCharacter> Instantiate(
        std::weak_ptr<engine::di::Container> container,
        std::shared_ptr<Services::Assets::IAssetReferenceService> assets, engine::assets::AssetReference assetReference,
        glm::vec3 position, engine::TransformRef parent, std::string failureMessage);
};

}  // namespace GRVN::Game::Characters::NPC::Templates
