#pragma once

#include <memory>
#include <string>

#include "Game/Characters/BotPlayer/PlayerBotSkinsSettings.h"
#include "Game/Characters/Main/PlayerMainSkinSettings.h"
#include "Game/Characters/NPC/Civilians/CivilianSkinsSettings.h"
#include "Game/Characters/NPC/Police/PoliceSkinsSettings.h"
#include "Game/GameModes/ChasingMoney/Carriers/CarrierSkinsSettings.h"
#include "Game/GameModes/ChasingMoney/Guards/GuardSkinsSettings.h"
#include "Game/GameModes/District/DistrictController.h"
#include "Game/UI/HUD/TeamMatch/BattleLogColorSettings.h"
#include "Services/GameModes/GameType.h"
#include "engine/di/MonoInstaller.h"

namespace GRVN::Utils {
class AssetReferenceTable;
}

namespace GRVN::Game::Scene {

// Fills a game scene's container, once per load of the scene, in this order: the game-mode
// provider; the players registry, object pools, cameras, HUD, scene parents, projectile views,
// money pool, level and time control; the crate and vehicle spawners with their factories; the
// street civilians and police (or the stand-by provider when the scene has none); the services
// of the scene's game type; last GameController and the targets provider. The container
// initialises the services in this order, which two rules rest on: the level announces itself
// before the crate and vehicle spawners read the current level, and GameController starts the
// match after every mode service has subscribed.
//
// A game type outside the three known ones is logged; the scene then gets the empty characters
// and carrier spawners, so it opens without a match.
class GameInstaller : public engine::di::MonoInstaller {
public:
    // What a game scene's builder sets on its installer.
    struct Settings {
        Services::GameModes::GameType gameType = Services::GameModes::GameType::District;
        // Crate templates by model id.
        std::shared_ptr<const Utils::AssetReferenceTable> cratesTable;
        // Projectile view settings by id, handed to the projectile views' loader; `projectilesTableName`
        // names it in the log.
        std::shared_ptr<const Utils::AssetReferenceTable> projectilesTable;
        std::string projectilesTableName;
        Characters::NPC::Civilians::CivilianSkinsSettings civilianSkinsSettings;
        Characters::NPC::Police::PoliceSkinsSettings policeSkinsSettings;
        // Bot-player templates by skin type, for the team modes.
        Characters::BotPlayer::PlayerBotSkinsSettings playerBotSkinsSettings;
        // The local player's template, handed to the mode's characters spawner.
        Characters::Main::PlayerMainSkinSettings playerMainSkinSettings;
        // The money chase's briefcase carrier and guard templates.
        GameModes::ChasingMoney::Carriers::CarrierSkinsSettings carrierSkinsSettings;
        GameModes::ChasingMoney::Guards::GuardSkinsSettings guardSkinsSettings;
        // Vehicle templates by model id.
        std::shared_ptr<const Utils::AssetReferenceTable> vehiclesTable;
        // Whether the scene has street civilians and police.
        bool enableBots = true;
        // The district's street money (other modes set it from their match rows).
        GameModes::District::DistrictController::StreetMoney districtStreetMoney;
        // The battle log's colours, handed to the team modes' controllers.
        UI::HUD::TeamMatch::BattleLogColorSettings battleLogColorSettings;
    };

    explicit GameInstaller(Settings settings) : m_settings(std::move(settings)) {}

    void InstallBindings(engine::di::Container& container) override;

    const Settings& GetSettings() const { return m_settings; }

private:
    void InstallStreetCharacters(engine::di::Container& container) const;
    void InstallGameMode(engine::di::Container& container) const;
    // What both team modes share before their own services.
    void InstallTeams(engine::di::Container& container) const;
    // The money chase's carrier and guard factories and the carrier spawner.
    void InstallCarriers(engine::di::Container& container) const;

    Settings m_settings;
};

}  // namespace GRVN::Game::Scene
