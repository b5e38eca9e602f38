#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRegistry.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Text;
}
namespace engine::tween {
class TweenAnimation;
}

namespace GRVN::Game::GameModes::ChasingMoney::HUD {

// The announcement of a new police level: the level's text and as many stars as the level's
// number. Each Show plays the plate in, then out, and the plate deactivates itself when the
// out tween ends, so an announcement needs no further call. The plate hides itself when it
// wakes. Our tweens run one way only, so "out" is a second tween set up beside the show tween;
// without a show tween the plate takes the first tween of its own object, and without an out
// tween it stays until the next Show replaces its content. The parts are set by the builder
// before the object wakes.
class PoliceStarsPlate : public engine::Behaviour {
public:
    struct Parts {
        // Where the plate's stars go.
        engine::Ref<engine::GameObject> starsGroup;
        // Builds one plate star on a fresh object under the stars group.
        engine::TemplateBuilder policeStarTemplate;
        engine::Ref<engine::ui::Text> text;
        // One text per level index; entry 0 (the first level, never announced) is not shown.
        std::vector<std::string> texts;
        engine::Ref<engine::tween::TweenAnimation> showAnimation;
        engine::Ref<engine::tween::TweenAnimation> hideAnimation;
    };

    void SetParts(Parts parts) { m_parts = std::move(parts); }

    // Announces the level of this many stars (the level number).
    void Show(int32_t starsCount);

    const std::vector<engine::Ref<engine::GameObject>>& Stars() const { return m_stars; }

protected:
    void Awake() override;

private:
    void PlayIn();

    Parts m_parts;
    // Grown on demand, never shrunk: a later, smaller level hides the stars it does not use.
    std::vector<engine::Ref<engine::GameObject>> m_stars;
    bool m_showing = false;
};

}  // namespace GRVN::Game::GameModes::ChasingMoney::HUD
