#pragma once

#include "engine/core/Ref.h"

namespace engine {
class Scene;
}

namespace GRVN::Game::GameModes::ChasingMoney::HUD {

class ChasingMoneyHUDScreen;

// Places the money-chase HUD's scene object, "ChasingMoneyHUD", in a money-chase scene: a
// screen-space canvas with the police stars and their countdown (top centre), the level
// announcement plate below them, the players' plates down the left edge with the enemies-left
// counter, and the level-up plates (centre). The scene's installer binds ChasingMoneyHUD; the
// screen attaches to it when the scene container injects it.
class ChasingMoneyHUDBuilder {
public:
    static constexpr int POLICE_STARS = 5;

    static engine::Ref<ChasingMoneyHUDScreen> Build(engine::Scene& scene);
};

}  // namespace GRVN::Game::GameModes::ChasingMoney::HUD
