#pragma once

#include <string>

#include "Game/Scene/GameInstaller.h"

namespace engine {
class Scene;
}
namespace engine::assets {
class AssetCatalog;
}

namespace GRVN::Game::Scene {

// The builder of a game scene: its context with the level loader then the GameInstaller, the
// parents under which the spawners put what they make (with the scene's providers), the money
// pool, the cameras and the HUD. The installer's projectile, crate and vehicle tables are the
// packaged ones when none is given.
class GameScene {
public:
    static constexpr const char* PROVIDERS_NAME = "GameSceneProviders";
    static constexpr const char* MONEY_POOL_NAME = "MoneyPool";
    static constexpr int32_t MONEY_POOL_SIZE = 16;
    static constexpr int32_t MONEY_POOL_MAX_SIZE = 64;

    struct Settings {
        // The level file the scene plays on ("CMMapForTeams" is CMMapForTeams.json).
        std::string levelName;
        GameInstaller::Settings installer;
    };

    // `catalog` outlives the scene.
    static void Build(engine::Scene& scene, const engine::assets::AssetCatalog& catalog, Settings settings);

    // The installer settings every game scene shares: the packaged skins of the street
    // characters and bot players, the local player's template, street characters on.
    static GameInstaller::Settings DefaultInstallerSettings(Services::GameModes::GameType gameType);
};

}  // namespace GRVN::Game::Scene
