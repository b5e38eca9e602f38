/*
 * Fits an effect to a blast: SetRadius starts the tweens, scales the effect or its marker, then
 * places the floor decals.
 */
#include "Game/Characters/Attacks/Projectiles/ExplosionRadiusVFX.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"

namespace GRVN::Game::Characters::Attacks::Projectiles {

void ExplosionRadiusVFX::SetRadius(float radius, bool scaleOnlyExplosionRadiusTransform) {
    m_tweens.Play(m_tweenManager.lock().get(), GetRef());
    if (m_referenceSizeEffectRadius > 0.0f) {
        // The scale is uniform: radius 5 with a reference radius of 2 gives 2.5.
        const glm::vec3 scale(radius / m_referenceSizeEffectRadius);
        if (!scaleOnlyExplosionRadiusTransform) {
            GetTransform().SetLocalScale(scale);
        } else if (engine::Transform* radiusTransform = m_explosionRadiusTransform.Get()) {
            radiusTransform->SetLocalScale(scale);
        }
    }
    // Placed after the scaling, since a later change of the root's scale would shift decals that
    // are its children. Only x and z follow the effect: at a height of 3 its decals still go to
    // 0.1.
    const glm::vec3 position = GetTransform().Position();
    const glm::quat flat = glm::angleAxis(glm::radians(90.0f), glm::vec3(1.0f, 0.0f, 0.0f));
    for (const engine::TransformRef& floor : m_floorTransforms) {
        if (engine::Transform* decal = floor.Get()) {
            decal->SetPositionAndRotation(glm::vec3(position.x, FLOOR_OFFSET_POSITION, position.z), flat);
        }
    }
}

void ExplosionRadiusVFX::SetDuration(float seconds) {
    m_tweens.SetDuration(seconds, m_tweenManager.lock().get(), GetRef());
}

}  // namespace GRVN::Game::Characters::Attacks::Projectiles
