#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/World.h"

namespace engine::physics::testing {

// A headless world whose frames are one fixed step each, with a physics world over it.
class PhysicsFixture {
public:
    PhysicsFixture() : m_world(PhysicsWorld::FIXED_DELTA), m_physics(std::make_shared<PhysicsWorld>(m_world.App())) {
        // The first frame has no time to step; from here on each frame runs one step.
        m_world.StepFrames(1);
    }

    engine::testing::World& GetWorld() { return m_world; }
    PhysicsWorld& Physics() { return *m_physics; }
    const std::shared_ptr<PhysicsWorld>& PhysicsPtr() const { return m_physics; }

    // Adds a physics component (a collider, body or joint) and gives it this world, as the
    // container would.
    template <typename T>
    Ref<T> Add(GameObject& object) {
        Ref<T> component = object.AddComponent<T>();
        component->Construct(m_physics);
        return component;
    }

    Ref<GameObject> Box(const std::string& name, const glm::vec3& position, const glm::vec3& size = glm::vec3(1.0f),
                        int32_t layer = 0) {
        Ref<GameObject> object = m_world.CreateGameObject(name);
        object->SetLayer(layer);
        object->GetTransform().SetPosition(position);
        Add<BoxCollider>(*object)->SetSize(size);
        return object;
    }

    Ref<GameObject> Sphere(const std::string& name, const glm::vec3& position, float radius) {
        Ref<GameObject> object = m_world.CreateGameObject(name);
        object->GetTransform().SetPosition(position);
        Add<SphereCollider>(*object)->SetRadius(radius);
        return object;
    }

    // A 20 x 1 x 20 static box whose top is at y = 0.
    Ref<GameObject> Ground(int32_t layer = 0) {
        return Box("Ground", glm::vec3(0.0f, -0.5f, 0.0f), glm::vec3(20.0f, 1.0f, 20.0f), layer);
    }

    Ref<Rigidbody> FallingBox(const std::string& name, const glm::vec3& position, int32_t layer = 0) {
        Ref<GameObject> object = Box(name, position, glm::vec3(1.0f), layer);
        return Add<Rigidbody>(*object);
    }

private:
    engine::testing::World m_world;
    // Goes before the world's scenes, as it would in the game.
    std::shared_ptr<PhysicsWorld> m_physics;
};

}  // namespace engine::physics::testing
