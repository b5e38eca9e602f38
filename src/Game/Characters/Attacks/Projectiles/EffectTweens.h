#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenAnimationSettings.h"

namespace engine {
class Component;
}
namespace engine::tween {
class TweenManager;
}

namespace GRVN::Game::Characters::Attacks::Projectiles {

// The tweens an effect was authored with, made on first play and restarted on every later
// one, so a pooled effect replays them each time it is shown. Only Value, Move, LocalMove and
// Scale tweens are played; the tweens die with the component they are bound to.
class EffectTweens {
public:
    void SetSettings(std::vector<engine::tween::TweenAnimationSettings> settings) { m_settings = std::move(settings); }
    const std::vector<engine::tween::TweenAnimationSettings>& Settings() const { return m_settings; }
    bool Generated() const { return m_generated; }

    // Makes and plays them the first time, restarts them from their start afterwards. Nothing
    // without a manager.
    void Play(engine::tween::TweenManager* manager, const engine::Ref<engine::Component>& owner);
    // Every tween lasts `seconds` from now on; tweens already made are made again and played
    // from their start.
    void SetDuration(float seconds, engine::tween::TweenManager* manager, const engine::Ref<engine::Component>& owner);

private:
    void Make(engine::tween::TweenManager& manager, const engine::Ref<engine::Component>& owner);

    std::vector<engine::tween::TweenAnimationSettings> m_settings;
    std::vector<engine::tween::Tween> m_tweens;
    bool m_generated = false;
};

}  // namespace GRVN::Game::Characters::Attacks::Projectiles
