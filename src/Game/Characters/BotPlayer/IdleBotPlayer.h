#pragma once

#include <memory>
#include <string>

#include "Game/Characters/BotPlayer/BotPlayer.h"
#include "Game/Characters/Controls/CountedCharacterControls.h"

namespace GRVN::Game::Scene::Events {
struct GameMatchReadyEvent;
}
namespace GRVN::Services::MatchPlayerProgression {
class MatchPlayerProgressionService;
}

namespace GRVN::Game::Characters::BotPlayer {

// A bot player with no goals of its own: it stands where it is put and lives the shared life
// of a bot player (health from the settings' bot health, death, respawn, match close). It takes
// its team from its TeamCharacter when the match is ready.
class IdleBotPlayer
    : public engine::di::Injectable<IdleBotPlayer, Controls::CountedCharacterControls<IdleBotPlayer, BotPlayer>> {
public:
    // Runs after BotPlayer's, with the same bus; ends Playing.
    void Construct(std::shared_ptr<QModules::EventsManager::IEventBus> eventBus);

    std::shared_ptr<Services::MatchPlayerProgression::IPlayerLevelStatsProvider> PlayerLevelStatsProvider()
        const override;
    std::shared_ptr<Services::MatchPlayerProgression::ICurrentWeaponLevelStatsProvider>
    CurrentWeaponLevelStatsProvider() const override;

protected:
    void UpdatePlayerInfo(const std::string& /*playerId*/) override {}
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void OnGameMatchReady(Scene::Events::GameMatchReadyEvent event);

    std::shared_ptr<Services::MatchPlayerProgression::MatchPlayerProgressionService> m_progression;
};

}  // namespace GRVN::Game::Characters::BotPlayer
