#pragma once

#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine::render {
class ParticleSystem;
}

namespace GRVN::Game::Characters::Attacks::Projectiles {

// On a main effect: the trail particle systems that follow a projectile in flight.
class BulletTrailProvider : public engine::Behaviour {
public:
    using Trails = std::vector<engine::Ref<engine::render::ParticleSystem>>;

    const Trails& BulletTrails() const { return m_bulletTrails; }
    void SetBulletTrails(Trails bulletTrails) { m_bulletTrails = std::move(bulletTrails); }

private:
    Trails m_bulletTrails;
};

}  // namespace GRVN::Game::Characters::Attacks::Projectiles
