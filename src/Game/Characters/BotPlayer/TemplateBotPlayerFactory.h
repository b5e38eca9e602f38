#pragma once

#include <memory>

#include "Game/Characters/BotPlayer/BotPlayerFactory.h"
#include "Game/Characters/BotPlayer/PlayerBotSkinsSettings.h"

namespace engine {
class Random;
}
namespace engine::di {
class Container;
}
namespace GRVN::Services::Assets {
class IAssetReferenceService;
}

namespace GRVN::Game::Characters::BotPlayer {

// The bot-player factory of a game scene: a random skin of the asked type from the skins table
// (`Random`: of all of them), its template loaded and made through the scene's container, the
// new bot given its id. A type the table lacks, a template that does not load or has no
// BotPlayer, and a container that is gone are logged and yield no bot; the reference comes back
// whenever a skin was chosen, for the caller to release.
class TemplateBotPlayerFactory : public BotPlayerFactory {
public:
    TemplateBotPlayerFactory(std::weak_ptr<engine::di::Container> container,
                             std::shared_ptr<Services::Assets::IAssetReferenceService> assets,
                             PlayerBotSkinsSettings skins, std::shared_ptr<engine::Random> random);

    engine::Task<SpawnedBotPlayer> Create(PlayerSkinType skinType, glm::vec3 position, engine::TransformRef parent,
                                          std::string playerId) override;

private:
    static engine::Task<SpawnedBotPlayer> Instantiate(std::weak_ptr<engine::di::Container> container,
                                                      std::shared_ptr<Services::Assets::IAssetReferenceService> assets,
                                                      PlayerSkinType skinType,
                                                      engine::assets::AssetReference assetReference, glm::vec3 position,
                                                      engine::TransformRef parent, std::string playerId);

    std::weak_ptr<engine::di::Container> m_container;
    std::shared_ptr<Services::Assets::IAssetReferenceService> m_assets;
    PlayerBotSkinsSettings m_skins;
    std::shared_ptr<engine::Random> m_random;
};

}  // namespace GRVN::Game::Characters::BotPlayer
