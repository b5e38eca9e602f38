#pragma once

namespace GRVN::Game::Characters::Attacks::Projectiles {

// How much of a weapon's damage an explosion deals at a distance from its centre.
class ExplosionDamage {
public:
    // The full damage at the centre, `minPercentDamage` (a fraction, 0 to 1) of it at the edge
    // of the radius, falling on linearly beyond it down to 0, never below: a blast never heals.
    // A radius of 0 or less deals nothing.
    static float At(float damage, float distance, float radius, float minPercentDamage);
};

}  // namespace GRVN::Game::Characters::Attacks::Projectiles
