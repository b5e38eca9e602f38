#include "Project/PhysicsLayerSettings.h"

#include <cstdint>
#include <utility>

#include "Auto-generated/Layers.h"
#include "engine/physics/PhysicsWorld.h"

namespace GRVN::Project {

namespace {

using Layers = k::Layers;

// Every pair not listed here collides.
constexpr std::pair<int32_t, int32_t> SEPARATED_LAYERS[] = {
    {Layers::BULLET, Layers::BULLET},
    {Layers::BULLET, Layers::CHARACTER},
    {Layers::BULLET, Layers::CHARACTER_RAGDOLL_BODY},
    {Layers::CHARACTER_BULLET_BODY, Layers::CHARACTER},
    {Layers::CHARACTER_BULLET_BODY, Layers::CHARACTER_RAGDOLL_BODY},
    {Layers::CHARACTER_BULLET_BODY, Layers::CHARACTER_BULLET_BODY},
    {Layers::CHARACTER, Layers::CHARACTER_RAGDOLL_BODY},
    // Thrown money bounces off the ground and the city, never off characters or bullets.
    {Layers::MONEY_EXPLOSION, Layers::CHARACTER},
    {Layers::MONEY_EXPLOSION, Layers::CHARACTER_BULLET_BODY},
    {Layers::MONEY_EXPLOSION, Layers::CHARACTER_RAGDOLL_BODY},
    {Layers::MONEY_EXPLOSION, Layers::BULLET},
    {Layers::MONEY, Layers::BULLET},
};

}  // namespace

void PhysicsLayerSettings::Apply(engine::physics::PhysicsWorld& physicsWorld) {
    for (const auto& [a, b] : SEPARATED_LAYERS) {
        physicsWorld.SetLayerCollision(a, b, false);
    }
}

}  // namespace GRVN::Project
