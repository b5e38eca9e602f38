#pragma once

#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "Game/GameModes/Teams/TeamCharactersSpawner.h"
#include "engine/di/Dependencies.h"

namespace GRVN::Services::GameModes::ChasingMoney {
class IChasingMoneyConfigService;
}

namespace GRVN::Game::GameModes::Teams {

// The money chase's characters spawner: the shape of the current money-chase match, and the
// local player loses the match's CashLosingPercent of its money when it dies.
class ChasingMoneyCharactersSpawner : public TeamCharactersSpawner {
public:
    using Interfaces = std::tuple<Services::GameModes::Common::ICharactersSpawner, engine::di::IInitializable,
                                  engine::di::IDisposable>;
    // The scene's PlayerMainSkinSettings follows as an extra argument (WithArguments).
    using Inject =
        engine::di::Dependencies<engine::Ref<Scene::IGameSceneProviders>, Characters::BotPlayer::BotPlayerFactory,
                                 QModules::EventsManager::IEventBus, Services::Assets::IAssetReferenceService,
                                 Scene::IPlayersProviderService, Services::Configs::Config, engine::di::Container,
                                 engine::Ref<Level::IGameLevel>, engine::Random,
                                 Services::GameModes::ChasingMoney::IChasingMoneyConfigService>;

    ChasingMoneyCharactersSpawner(
        engine::Ref<Scene::IGameSceneProviders> gameSceneProviders,
        std::shared_ptr<Characters::BotPlayer::BotPlayerFactory> botPlayerFactory,
        std::shared_ptr<QModules::EventsManager::IEventBus> eventBus,
        std::shared_ptr<Services::Assets::IAssetReferenceService> assetReferenceService,
        std::shared_ptr<Scene::IPlayersProviderService> playersProviderService,
        std::shared_ptr<Services::Configs::Config> config, std::shared_ptr<engine::di::Container> container,
        engine::Ref<Level::IGameLevel> gameLevel, std::shared_ptr<engine::Random> random,
        std::shared_ptr<Services::GameModes::ChasingMoney::IChasingMoneyConfigService> configService,
        Characters::Main::PlayerMainSkinSettings playerMainSkinSettings);

protected:
    // Read once, at the first call, and kept for the spawner's life.
    MatchSpawnData CurrentMatchSpawnData() override;
    // Gives the local player the match's cash-losing share.
    void PlayerObjectSpawned(const std::string& playerClientId, engine::GameObject& playerObject) override;

private:
    std::shared_ptr<Services::GameModes::ChasingMoney::IChasingMoneyConfigService> m_configService;
    std::optional<MatchSpawnData> m_spawnMatchData;
};

}  // namespace GRVN::Game::GameModes::Teams
