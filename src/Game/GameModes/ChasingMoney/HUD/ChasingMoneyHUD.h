#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <tuple>

#include "Game/UI/HUD/IChasingMoneyHUD.h"
#include "engine/core/Ref.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"

namespace GRVN::Game::GameModes::ChasingMoney::HUD {

class ChasingMoneyHUDScreen;

// The money chase's HUD of a scene, bound under its interfaces in money-chase scenes only and
// before the money-chase controller, so that it is initialised first. It drives the screen that
// attaches to it when the scene's container injects the HUD's scene object (placed by
// ChasingMoneyHUDBuilder): the police stars and countdown, the level announcement, the players'
// plates and the level-up plate. Whatever came before the screen attached (the first points,
// the police level and countdown) is replayed on it; without a screen (headless tests) the calls
// are kept and nothing is shown.
class ChasingMoneyHUD final : public UI::HUD::IChasingMoneyHUD,
                              public engine::di::IInitializable,
                              public engine::di::IDisposable {
public:
    using Interfaces = std::tuple<UI::HUD::IChasingMoneyHUD, engine::di::IInitializable, engine::di::IDisposable>;

    void Initialize() override;
    // Destroys the players' plates.
    void Dispose() override;

    void SetPoliceLevelIndex(int32_t levelIndex) override;
    void SetPoliceSecondsLeft(float secondsLeft) override;
    void ShowLevelUp(int32_t level, bool isMaxLevel) override;
    void UpdatePlayerPoints(const PlayerPoints& points, const PlayerDeathPlaces& deathPlaces) override;
    void UpdatePlayerRanks(const PlayerPoints& points, const PlayerDeathPlaces& deathPlaces) override;
    engine::Ref<engine::ui::RectTransform> GetMainPlayerPlate() const override;

    void AttachScreen(engine::Ref<ChasingMoneyHUDScreen> screen);
    const engine::Ref<ChasingMoneyHUDScreen>& Screen() const { return m_screen; }

private:
    struct LastPoints {
        PlayerPoints points;
        PlayerDeathPlaces deathPlaces;
    };

    engine::Ref<ChasingMoneyHUDScreen> m_screen;
    bool m_initialized = false;
    int32_t m_policeLevelIndex = -1;
    std::optional<float> m_policeSecondsLeft;
    std::optional<LastPoints> m_lastPoints;
};

}  // namespace GRVN::Game::GameModes::ChasingMoney::HUD
