#pragma once

#include <string>
#include <vector>

#include "Game/Characters/BotPlayer/PlayerBotSkinsSettings.h"

namespace engine {
class GameObject;
class TemplateRegistry;
}  // namespace engine
namespace engine::assets {
class AssetCatalog;
}

namespace GRVN::Game::Characters::BotPlayer {

// The bot players' templates, one per skin, "Characters/BotPlayers/<skin>", each loaded by the
// asset reference of the same id: the armed body with its character controller (a capsule
// drawn in the skin's team colour, green for teammates and red for enemies), the ranged attack
// with a model per packaged weapon, the character canvas, the TeamCharacter with its outline
// and health bar, and the IdleBotPlayer controls wired to them.
class BotPlayerTemplate {
public:
    static constexpr const char* NAME_PREFIX = "Characters/BotPlayers/";
    // The name a bot's object comes with, before the spawner adds its team and id.
    static constexpr const char* OBJECT_NAME = "BotPlayer";
    static constexpr float HAND_HEIGHT = 1.3f;

    static void Register(engine::TemplateRegistry& templates, engine::assets::AssetCatalog& catalog,
                         std::vector<std::string> weaponIds);
    // One teammate and one enemy skin, each with its template.
    static PlayerBotSkinsSettings DefaultSkins();
    static std::string TemplateName(PlayerSkinType skin);
    static void Build(engine::GameObject& root, PlayerSkinType skin, const std::vector<std::string>& weaponIds);
};

}  // namespace GRVN::Game::Characters::BotPlayer
