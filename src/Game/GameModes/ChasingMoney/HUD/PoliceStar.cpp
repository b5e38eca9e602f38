/*
 * Switches a star on or off and plays its effects only on the change from unlit to lit, using the
 * tweens that Start collected and the last state in m_isActive.
 */
#include "Game/GameModes/ChasingMoney/HUD/PoliceStar.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenAnimation.h"

namespace GRVN::Game::GameModes::ChasingMoney::HUD {

void PoliceStar::SetParts(engine::Ref<engine::GameObject> star, engine::Ref<engine::render::ParticleSystem> effect) {
    m_star = std::move(star);
    m_effect = std::move(effect);
}

void PoliceStar::Start() {
    if (engine::GameObject* star = m_star.Get()) {
        m_starTweens = star->GetComponents<engine::tween::TweenAnimation>();
    }
}

void PoliceStar::Show(bool show) {
    if (engine::GameObject* star = m_star.Get()) {
        star->SetActive(show);
    }
    // Compares with the previous state, so m_isActive may be updated only at the end; hiding the
    // star resets it, and the next lighting plays again.
    if (show && !m_isActive) {
        for (const auto& tween : m_starTweens) {
            if (tween) {
                tween->Play();
            }
        }
        if (m_effect) {
            m_effect->GetGameObject().SetActive(true);
            m_effect->Play();
        }
    }
    m_isActive = show;
}

}  // namespace GRVN::Game::GameModes::ChasingMoney::HUD
