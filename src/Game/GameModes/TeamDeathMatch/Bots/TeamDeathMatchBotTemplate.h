#pragma once

#include <string>
#include <vector>

#include "Game/Characters/BotPlayer/PlayerBotSkinsSettings.h"

namespace engine {
class TemplateRegistry;
}
namespace engine::assets {
class AssetCatalog;
}

namespace GRVN::Game::GameModes::TeamDeathMatch::Bots {

// The team deathmatch's bot-player set, "Characters/BotPlayers/TeamDeathMatch/<skin>": the bot
// players' body with a navigation agent that walks it, the seeker, the steering and the
// TeamDeathMatchBotPlayer controls wired to them.
class TeamDeathMatchBotTemplate {
public:
    static constexpr const char* SET = "TeamDeathMatch/";
    static constexpr float AGENT_RADIUS = 0.4f;

    static void Register(engine::TemplateRegistry& templates, engine::assets::AssetCatalog& catalog,
                         std::vector<std::string> weaponIds);
    // The set's teammate and enemy skins.
    static Characters::BotPlayer::PlayerBotSkinsSettings DefaultSkins();
};

}  // namespace GRVN::Game::GameModes::TeamDeathMatch::Bots
