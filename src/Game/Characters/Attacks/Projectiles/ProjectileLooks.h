#pragma once

#include <array>
#include <string_view>

namespace engine {
class TemplateRegistry;
}
namespace engine::assets {
class AssetCatalog;
}

namespace GRVN::Game::Characters::Attacks::Projectiles {

// The game's projectile looks as content: the templates of their projectiles and effects, one
// ProjectileViewSettings asset per look, and the game scene's look table, an
// AssetReferenceTable asset from each look id (the weapons' projectileViewSettings of the
// packaged configuration) to its look asset.
class ProjectileLooks {
public:
    static constexpr std::string_view LOOK_TABLE_ID = "GameScene/ProjectileViewSettingsTable";
    static constexpr std::string_view LOOK_ASSET_PREFIX = "ProjectileViews/";
    static constexpr std::array<std::string_view, 5> LOOK_IDS = {"bullet_small", "bullet", "pellet", "rocket",
                                                                 "grenade"};

    static void Register(engine::TemplateRegistry& templates, engine::assets::AssetCatalog& catalog);
};

}  // namespace GRVN::Game::Characters::Attacks::Projectiles
