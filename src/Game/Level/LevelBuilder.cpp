#include "Game/Level/LevelBuilder.h"

#include <glm/gtc/quaternion.hpp>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderer.h"

namespace GRVN::Game::Level {

LevelBuilder::LevelBuilder(std::shared_ptr<engine::physics::PhysicsWorld> physicsWorld,
                           std::shared_ptr<engine::render::RenderSystem> renderSystem)
    : m_physicsWorld(std::move(physicsWorld)), m_renderSystem(std::move(renderSystem)) {}

engine::Ref<engine::GameObject> LevelBuilder::Build(const Data::LevelFile& level, engine::Scene& scene,
                                                    engine::Transform* parent) const {
    engine::Ref<engine::GameObject> root = scene.CreateGameObject(level.name, parent);
    for (const Data::LevelGroup& group : level.children) {
        engine::Ref<engine::GameObject> groupObject = scene.CreateGameObject(group.name, &root->GetTransform());
        groupObject->SetLayer(group.layer);
        for (const Data::LevelBox& box : group.boxes) {
            BuildBox(box, group.layer, scene, groupObject->GetTransform());
        }
    }
    return root;
}

void LevelBuilder::BuildBox(const Data::LevelBox& box, int32_t layer, engine::Scene& scene,
                            engine::Transform& group) const {
    engine::Ref<engine::GameObject> object = scene.CreateGameObject(box.name, &group);
    object->SetLayer(layer);
    engine::Transform& transform = object->GetTransform();
    transform.SetLocalPosition(box.position);
    transform.SetLocalRotation(glm::angleAxis(glm::radians(box.yaw), glm::vec3(0.0f, 1.0f, 0.0f)));

    engine::Ref<engine::physics::BoxCollider> collider = object->AddComponent<engine::physics::BoxCollider>();
    collider->SetSize(box.size);
    collider->Construct(m_physicsWorld);

    engine::Ref<engine::render::Renderer> renderer = object->AddComponent<engine::render::Renderer>();
    renderer->SetLocalBounds(engine::math::Bounds(glm::vec3(0.0f), box.size));
    renderer->Construct(m_renderSystem);
}

}  // namespace GRVN::Game::Level
