#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/di/Injectable.h"

namespace engine::ui {
class Canvas;
}

namespace GRVN::Game::GameModes::ChasingMoney::HUD {

class ChasingMoneyHUD;
class LevelPointsComponent;
class LevelUpPlate;
class PoliceHUD;
class PoliceStarsPlate;

// The money-chase HUD's scene object: its canvas and parts, set by ChasingMoneyHUDBuilder
// before the object wakes. When injected it attaches itself to the scene's ChasingMoneyHUD.
class ChasingMoneyHUDScreen : public engine::di::Injectable<ChasingMoneyHUDScreen, engine::Behaviour> {
public:
    struct Parts {
        engine::Ref<engine::ui::Canvas> canvas;
        engine::Ref<PoliceHUD> policeHUD;
        engine::Ref<PoliceStarsPlate> policeStarsPlate;
        engine::Ref<LevelPointsComponent> levelPointsComponent;
        engine::Ref<LevelUpPlate> levelUpPlate;
    };

    void Construct(std::shared_ptr<ChasingMoneyHUD> hud);
    void SetParts(Parts parts) { m_parts = std::move(parts); }
    const Parts& GetParts() const { return m_parts; }

private:
    Parts m_parts;
    std::shared_ptr<ChasingMoneyHUD> m_hud;
};

}  // namespace GRVN::Game::GameModes::ChasingMoney::HUD
