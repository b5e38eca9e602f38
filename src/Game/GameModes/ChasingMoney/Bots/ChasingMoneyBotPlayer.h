#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Game/Characters/BotPlayer/BotPlayer.h"
#include "Game/Characters/Controls/CountedCharacterControls.h"
#include "Game/Characters/Controls/ICharacterMoneyProvider.h"
#include "Game/Characters/Data/ShooterInformation.h"

namespace GRVN::Game::Characters::Attacks::Events {
struct GrenadeThrownEvent;
}
namespace GRVN::Game::Characters::Money {
class GatheringMoney;
class IMoneyPoolSpawner;
class SpawnsMoneyOnDeath;
}  // namespace GRVN::Game::Characters::Money
namespace GRVN::Game::Characters::NPC::Spawner {
class IBotsProviderService;
}
namespace GRVN::Game::Scene {
class IPlayersProviderService;
}
namespace GRVN::Game::Scene::Events {
struct GameMatchReadyEvent;
}
namespace GRVN::Services::GameModes::ChasingMoney {
class IChasingMoneyConfigService;
}
namespace GRVN::Services::GameModes::Common {
class ICarrierBotSpawner;
class ITeamGameModePlayersService;
}  // namespace GRVN::Services::GameModes::Common
namespace GRVN::Services::GameModes::Common::Events {
struct TopPlayerChangedEvent;
}
namespace GRVN::Services::MatchPlayerProgression {
class ChasingMoneyMatchPlayerProgressionService;
}
namespace GRVN::Services::Money {
class MoneyService;
}

namespace GRVN::Game::GameModes::ChasingMoney::Bots {

class ChasingMoneySetDestinationTarget;
class SeekMoneyTarget;

// The money-chase parts of a bot template, set by the template; each may be empty.
struct ChasingMoneyBotParts {
    engine::Ref<SeekMoneyTarget> seekMoneyTarget;
    engine::Ref<ChasingMoneySetDestinationTarget> chasingMoneySetDestinationTarget;
    engine::Ref<Characters::Money::GatheringMoney> gatheringMoney;
    engine::Ref<Characters::Money::SpawnsMoneyOnDeath> spawnsMoneyOnDeath;
};

// The money chase's bot player: a bot player with a purse. It picks up the loose money it
// touches, shows its amount (and the richest mark while it is the match's top player) above its
// head, sends CharacterMoneyUpdatedEvent for every change of its money, losses included, and at
// its death drops the match's share of its money and keeps the rest. Its money raises its
// in-match level; each level-up heals it to the level's health and gives its seeker, steering and
// weapon the level's values. Its mind is its SeekMoneyTarget (what to pursue) and its
// ChasingMoneySetDestinationTarget (how to move); both stay off until GameMatchReadyEvent, and go
// off while it is dead, knocked down or out of the match. Hits by live enemies that come more than
// two frames apart from the same shooter make it answer the shooter and dodge.
//
// Construct runs after BotPlayer's and ends Playing. Money and level survive death and respawn.
class ChasingMoneyBotPlayer
    : public engine::di::Injectable<
          ChasingMoneyBotPlayer,
          Characters::Controls::CountedCharacterControls<ChasingMoneyBotPlayer, Characters::BotPlayer::BotPlayer>>,
      public Characters::Controls::ICharacterMoneyProvider {
public:
    // Two hits of one shooter at most this many frames apart count once.
    static constexpr int32_t ALLOWED_FRAME_COUNT_OFFSET = 2;

    ChasingMoneyBotPlayer();
    ~ChasingMoneyBotPlayer() override;

    // The team players service is optional: without it the bot has no team and no enemy shooter.
    void Construct(
        std::shared_ptr<Scene::IPlayersProviderService> playersProviderService,
        std::shared_ptr<Characters::NPC::Spawner::IBotsProviderService> botsProviderService,
        std::shared_ptr<Services::GameModes::Common::ICarrierBotSpawner> carrierBotSpawner,
        engine::di::Optional<Services::GameModes::Common::ITeamGameModePlayersService> teamGameModePlayersService,
        engine::Ref<Characters::Money::IMoneyPoolSpawner> moneyPoolSpawner,
        std::shared_ptr<Scene::ICamerasProvider> camerasProvider,
        std::shared_ptr<Services::GameModes::ChasingMoney::IChasingMoneyConfigService> chasingMoneyConfigService);

    // The template's wiring, before the object is injected.
    void SetMoneyChaseParts(ChasingMoneyBotParts parts) { m_moneyChaseParts = std::move(parts); }
    const ChasingMoneyBotParts& MoneyChaseParts() const { return m_moneyChaseParts; }

    std::shared_ptr<Services::MatchPlayerProgression::IPlayerLevelStatsProvider> PlayerLevelStatsProvider()
        const override;
    std::shared_ptr<Services::MatchPlayerProgression::ICurrentWeaponLevelStatsProvider>
    CurrentWeaponLevelStatsProvider() const override;

    // The money service's amount; 0 before Construct.
    int32_t MoneyAmount() const override;
    // Asked once per death: takes the match's share (rounded half to even) out of the bot's money
    // and returns it, the amount thrown out; the bot keeps the rest.
    int32_t GetMoneyToSpawnOnDeath();
    // Shows the money on the canvas's money label, when there is one.
    void UpdateMoneyAmount();
    // Attaches or detaches the money and level callbacks; asking for the state they are in does
    // nothing.
    void ManageMoneyListeners(bool add);

    float CashLosingPercent() const { return m_cashLosingPercent; }
    const std::shared_ptr<Services::Money::MoneyService>& MoneyService() const { return m_moneyService; }
    const std::shared_ptr<Services::MatchPlayerProgression::ChasingMoneyMatchPlayerProgressionService>&
    ProgressionService() const {
        return m_chasingMoneyMatchPlayerProgressionService;
    }

protected:
    void UpdatePlayerInfo(const std::string& playerId) override;
    void AddListeners() override;
    void RemoveListeners() override;
    void SwitchBotPlayerState(Characters::BotPlayer::BotPlayerState state) override;
    void OnDestroy() override;
    void EnterRagdollState() override;
    void ExitRagdollState() override;

private:
    void SetBehavioursSeeking(bool seeking);
    void OnGameReadyEvent(Scene::Events::GameMatchReadyEvent event);
    void OnGrenadeThrownEvent(Characters::Attacks::Events::GrenadeThrownEvent event);
    void OnTopPlayerChangedEvent(Services::GameModes::Common::Events::TopPlayerChangedEvent event);
    void OnWeaponReloadStarted();
    void OnWeaponReloadFinished();
    void OnDamageTaken(float damage, const Characters::Data::ShooterInformation& shooterInformation);
    void OnMoneyChanged(int32_t deltaAmount);
    void OnLevelIncreased(int32_t level);

    ChasingMoneyBotParts m_moneyChaseParts;
    engine::Ref<Characters::UI::CharacterCanvas> m_characterCanvas;
    std::shared_ptr<Services::GameModes::Common::ITeamGameModePlayersService> m_teamGameModePlayersService;
    float m_cashLosingPercent = 0.0f;
    std::shared_ptr<Services::Money::MoneyService> m_moneyService;
    bool m_listenersAdded = false;
    Characters::Data::ShooterInformation m_lastDamagingShooterInformation;
    std::shared_ptr<Services::MatchPlayerProgression::ChasingMoneyMatchPlayerProgressionService>
        m_chasingMoneyMatchPlayerProgressionService;
};

}  // namespace GRVN::Game::GameModes::ChasingMoney::Bots
