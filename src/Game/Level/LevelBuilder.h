#pragma once

#include <memory>

#include "Game/Level/Data/LevelFile.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine
namespace engine::physics {
class PhysicsWorld;
}
namespace engine::render {
class RenderSystem;
}

namespace GRVN::Game::Level {

// Builds a level's objects in a scene: a root named after the level, one child per group on
// the group's layer, and under it one static box per box, solid and drawn.
class LevelBuilder {
public:
    LevelBuilder(std::shared_ptr<engine::physics::PhysicsWorld> physicsWorld,
                 std::shared_ptr<engine::render::RenderSystem> renderSystem);

    engine::Ref<engine::GameObject> Build(const Data::LevelFile& level, engine::Scene& scene,
                                          engine::Transform* parent = nullptr) const;

private:
    void BuildBox(const Data::LevelBox& box, int32_t layer, engine::Scene& scene, engine::Transform& group) const;

    std::shared_ptr<engine::physics::PhysicsWorld> m_physicsWorld;
    std::shared_ptr<engine::render::RenderSystem> m_renderSystem;
};

}  // namespace GRVN::Game::Level
