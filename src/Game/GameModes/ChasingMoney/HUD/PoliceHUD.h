#pragma once

#include <cstdint>
#include <vector>

#include "Game/GameModes/ChasingMoney/HUD/IPoliceHUD.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Canvas;
class Text;
}  // namespace engine::ui

namespace GRVN::Game::GameModes::ChasingMoney::HUD {

class PoliceStar;

// The police row on the money-chase HUD: the stars, one per level in order, and the
// countdown to the last level ("01:01", or "59" under a minute). Every star is unlit when the
// HUD starts, unless a level came first. A row with fewer stars than levels lights what it has. The parts are set by
// the builder before the object wakes.
class PoliceHUD : public engine::Behaviour, public IPoliceHUD {
public:
    struct Parts {
        engine::Ref<engine::ui::Canvas> canvas;
        engine::Ref<engine::ui::Text> countdownText;
        engine::Ref<engine::GameObject> countdown;
        std::vector<engine::Ref<PoliceStar>> policeLevelStars;
    };

    void SetParts(Parts parts) { m_parts = std::move(parts); }
    const Parts& GetParts() const { return m_parts; }

    void SetPoliceLevelIndex(int32_t levelIndex) override;
    void SetSecondsLeft(float secondsLeft) override;
    // Switches the canvas; the game itself never hides the row.
    void Show(bool show) override;

protected:
    void Start() override;

private:
    Parts m_parts;
    int32_t m_levelIndex = -1;
};

}  // namespace GRVN::Game::GameModes::ChasingMoney::HUD
