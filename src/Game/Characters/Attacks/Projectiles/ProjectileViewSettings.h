#pragma once

#include <string>

namespace GRVN::Game::Characters::Attacks::Projectiles {

// One projectile look: the names of its five object templates. Every template but the
// projectile's may be absent (empty name).
struct ProjectileViewSettings {
    // The projectile itself, with a RangedProjectile, a collider and a rigid body.
    std::string projectile;
    // Shown at the muzzle when a shot leaves.
    std::string spawnedEffect;
    // Follows the projectile in flight; may carry a BulletTrailProvider and an ExplosionRadiusVFX.
    std::string mainEffect;
    // The impact on anything but a character, or the explosion; may carry a HitEffect or an
    // ExplosionRadiusVFX.
    std::string hitEffect;
    // The impact on a character; may carry a HitPointsVFX.
    std::string bloodEffect;

    bool operator==(const ProjectileViewSettings&) const = default;
};

}  // namespace GRVN::Game::Characters::Attacks::Projectiles
