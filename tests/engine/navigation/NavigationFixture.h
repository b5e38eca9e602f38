#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshBaker.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/testing/World.h"

namespace engine::navigation::testing {

// The ground of the navigation tests: a 40 x 40 m slab whose top is at y = 0, a 2 m wide wall
// across its middle (x = 0) from z = -20 to z = 12, and a 10 x 10 m island whose top is also at
// y = 0, 10 m east of the slab, which no path reaches.
inline NavMeshSource TestSource() {
    NavMeshSource source;
    source.boxes.push_back({glm::vec3(0.0f, -0.5f, 0.0f), glm::vec3(40.0f, 1.0f, 40.0f), 0.0f, true});
    source.boxes.push_back({glm::vec3(0.0f, 1.5f, -4.0f), glm::vec3(2.0f, 3.0f, 32.0f), 0.0f, false});
    source.boxes.push_back({glm::vec3(35.0f, -0.5f, 0.0f), glm::vec3(10.0f, 1.0f, 10.0f), 0.0f, true});
    return source;
}

inline std::shared_ptr<NavMesh> BakeAndLoad(const NavMeshSource& source) {
    const NavMeshLoadResult loaded = NavMesh::Load(NavMeshBaker::Bake(source), source.Hash());
    EXPECT_EQ(loaded.status, NavMeshLoadStatus::Loaded) << loaded.reason;
    return loaded.mesh;
}

// A world with a navigation system of `capacity` agents on the test ground.
class NavigationFixture {
public:
    explicit NavigationFixture(int32_t capacity = NavigationSystem::DEFAULT_CAPACITY)
        : m_navigation(std::make_shared<NavigationSystem>(m_world.App(), capacity)) {
        m_navigation->SetNavMesh(BakeAndLoad(TestSource()));
    }

    engine::testing::World& GetWorld() { return m_world; }
    NavigationSystem& Navigation() { return *m_navigation; }
    const std::shared_ptr<NavigationSystem>& NavigationPtr() { return m_navigation; }

    Ref<NavMeshAgent> Agent(const glm::vec3& position, const std::string& name = "Walker") {
        Ref<GameObject> object = m_world.CreateGameObject(name);
        object->GetTransform().SetPosition(position);
        Ref<NavMeshAgent> agent = object->AddComponent<NavMeshAgent>();
        agent->Construct(m_navigation);
        return agent;
    }

private:
    engine::testing::World m_world;
    std::shared_ptr<NavigationSystem> m_navigation;
};

}  // namespace engine::navigation::testing
