// Cost of one frame of physics in an arena with 100 characters on the move: each frame every
// capsule character controller is moved by its velocity (sweeps against the ground, the
// buildings and the other characters), then the frame runs its fixed step. The arena is a flat
// 60 x 60 m ground box and 8 buildings on the BUILDING layer, built here the way a level
// would be. Reported in microseconds per frame.

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/testing/World.h"

namespace {

constexpr int32_t BUILDING_LAYER = 10;
constexpr float ARENA_SIZE = 60.0f;
// Characters turn back before they reach the ground's edge.
constexpr float ROAM_LIMIT = ARENA_SIZE * 0.5f - 2.0f;
constexpr int CHARACTER_COUNT = 100;
constexpr float CHARACTER_SPEED = 3.5f;
constexpr int SETTLE_FRAMES = 30;

struct Building {
    glm::vec3 center;
    glm::vec3 size;
};

// Eight blocks spread over the arena, leaving streets between them.
constexpr std::array<Building, 8> BUILDINGS{{
    {{-18.0f, 4.0f, -18.0f}, {8.0f, 8.0f, 8.0f}},
    {{0.0f, 3.0f, -20.0f}, {10.0f, 6.0f, 6.0f}},
    {{18.0f, 5.0f, -16.0f}, {6.0f, 10.0f, 10.0f}},
    {{-20.0f, 3.0f, 2.0f}, {6.0f, 6.0f, 12.0f}},
    {{20.0f, 4.0f, 4.0f}, {8.0f, 8.0f, 8.0f}},
    {{-14.0f, 2.5f, 20.0f}, {10.0f, 5.0f, 6.0f}},
    {{4.0f, 6.0f, 18.0f}, {6.0f, 12.0f, 6.0f}},
    {{20.0f, 3.0f, 22.0f}, {8.0f, 6.0f, 6.0f}},
}};

void AddBox(engine::testing::World& world, const std::shared_ptr<engine::physics::PhysicsWorld>& physics,
            const glm::vec3& center, const glm::vec3& size, int32_t layer) {
    engine::Ref<engine::GameObject> object = world.CreateGameObject("Box");
    object->SetLayer(layer);
    object->GetTransform().SetPosition(center);
    engine::Ref<engine::physics::BoxCollider> collider = object->AddComponent<engine::physics::BoxCollider>();
    collider->SetSize(size);
    collider->Construct(physics);
}

// The ground (its top at y = 0) and the buildings.
void BuildArena(engine::testing::World& world, const std::shared_ptr<engine::physics::PhysicsWorld>& physics) {
    AddBox(world, physics, glm::vec3(0.0f, -0.5f, 0.0f), glm::vec3(ARENA_SIZE, 1.0f, ARENA_SIZE), 0);
    for (const Building& building : BUILDINGS) {
        AddBox(world, physics, building.center, building.size, BUILDING_LAYER);
    }
}

struct Character {
    engine::Ref<engine::physics::CharacterController> controller;
    glm::vec3 velocity{0.0f};
};

class Arena {
public:
    Arena() : m_world(engine::physics::PhysicsWorld::FIXED_DELTA) {
        m_physics = std::make_shared<engine::physics::PhysicsWorld>(m_world.App());
        BuildArena(m_world, m_physics);
        // A 10 x 10 grid of 1.8 m capsules, each heading its own way.
        for (int i = 0; i < CHARACTER_COUNT; ++i) {
            engine::Ref<engine::GameObject> object = m_world.CreateGameObject("Character");
            const float x = static_cast<float>(i % 10) * 5.0f - 22.5f;
            const float z = static_cast<float>(i / 10) * 5.0f - 22.5f;
            object->GetTransform().SetPosition(glm::vec3(x, 0.05f, z));
            auto controller = object->AddComponent<engine::physics::CharacterController>();
            controller->SetRadius(0.4f);
            controller->SetHeight(1.8f);
            controller->SetCenter(glm::vec3(0.0f, 0.9f, 0.0f));
            controller->Construct(m_physics);
            const float heading = static_cast<float>(i) * 2.39996f;
            m_characters.push_back(
                {controller, glm::vec3(std::sin(heading), 0.0f, std::cos(heading)) * CHARACTER_SPEED});
        }
        for (int frame = 0; frame < SETTLE_FRAMES; ++frame) {
            Frame();
        }
    }

    // The characters' moves, then one engine frame (one fixed step).
    void Frame() {
        for (Character& character : m_characters) {
            const glm::vec3 position = character.controller->GetTransform().Position();
            if (std::abs(position.x) > ROAM_LIMIT) {
                character.velocity.x = -std::copysign(std::abs(character.velocity.x), position.x);
            }
            if (std::abs(position.z) > ROAM_LIMIT) {
                character.velocity.z = -std::copysign(std::abs(character.velocity.z), position.z);
            }
            character.controller->SimpleMove(character.velocity);
        }
        m_world.StepFrames(1);
    }

    // Only the fixed step, with nothing moved since the last one.
    void Step() { m_physics->Step(); }

    int GroundedCount() const {
        int count = 0;
        for (const Character& character : m_characters) {
            count += character.controller->IsGrounded() ? 1 : 0;
        }
        return count;
    }

private:
    engine::testing::World m_world;
    std::shared_ptr<engine::physics::PhysicsWorld> m_physics;
    std::vector<Character> m_characters;
};

void BM_ArenaFrameWithMovingCharacters(benchmark::State& state) {
    Arena arena;
    for (auto _ : state) {
        arena.Frame();
    }
    // How many characters stand on something after the last frame: near 100 when the scene is
    // what it claims (a few may be stepping off another's capsule).
    state.counters["grounded"] = static_cast<double>(arena.GroundedCount());
}

void BM_ArenaStepOnly(benchmark::State& state) {
    Arena arena;
    for (auto _ : state) {
        arena.Step();
    }
}

BENCHMARK(BM_ArenaFrameWithMovingCharacters)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ArenaStepOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
