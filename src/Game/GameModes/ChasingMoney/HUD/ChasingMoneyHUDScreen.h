#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/di/Injectable.h"
#include "engine/di/Optional.h"

namespace engine::ui {
class Canvas;
}
namespace engine::tween {
class TweenManager;
}

namespace GRVN::Game::GameModes::ChasingMoney::HUD {

class ChasingMoneyHUD;
class LevelPointsComponent;
class LevelUpPlate;
class PoliceHUD;
class PoliceStarsPlate;

// The money-chase HUD's scene object: its canvas and parts, set by ChasingMoneyHUDBuilder
// before the object wakes. When injected it gives the tweens under it the scene's tween manager
// (without one they stay still) and then attaches itself to the scene's ChasingMoneyHUD.
class ChasingMoneyHUDScreen : public engine::di::Injectable<ChasingMoneyHUDScreen, engine::Behaviour> {
public:
    struct Parts {
        engine::Ref<engine::ui::Canvas> canvas;
        engine::Ref<PoliceHUD> policeHUD;
        engine::Ref<PoliceStarsPlate> policeStarsPlate;
        engine::Ref<LevelPointsComponent> levelPointsComponent;
        engine::Ref<LevelUpPlate> levelUpPlate;
    };

    void Construct(std::shared_ptr<ChasingMoneyHUD> hud, engine::di::Optional<engine::tween::TweenManager> tweens);
    void SetParts(Parts parts) { m_parts = std::move(parts); }
    const Parts& GetParts() const { return m_parts; }

private:
    Parts m_parts;
    std::shared_ptr<ChasingMoneyHUD> m_hud;
};

}  // namespace GRVN::Game::GameModes::ChasingMoney::HUD
