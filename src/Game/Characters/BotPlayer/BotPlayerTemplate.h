#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Game/Characters/BotPlayer/BotPlayer.h"
#include "Game/Characters/BotPlayer/PlayerBotSkinsSettings.h"

namespace engine {
class GameObject;
class TemplateRegistry;
}  // namespace engine
namespace engine::assets {
class AssetCatalog;
}

namespace GRVN::Game::Characters::BotPlayer {

// The bot players' templates, one set per kind of bot and in each one per skin,
// "Characters/BotPlayers/<set><skin>", each loaded by the asset reference of the same id: the
// armed body with its character controller (a capsule drawn in the skin's team colour, green for
// teammates and red for enemies), the ranged attack with a model per packaged weapon, the
// character canvas, the TeamCharacter with its outline and health bar, and the set's controls
// wired to them. The unnamed set carries the IdleBotPlayer; a mode registers its own set with
// the components of its bots.
class BotPlayerTemplate {
public:
    static constexpr const char* NAME_PREFIX = "Characters/BotPlayers/";
    // The name a bot's object comes with, before the spawner adds its team and id.
    static constexpr const char* OBJECT_NAME = "BotPlayer";
    static constexpr float HAND_HEIGHT = 1.3f;

    // Adds a set's controls (and whatever else its bots carry) to a built body and hands them
    // the parts.
    using AddControls = std::function<void(engine::GameObject& root, const BotPlayerParts& parts)>;

    // The unnamed set, with IdleBotPlayer controls.
    static void Register(engine::TemplateRegistry& templates, engine::assets::AssetCatalog& catalog,
                         std::vector<std::string> weaponIds);
    // A named set: `set` ends with '/', as in "ChasingMoney/".
    static void RegisterSet(engine::TemplateRegistry& templates, engine::assets::AssetCatalog& catalog,
                            std::vector<std::string> weaponIds, std::string set, AddControls addControls);
    // One teammate and one enemy skin of a set, each with its template.
    static PlayerBotSkinsSettings DefaultSkins(const std::string& set = "");
    static std::string TemplateName(PlayerSkinType skin, const std::string& set = "");
    // The body without controls; the returned parts go to the controls.
    static BotPlayerParts BuildBody(engine::GameObject& root, PlayerSkinType skin,
                                    const std::vector<std::string>& weaponIds);
};

}  // namespace GRVN::Game::Characters::BotPlayer
