#pragma once

#include "engine/core/Ref.h"

namespace engine {
class Scene;
}

namespace GRVN::Game::GameModes::ChasingMoney::HUD {

class ChasingMoneyHUD;

// Places the money-chase HUD's scene object, "ChasingMoneyHUD", in a money-chase scene: the team
// HUD's hidden canvas, match countdown (top centre) and battle log (here down the upper right),
// then the police stars and their countdown under the match countdown, the level announcement
// plate below them, the players' plates down the left edge with the enemies-left counter, and
// the level-up plates (centre). The scene's installer binds the ChasingMoneyHUD from the
// hierarchy; the controller shows the canvas when the match is ready.
class ChasingMoneyHUDBuilder {
public:
    static constexpr int POLICE_STARS = 5;

    static engine::Ref<ChasingMoneyHUD> Build(engine::Scene& scene);
};

}  // namespace GRVN::Game::GameModes::ChasingMoney::HUD
