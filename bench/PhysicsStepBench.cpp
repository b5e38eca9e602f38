// Cost of one frame of physics in an arena with 100 characters on the move: each frame every
// capsule character controller is moved by its velocity (sweeps against the ground, the
// buildings and the other characters), then the frame runs its fixed step. The arena is the
// level content/levels/Arena.json: a flat 60 x 60 m ground and 8 buildings on the BUILDING
// layer. Reported in microseconds per frame.

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "Auto-generated/Layers.h"
#include "Game/Level/LevelBuilder.h"
#include "Game/Level/LevelFileReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/World.h"

namespace {

constexpr float ARENA_SIZE = 60.0f;
// Characters turn back before they reach the ground's edge.
constexpr float ROAM_LIMIT = ARENA_SIZE * 0.5f - 2.0f;
constexpr int CHARACTER_COUNT = 100;
constexpr float CHARACTER_SPEED = 3.5f;
constexpr int SETTLE_FRAMES = 30;
// Grid points closer than this to a building are skipped when placing characters.
constexpr float SPAWN_CLEARANCE = 1.0f;
constexpr float GRID_SPACING = 2.5f;

struct Character {
    engine::Ref<engine::physics::CharacterController> controller;
    glm::vec3 velocity{0.0f};
};

class Arena {
public:
    Arena() : m_world(engine::physics::PhysicsWorld::FIXED_DELTA) {
        m_physics = std::make_shared<engine::physics::PhysicsWorld>(m_world.App());
        m_rendering = std::make_shared<engine::render::RenderSystem>(m_world.App());
        const std::optional<GRVN::Game::Level::Data::LevelFile> level =
            GRVN::Game::Level::LevelFileReader().Read("Arena");
        if (!level) {
            throw std::runtime_error("the arena level does not read");
        }
        GRVN::Game::Level::LevelBuilder(m_physics, m_rendering).Build(*level, m_world.ActiveScene());
        // 1.8 m capsules on the streets of a grid, each heading its own way.
        std::array<engine::Ref<engine::physics::Collider>, 1> near;
        engine::physics::QueryFilter buildings;
        buildings.layerMask = 1u << k::Layers::BUILDING;
        const int perRow = static_cast<int>(2.0f * ROAM_LIMIT / GRID_SPACING);
        for (int cell = 0; cell < perRow * perRow && static_cast<int>(m_characters.size()) < CHARACTER_COUNT; ++cell) {
            const glm::vec3 spot(static_cast<float>(cell % perRow) * GRID_SPACING - ROAM_LIMIT + 1.0f, 0.05f,
                                 static_cast<float>(cell / perRow) * GRID_SPACING - ROAM_LIMIT + 1.0f);
            if (m_physics->OverlapSphere(spot + glm::vec3(0.0f, 1.0f, 0.0f), SPAWN_CLEARANCE, near, buildings) > 0) {
                continue;
            }
            engine::Ref<engine::GameObject> object = m_world.CreateGameObject("Character");
            object->GetTransform().SetPosition(spot);
            auto controller = object->AddComponent<engine::physics::CharacterController>();
            controller->SetRadius(0.4f);
            controller->SetHeight(1.8f);
            controller->SetCenter(glm::vec3(0.0f, 0.9f, 0.0f));
            controller->Construct(m_physics);
            const float heading = static_cast<float>(m_characters.size()) * 2.39996f;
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

    int CharacterCount() const { return static_cast<int>(m_characters.size()); }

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
    std::shared_ptr<engine::render::RenderSystem> m_rendering;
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
    state.counters["characters"] = static_cast<double>(arena.CharacterCount());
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
