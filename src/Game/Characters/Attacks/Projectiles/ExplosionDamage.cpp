/*
 * Computes blast damage by linear falloff with distance.
 */
#include "Game/Characters/Attacks/Projectiles/ExplosionDamage.h"

#include <algorithm>

namespace GRVN::Game::Characters::Attacks::Projectiles {

float ExplosionDamage::At(float damage, float distance, float radius, float minPercentDamage) {
    if (radius <= 0.0f) {
        return 0.0f;
    }
    // With radius 4 and minimum 0.2, distance 2 gives 0.6; distance 6 gives -0.2, which is cut to
    // 0.
    const float factor = minPercentDamage + (1.0f - distance / radius) * (1.0f - minPercentDamage);
    return damage * std::max(factor, 0.0f);
}

}  // namespace GRVN::Game::Characters::Attacks::Projectiles
