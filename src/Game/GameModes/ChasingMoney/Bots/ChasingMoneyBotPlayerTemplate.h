#pragma once

#include <string>
#include <vector>

#include "Game/Characters/BotPlayer/BotPlayerTemplate.h"

namespace GRVN::Game::GameModes::ChasingMoney::Bots {

// The money chase's bot templates, the bot-player set SET ("Characters/BotPlayers/ChasingMoney/
// <skin>"): the shared armed body with, on its root, a navigation agent, the SeekMoneyTarget, the
// ChasingMoneySetDestinationTarget, the SpawnsMoneyOnDeath and the ChasingMoneyBotPlayer wired to
// them; a child GATHERER_NAME with a kinematic trigger sphere that carries the GatheringMoney; and
// the canvas's money label shown.
class ChasingMoneyBotPlayerTemplate {
public:
    static constexpr const char* SET = "ChasingMoney/";
    static constexpr const char* GATHERER_NAME = "MoneyGatherer";
    static constexpr float GATHERER_RADIUS = 0.6f;
    static constexpr float AGENT_RADIUS = 0.4f;

    static void Register(engine::TemplateRegistry& templates, engine::assets::AssetCatalog& catalog,
                         std::vector<std::string> weaponIds);
    // The set's teammate and enemy skins, for the game scene's installer.
    static Characters::BotPlayer::PlayerBotSkinsSettings DefaultSkins();
    // Adds the money chase's controls to a built bot body.
    static void AddControls(engine::GameObject& root, const Characters::BotPlayer::BotPlayerParts& parts);
};

}  // namespace GRVN::Game::GameModes::ChasingMoney::Bots
