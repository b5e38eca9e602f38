/*
 * Runs once at injection and prepares the screen before handing it over: the child tweens get
 * their manager first, so the HUD receives a screen whose tweens are already set up.
 */
#include "Game/GameModes/ChasingMoney/HUD/ChasingMoneyHUDScreen.h"

#include <utility>
#include <vector>

#include "Game/GameModes/ChasingMoney/HUD/ChasingMoneyHUD.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/TweenManager.h"

namespace GRVN::Game::GameModes::ChasingMoney::HUD {

void ChasingMoneyHUDScreen::Construct(std::shared_ptr<ChasingMoneyHUD> hud,
                                      engine::di::Optional<engine::tween::TweenManager> tweens) {
    if (tweens) {
        std::vector<engine::Ref<engine::tween::TweenAnimation>> animations;
        GetGameObject().GetComponentsInChildren<engine::tween::TweenAnimation>(animations, true);
        for (const auto& animation : animations) {
            animation->Construct(*tweens);
        }
    }
    m_hud = std::move(hud);
    // Goes through m_hud because hud was moved from on the line before; the HUD passed in must not
    // be null.
    m_hud->AttachScreen(GetGameObject().GetComponent<ChasingMoneyHUDScreen>());
}

}  // namespace GRVN::Game::GameModes::ChasingMoney::HUD
