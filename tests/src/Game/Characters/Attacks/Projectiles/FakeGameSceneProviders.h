/*
 * Gives out the two transforms handed to Set and an empty reference for every other parent. Until
 * Set is called, the projectile and effect parents are empty too, so a test calls it before any
 * code asks for them.
 */
#pragma once

#include <tuple>
#include <utility>

#include "Game/Scene/IGameSceneProviders.h"
#include "engine/core/Behaviour.h"

namespace GRVN::Tests::Projectiles {

// The scene's parents of projectiles and effects; the others are empty.
class FakeGameSceneProviders : public engine::Behaviour, public Game::Scene::IGameSceneProviders {
public:
    using Interfaces = std::tuple<Game::Scene::IGameSceneProviders>;

    // Both parents are replaced together. A later call changes what the next Projectiles or
    // Effects call returns, not the references already given out.
    void Set(engine::TransformRef projectiles, engine::TransformRef effects) {
        m_projectiles = std::move(projectiles);
        m_effects = std::move(effects);
    }

    engine::TransformRef Players() const override { return {}; }
    engine::TransformRef Civilians() const override { return {}; }
    engine::TransformRef Police() const override { return {}; }
    engine::TransformRef Carriers() const override { return {}; }
    engine::TransformRef Guards() const override { return {}; }
    engine::TransformRef Projectiles() const override { return m_projectiles; }
    engine::TransformRef Effects() const override { return m_effects; }
    engine::TransformRef Vehicles() const override { return {}; }
    engine::TransformRef Crates() const override { return {}; }
    engine::TransformRef MainCharacterTransform() const override { return {}; }

private:
    engine::TransformRef m_projectiles;
    engine::TransformRef m_effects;
};

}  // namespace GRVN::Tests::Projectiles
