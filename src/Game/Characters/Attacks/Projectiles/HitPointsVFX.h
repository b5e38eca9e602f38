#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "Game/Characters/Attacks/Projectiles/EffectTweens.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/di/Injectable.h"
#include "engine/tween/TweenManager.h"

namespace engine {
class Transform;
}
namespace engine::ui {
class Text;
}
namespace GRVN::Utils {
class Billboard;
}

namespace GRVN::Game::Characters::Attacks::Projectiles {

// On a blood effect: the floating damage number, turned to the camera by its billboard.
class HitPointsVFX : public engine::di::Injectable<HitPointsVFX, engine::Behaviour> {
public:
    void Construct(std::shared_ptr<engine::tween::TweenManager> tweenManager) { m_tweenManager = tweenManager; }

    // The number's object; its tweens play on it.
    void SetHitPointsObject(engine::Ref<engine::GameObject> hitPointsObject) {
        m_hitPointsObject = std::move(hitPointsObject);
    }
    const engine::Ref<engine::GameObject>& HitPointsObject() const { return m_hitPointsObject; }
    void SetText(engine::Ref<engine::ui::Text> text) { m_text = std::move(text); }
    const engine::Ref<engine::ui::Text>& Text() const { return m_text; }
    void SetBillboard(engine::Ref<Utils::Billboard> billboard) { m_billboard = std::move(billboard); }
    void SetTweens(std::vector<engine::tween::TweenAnimationSettings> tweens) {
        m_tweens.SetSettings(std::move(tweens));
    }
    const EffectTweens& Tweens() const { return m_tweens; }

    // Plays its tweens (made on the first call, restarted later) and shows the number in decimal.
    void SetHitPoints(int32_t hitPoints);
    void ShowHitPoints(bool show);
    // Null leaves the billboard without a camera.
    void SetCameraTransform(engine::Transform* cameraTransform);

private:
    std::weak_ptr<engine::tween::TweenManager> m_tweenManager;
    engine::Ref<engine::GameObject> m_hitPointsObject;
    engine::Ref<engine::ui::Text> m_text;
    engine::Ref<Utils::Billboard> m_billboard;
    EffectTweens m_tweens;
};

}  // namespace GRVN::Game::Characters::Attacks::Projectiles
