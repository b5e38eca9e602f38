#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Game/Characters/Attacks/Projectiles/EffectTweens.h"
#include "engine/core/Behaviour.h"
#include "engine/core/TransformRef.h"
#include "engine/di/Injectable.h"
#include "engine/tween/TweenManager.h"

namespace GRVN::Game::Characters::Attacks::Projectiles {

// On a main or hit effect: shows the blast area, scaled to the explosion's radius, with decals
// lying flat on the floor.
class ExplosionRadiusVFX : public engine::di::Injectable<ExplosionRadiusVFX, engine::Behaviour> {
public:
    // The decals' height above the floor.
    static constexpr float FLOOR_OFFSET_POSITION = 0.1f;

    void Construct(std::shared_ptr<engine::tween::TweenManager> tweenManager) { m_tweenManager = tweenManager; }

    void SetFloorTransforms(std::vector<engine::TransformRef> floorTransforms) {
        m_floorTransforms = std::move(floorTransforms);
    }
    void SetExplosionRadiusTransform(engine::TransformRef transform) {
        m_explosionRadiusTransform = std::move(transform);
    }
    // The radius the effect shows at scale 1; 0 or less leaves the scale alone.
    void SetReferenceSizeEffectRadius(float radius) { m_referenceSizeEffectRadius = radius; }
    float ReferenceSizeEffectRadius() const { return m_referenceSizeEffectRadius; }
    void SetTweens(std::vector<engine::tween::TweenAnimationSettings> tweens) {
        m_tweens.SetSettings(std::move(tweens));
    }
    const EffectTweens& Tweens() const { return m_tweens; }

    // Plays its tweens (made on the first call, restarted later), scales the radius part alone
    // (`scaleOnlyExplosionRadiusTransform`) or the whole effect to `radius`, and lays the
    // decals flat under the effect.
    void SetRadius(float radius, bool scaleOnlyExplosionRadiusTransform);
    // Every one of its tweens lasts `seconds`.
    void SetDuration(float seconds);

private:
    std::weak_ptr<engine::tween::TweenManager> m_tweenManager;
    std::vector<engine::TransformRef> m_floorTransforms;
    engine::TransformRef m_explosionRadiusTransform;
    float m_referenceSizeEffectRadius = 1.0f;
    EffectTweens m_tweens;
};

}  // namespace GRVN::Game::Characters::Attacks::Projectiles
