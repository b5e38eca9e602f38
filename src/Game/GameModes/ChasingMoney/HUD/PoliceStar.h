#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}
namespace engine::render {
class ParticleSystem;
}
namespace engine::tween {
class TweenAnimation;
}

namespace GRVN::Game::GameModes::ChasingMoney::HUD {

// One star of the police row. Lighting an unlit star plays the lit star's tweens and its
// particle effect once; lighting a lit star replays nothing. The parts are set by the HUD's
// builder before the object wakes; either may be empty.
class PoliceStar : public engine::Behaviour {
public:
    void SetParts(engine::Ref<engine::GameObject> star, engine::Ref<engine::render::ParticleSystem> effect);

    void Show(bool show);
    bool IsActive() const { return m_isActive; }

protected:
    void Start() override;

private:
    engine::Ref<engine::GameObject> m_star;
    engine::Ref<engine::render::ParticleSystem> m_effect;
    // The tweens on the lit star's object, collected at Start.
    std::vector<engine::Ref<engine::tween::TweenAnimation>> m_starTweens;
    bool m_isActive = false;
};

}  // namespace GRVN::Game::GameModes::ChasingMoney::HUD
