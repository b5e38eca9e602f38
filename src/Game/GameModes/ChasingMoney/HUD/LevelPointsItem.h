#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Text;
}
namespace engine::tween {
class TweenAnimation;
}
namespace Brivex::Game::UI::Utils::HideActivatorUtils {
class HideActivatorUI;
}
namespace GRVN::Game::Characters::UI {
class ProgressBar;
}
namespace GRVN::Services::GameModes::ChasingMoney {
class IChasingMoneyConfigService;
}

namespace GRVN::Game::GameModes::ChasingMoney::HUD {

// One player's plate in the money chase's points list: its name, its in-match level (from 1)
// and the progress within that level, and a look switched by state name. The local player's
// plate blinks when its level changes and bounces when its points change below the maximum
// level. The parts are set by the plate's template; any may be empty.
class LevelPointsItem : public engine::Behaviour {
public:
    static constexpr const char* STATE_PLAYER = "Player";
    static constexpr const char* STATE_PLAYER_MAX = "PlayerMax";
    static constexpr const char* STATE_ENEMY = "Enemy";
    static constexpr const char* STATE_ENEMY_MAX = "EnemyMax";
    static constexpr const char* STATE_DEAD = "Dead";

    // Where some points stand among ascending money thresholds. Points equal to a threshold
    // belong to the level above it; past the last threshold (or with none) the level is the
    // maximum one with a full bar.
    struct Progress {
        int32_t levelIndex = 0;
        bool isMaxLevel = false;
        float progress = 0.0f;
    };
    static Progress ComputeProgress(int32_t points, const std::vector<int32_t>& thresholds);

    struct Parts {
        engine::Ref<Characters::UI::ProgressBar> progressBar;
        engine::Ref<engine::ui::Text> teamName;
        std::vector<engine::Ref<engine::ui::Text>> levelTexts;
        engine::Ref<Brivex::Game::UI::Utils::HideActivatorUtils::HideActivatorUI> hideActivator;
        engine::Ref<engine::tween::TweenAnimation> bounceAnimation;
        engine::Ref<engine::tween::TweenAnimation> blinkAnimation;
    };

    void SetParts(Parts parts) { m_parts = std::move(parts); }

    void Setup(bool isPlayer, std::shared_ptr<Services::GameModes::ChasingMoney::IChasingMoneyConfigService> config);
    void SetDead(bool isDead);
    void SetName(const std::string& text);
    // Reads the current match's money thresholds anew.
    void SetPoints(int32_t points);

    bool IsPlayer() const { return m_isPlayer; }
    bool IsDead() const { return m_isDead; }
    bool IsMaxLevel() const { return m_isMaxLevel; }
    int32_t Level() const { return m_level; }
    int32_t Points() const { return m_points; }
    // The state name the plate's look was last given.
    const std::string& State() const { return m_state; }

private:
    void ApplyState();

    Parts m_parts;
    std::shared_ptr<Services::GameModes::ChasingMoney::IChasingMoneyConfigService> m_chasingMoneyConfigService;
    bool m_isPlayer = false;
    bool m_isDead = false;
    bool m_isMaxLevel = false;
    int32_t m_level = 1;
    int32_t m_points = 0;
    std::string m_state;
};

}  // namespace GRVN::Game::GameModes::ChasingMoney::HUD
