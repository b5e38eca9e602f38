#include <benchmark/benchmark.h>

#include <cstddef>
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SimulatedClock.h"

namespace {

constexpr int CHAIN_DEPTH = 20;

// A chain of CHAIN_DEPTH transforms in a running application; the last one is the leaf.
class Chain {
public:
    Chain() : m_app(std::make_unique<engine::SimulatedClock>()) {
        m_app.Scenes().RegisterScene("Bench", [](engine::Scene&) {});
        m_app.Start();
        engine::Scene& scene = *m_app.Scenes().ActiveScene();
        engine::Transform* parent = nullptr;
        for (int level = 0; level < CHAIN_DEPTH; ++level) {
            engine::Transform& next = scene.CreateGameObject("level", parent)->GetTransform();
            next.SetLocalPosition({0.0f, 0.0f, 1.0f});
            next.SetLocalRotation(glm::angleAxis(0.05f, glm::vec3(0.0f, 1.0f, 0.0f)));
            m_levels.push_back(&next);
            parent = &next;
        }
    }

    engine::Transform& Root() { return *m_levels.front(); }
    engine::Transform& Leaf() { return *m_levels.back(); }

private:
    engine::Application m_app;
    std::vector<engine::Transform*> m_levels;
};

// Reading the leaf's world position when nothing moved: the cache answers.
void BM_TransformLeafPositionUnchanged(benchmark::State& state) {
    Chain chain;
    for (auto _ : state) {
        benchmark::DoNotOptimize(chain.Leaf().Position());
    }
}
BENCHMARK(BM_TransformLeafPositionUnchanged);

// Moving the root and reading the leaf: the whole chain is marked and recomputed.
void BM_TransformLeafPositionAfterRootMove(benchmark::State& state) {
    Chain chain;
    float x = 0.0f;
    for (auto _ : state) {
        x += 0.01f;
        chain.Root().SetLocalPosition({x, 0.0f, 0.0f});
        benchmark::DoNotOptimize(chain.Leaf().Position());
    }
}
BENCHMARK(BM_TransformLeafPositionAfterRootMove);

// The same chain multiplied out with glm alone, each level's matrix built from its position,
// rotation and scale, as every world read did before the cache.
void BM_GlmChainRecomputed(benchmark::State& state) {
    glm::vec3 position(0.0f, 0.0f, 1.0f);
    glm::quat rotation = glm::angleAxis(0.05f, glm::vec3(0.0f, 1.0f, 0.0f));
    glm::vec3 scale(1.0f);
    for (auto _ : state) {
        glm::mat4 world(1.0f);
        for (int level = 0; level < CHAIN_DEPTH; ++level) {
            // Each level has its own pose: keep the compiler from hoisting the local matrix.
            benchmark::DoNotOptimize(position);
            benchmark::DoNotOptimize(rotation);
            benchmark::DoNotOptimize(scale);
            world = world * (glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(rotation) *
                             glm::scale(glm::mat4(1.0f), scale));
        }
        benchmark::DoNotOptimize(glm::vec3(world[3]));
    }
}
BENCHMARK(BM_GlmChainRecomputed);

}  // namespace

BENCHMARK_MAIN();
