#pragma once

#include <memory>

#include "Game/Characters/NPC/Police/PoliceSkinsSettings.h"
#include "Game/Characters/NPC/Spawner/BotPoliceFactory.h"

namespace engine {
class Random;
}
namespace engine::di {
class Container;
}
namespace GRVN::Services::Assets {
class IAssetReferenceService;
}

namespace GRVN::Game::Characters::NPC::Police {

// The police factory of a game scene: a skin drawn uniformly from those the table allows at the
// level (every skin of the table when it lists nothing for the level), made through the scene's
// container. A level whose skins the table lacks is logged and yields no police.
class TemplateBotPoliceFactory : public Spawner::BotPoliceFactory {
public:
    TemplateBotPoliceFactory(std::weak_ptr<engine::di::Container> container,
                             std::shared_ptr<Services::Assets::IAssetReferenceService> assets,
                             PoliceSkinsSettings skins, std::shared_ptr<engine::Random> random);

    engine::Task<Spawner::SpawnedStreetCharacter> Create(int32_t policeLevel, glm::vec3 position,
                                                         engine::TransformRef parent) override;

private:
    std::weak_ptr<engine::di::Container> m_container;
    std::shared_ptr<Services::Assets::IAssetReferenceService> m_assets;
    PoliceSkinsSettings m_skins;
    std::shared_ptr<engine::Random> m_random;
};

}  // namespace GRVN::Game::Characters::NPC::Police
