#pragma once

#include <memory>
#include <string>

#include "Game/Characters/BotPlayer/BotPlayer.h"
#include "Game/Characters/Controls/CountedCharacterControls.h"
#include "Game/Characters/Data/ShooterInformation.h"
#include "engine/core/Ref.h"

namespace GRVN::Game::Scene {
class IPlayersProviderService;
}
namespace GRVN::Game::Scene::Events {
struct GameMatchReadyEvent;
}
namespace GRVN::Game::Characters::Attacks::Events {
struct GrenadeThrownEvent;
struct ProjectileFiredEvent;
}  // namespace GRVN::Game::Characters::Attacks::Events
namespace GRVN::Services::GameModes::Common {
class ITeamGameModePlayersService;
}
namespace GRVN::Services::MatchPlayerProgression {
class MatchPlayerProgressionService;
}

namespace GRVN::Game::GameModes::TeamDeathMatch::Bots {

class SeekEnemyTarget;
class TeamDeathMatchSetDestinationTarget;

// A team-deathmatch bot player: hunts the players of the other teams with its seeker and steering,
// tuned by the settings' bot values. Both stay off until the match is ready (when the bot learns
// its team), go off while it is knocked down, dead or out of the match, and on again when it
// stands up or plays again after a respawn; going off forgets what they pursued. It answers the
// shots it hears and the hits it takes from live enemies only (players of other teams, police,
// guards), once per shot however many of its bullets hit (same shooter within 2 frames), and
// hands every thrown grenade and its reloads to the steering.
class TeamDeathMatchBotPlayer
    : public engine::di::Injectable<
          TeamDeathMatchBotPlayer,
          Characters::Controls::CountedCharacterControls<TeamDeathMatchBotPlayer, Characters::BotPlayer::BotPlayer>> {
public:
    // Hits of one shot within this many frames count once.
    static constexpr int32_t ALLOWED_FRAME_COUNT_OFFSET = 2;

    // The template's seeker and steering; when not set, the object's own are taken at Construct.
    void SetBehaviours(engine::Ref<SeekEnemyTarget> seekEnemyTarget,
                       engine::Ref<TeamDeathMatchSetDestinationTarget> setDestinationTarget);

    // Runs after BotPlayer's; ends Playing with seeking and steering off.
    void Construct(
        std::shared_ptr<Scene::IPlayersProviderService> playersProviderService,
        std::shared_ptr<Services::GameModes::Common::ITeamGameModePlayersService> teamGameModePlayersService);

    std::shared_ptr<Services::MatchPlayerProgression::IPlayerLevelStatsProvider> PlayerLevelStatsProvider()
        const override;
    std::shared_ptr<Services::MatchPlayerProgression::ICurrentWeaponLevelStatsProvider>
    CurrentWeaponLevelStatsProvider() const override;

    const engine::Ref<SeekEnemyTarget>& Seeker() const { return m_seekEnemyTarget; }
    const engine::Ref<TeamDeathMatchSetDestinationTarget>& Steering() const {
        return m_teamDeathMatchSetDestinationTarget;
    }
    const Characters::Data::ShooterInformation& LastDamagingShooterInformation() const {
        return m_lastDamagingShooterInformation;
    }

protected:
    void UpdatePlayerInfo(const std::string& playerId) override;
    void AddListeners() override;
    void RemoveListeners() override;
    void SwitchBotPlayerState(Characters::BotPlayer::BotPlayerState state) override;
    void EnterRagdollState() override;
    void ExitRagdollState() override;

private:
    void SetBehavioursEnabled(bool enabled);
    void OnGameMatchReady(Scene::Events::GameMatchReadyEvent event);
    void OnProjectileFired(Characters::Attacks::Events::ProjectileFiredEvent event);
    void OnGrenadeThrown(Characters::Attacks::Events::GrenadeThrownEvent event);
    void OnReloadStarted();
    void OnReloadFinished();
    void OnDamageTaken(float damage, const Characters::Data::ShooterInformation& shooterInformation);
    // Alive, on a known team, and the shooter is a live enemy of it.
    bool AnswersShooter(const Characters::Data::ShooterInformation& shooterInformation) const;

    engine::Ref<SeekEnemyTarget> m_seekEnemyTarget;
    engine::Ref<TeamDeathMatchSetDestinationTarget> m_teamDeathMatchSetDestinationTarget;
    std::shared_ptr<Services::GameModes::Common::ITeamGameModePlayersService> m_teamGameModePlayersService;
    std::shared_ptr<Services::MatchPlayerProgression::MatchPlayerProgressionService> m_matchPlayerProgressionService;
    Characters::Data::ShooterInformation m_lastDamagingShooterInformation;
};

}  // namespace GRVN::Game::GameModes::TeamDeathMatch::Bots
