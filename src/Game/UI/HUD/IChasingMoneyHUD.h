#pragma once

#include "engine/core/Ref.h"

namespace engine::ui {
class RectTransform;
}

namespace GRVN::Game::UI::HUD {

// The money chase's HUD, bound only in money-chase scenes.
class IChasingMoneyHUD {
public:
    virtual ~IChasingMoneyHUD() = default;

    // The local player's plate in the level-points list, where its money gains fly to.
    virtual engine::Ref<engine::ui::RectTransform> GetMainPlayerPlate() const = 0;
};

}  // namespace GRVN::Game::UI::HUD
