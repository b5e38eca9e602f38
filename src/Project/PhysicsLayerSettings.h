#pragma once

namespace engine::physics {
class PhysicsWorld;
}

namespace GRVN::Project {

// The game's layer collision matrix, set once on the physics world before any scene opens.
// Projectiles meet the ground, buildings, vehicles and the characters' bullet bodies, never the
// characters' movers or ragdoll bones (nor each other); a character's bullet body and mover
// never push its own ragdoll. Thrown money meets neither characters nor bullets, and bullets
// pass over money lying on the ground.
class PhysicsLayerSettings {
public:
    static void Apply(engine::physics::PhysicsWorld& physicsWorld);
};

}  // namespace GRVN::Project
