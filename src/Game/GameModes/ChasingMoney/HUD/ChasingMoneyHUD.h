#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "Game/UI/HUD/IChasingMoneyHUD.h"
#include "Game/UI/HUD/TeamMatch/TeamGameModeHUD.h"
#include "engine/core/Ref.h"
#include "engine/di/Injectable.h"
#include "engine/di/Optional.h"

namespace engine::tween {
class TweenManager;
}

namespace GRVN::Game::GameModes::ChasingMoney::HUD {

class LevelPointsComponent;
class LevelUpPlate;
class PoliceHUD;
class PoliceStarsPlate;

// The money chase's HUD, the scene object "ChasingMoneyHUD" placed by ChasingMoneyHUDBuilder and
// bound from the hierarchy under its interfaces in money-chase scenes only, before the
// money-chase controller, so that it is initialised first. It is the team HUD (canvas,
// countdown, battle log) with the police stars and countdown, the level announcement, the
// players' plates and the level-up plate. Team points and ranks are not shown in this mode.
// Parts that are not set are skipped.
class ChasingMoneyHUD final : public engine::di::Injectable<ChasingMoneyHUD, UI::HUD::TeamMatch::TeamGameModeHUD>,
                              public UI::HUD::IChasingMoneyHUD {
public:
    using Interfaces = std::tuple<UI::HUD::IChasingMoneyHUD, UI::HUD::TeamMatch::ITeamGameModeHUD,
                                  engine::di::IInitializable, engine::di::IDisposable>;

    struct ModeParts {
        engine::Ref<PoliceHUD> policeHUD;
        engine::Ref<PoliceStarsPlate> policeStarsPlate;
        engine::Ref<LevelPointsComponent> levelPointsComponent;
        engine::Ref<LevelUpPlate> levelUpPlate;
    };

    // Gives the tweens under the HUD the scene's tween manager; without one they stay still.
    void Construct(engine::di::Optional<engine::tween::TweenManager> tweens);
    void SetModeParts(ModeParts parts) { m_modeParts = std::move(parts); }
    const ModeParts& GetModeParts() const { return m_modeParts; }

    // The battle log, then the players' plates.
    void Initialize() override;
    // Destroys the battle log's entries, then the players' plates.
    void Dispose() override;

    void Show(bool show) override { TeamGameModeHUD::Show(show); }
    void SetSecondsLeft(float secondsLeft) override { TeamGameModeHUD::SetSecondsLeft(secondsLeft); }
    void UpdateTeamPoints(const UI::HUD::TeamMatch::TeamValues& /*teamPoints*/) override {}
    void UpdateTeamRank(const UI::HUD::TeamMatch::TeamValues& /*teamRank*/) override {}
    void ConfigureBattleLog(float secondsItemLifeTime) override {
        TeamGameModeHUD::ConfigureBattleLog(secondsItemLifeTime);
    }
    void AddBattleLog(const std::string& shooterPlayerName, const std::string& diedPlayerName,
                      const glm::vec4& backgroundColor, const glm::vec4& shoterPlayerNameTextColor,
                      const glm::vec4& diedPlayerNameTextColor) override {
        TeamGameModeHUD::AddBattleLog(shooterPlayerName, diedPlayerName, backgroundColor, shoterPlayerNameTextColor,
                                      diedPlayerNameTextColor);
    }

    void SetPoliceLevelIndex(int32_t levelIndex) override;
    void SetPoliceSecondsLeft(float secondsLeft) override;
    void ShowLevelUp(int32_t level, bool isMaxLevel) override;
    void UpdatePlayerPoints(const PlayerPoints& points, const PlayerDeathPlaces& deathPlaces) override;
    void UpdatePlayerRanks(const PlayerPoints& points, const PlayerDeathPlaces& deathPlaces) override;
    engine::Ref<engine::ui::RectTransform> GetMainPlayerPlate() const override;

private:
    ModeParts m_modeParts;
};

}  // namespace GRVN::Game::GameModes::ChasingMoney::HUD
