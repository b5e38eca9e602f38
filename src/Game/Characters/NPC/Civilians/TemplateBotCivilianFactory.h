#pragma once

#include <memory>

#include "Game/Characters/NPC/Civilians/CivilianSkinsSettings.h"
#include "Game/Characters/NPC/Spawner/BotCivilianFactory.h"

namespace engine {
class Random;
}
namespace engine::di {
class Container;
}
namespace GRVN::Services::Assets {
class IAssetReferenceService;
}

namespace GRVN::Game::Characters::NPC::Civilians {

// The civilian factory of a game scene: the skin's template from the skins table, made
// through the scene's container. A skin the table lacks is logged and yields no civilian.
class TemplateBotCivilianFactory : public Spawner::BotCivilianFactory {
public:
    TemplateBotCivilianFactory(std::weak_ptr<engine::di::Container> container,
                               std::shared_ptr<Services::Assets::IAssetReferenceService> assets,
                               CivilianSkinsSettings skins, std::shared_ptr<engine::Random> random);

    engine::Task<Spawner::SpawnedStreetCharacter> Create(CivilianSkinType skin, glm::vec3 position,
                                                         engine::TransformRef parent) override;

private:
    std::weak_ptr<engine::di::Container> m_container;
    std::shared_ptr<Services::Assets::IAssetReferenceService> m_assets;
    CivilianSkinsSettings m_skins;
    std::shared_ptr<engine::Random> m_random;
};

}  // namespace GRVN::Game::Characters::NPC::Civilians
