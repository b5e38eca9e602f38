// Cost of one engine frame (Application::RunFrame on a simulated clock) over 100 actors, each a
// chain of 20 scene objects carrying 30 components of which 5 override Update, beside a plain
// loop doing the same Update work over plain structs. Each Update adds to a float and, in the
// runs with pose reads, reads its object's world position. The program ends with the ratio of
// the two and the engine's own share of a frame.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <vector>

#include "RatioReporter.h"
#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SimulatedClock.h"

namespace {

constexpr int ACTOR_COUNT = 100;
constexpr int CHAIN_DEPTH = 20;
constexpr int COMPONENTS_PER_ACTOR = 30;
// Every sixth component of an actor overrides Update: 5 of 30.
constexpr int UPDATER_EVERY = 6;
constexpr const char* ENGINE_FRAME = "BM_EngineFrame";
constexpr const char* PLAIN_LOOP = "BM_PlainLoop";

// The small piece of work both sides do per Update.
inline float Work(float sum, const glm::vec3* position) {
    return sum + 0.001f + (position ? position->x : 0.0f);
}

// A component that never overrides a per-frame hook.
class Idle : public engine::Behaviour {};

class Mover : public engine::Behaviour {
public:
    explicit Mover(bool readPose) : m_readPose(readPose) {}
    float Sum() const { return m_sum; }

protected:
    void Update() override {
        if (m_readPose) {
            const glm::vec3 position = GetTransform().Position();
            m_sum = Work(m_sum, &position);
        } else {
            m_sum = Work(m_sum, nullptr);
        }
    }

private:
    bool m_readPose;
    float m_sum = 0.0f;
};

glm::vec3 LocalOffset(int depth) {
    return {0.1f * static_cast<float>(depth), 0.0f, 0.5f};
}
glm::quat LocalTurn() {
    return glm::angleAxis(0.05f, glm::vec3(0.0f, 1.0f, 0.0f));
}

void BM_EngineFrame(benchmark::State& state) {
    const bool readPose = state.range(0) != 0;
    engine::Application app(std::make_unique<engine::SimulatedClock>(1.0 / 60.0));
    app.Scenes().RegisterScene("Bench", [readPose](engine::Scene& scene) {
        for (int actor = 0; actor < ACTOR_COUNT; ++actor) {
            std::vector<engine::GameObject*> chain;
            engine::Transform* parent = nullptr;
            for (int depth = 0; depth < CHAIN_DEPTH; ++depth) {
                engine::GameObject* object = scene.CreateGameObject("part", parent).Get();
                object->GetTransform().SetLocalPosition(LocalOffset(depth));
                object->GetTransform().SetLocalRotation(LocalTurn());
                chain.push_back(object);
                parent = &object->GetTransform();
            }
            for (int index = 0; index < COMPONENTS_PER_ACTOR; ++index) {
                engine::GameObject& holder = *chain[static_cast<std::size_t>(index % CHAIN_DEPTH)];
                if (index % UPDATER_EVERY == 0) {
                    holder.AddComponent<Mover>(readPose);
                } else {
                    holder.AddComponent<Idle>();
                }
            }
        }
    });
    app.Start();
    // Past the first frames: starts done and the components without Update out of the lists.
    for (int frame = 0; frame < 3; ++frame) {
        app.RunFrame();
    }
    for (auto _ : state) {
        app.RunFrame();
    }
    auto movers = app.Scenes().ActiveScene()->FindComponents<Mover>();
    benchmark::DoNotOptimize(movers.front()->Sum());
}

// The same actors as plain structs: a parent index per node and the same matrix composition
// the transform does. Nothing moves, so the plain side works the world positions out once, as
// the transforms' caches do, and its reads are array reads.
struct PlainNode {
    glm::vec3 localPosition;
    glm::quat localRotation;
    glm::vec3 localScale;
    int parent;
};

struct PlainMover {
    int node;
    float sum;
};

glm::mat4 PlainLocalToWorld(const std::vector<PlainNode>& nodes, int index) {
    const PlainNode& node = nodes[static_cast<std::size_t>(index)];
    const glm::mat4 local = glm::translate(glm::mat4(1.0f), node.localPosition) * glm::mat4_cast(node.localRotation) *
                            glm::scale(glm::mat4(1.0f), node.localScale);
    return node.parent < 0 ? local : PlainLocalToWorld(nodes, node.parent) * local;
}

glm::vec3 PlainPosition(const std::vector<PlainNode>& nodes, int index) {
    const PlainNode& node = nodes[static_cast<std::size_t>(index)];
    if (node.parent < 0) {
        return node.localPosition;
    }
    return glm::vec3(PlainLocalToWorld(nodes, node.parent) * glm::vec4(node.localPosition, 1.0f));
}

void BM_PlainLoop(benchmark::State& state) {
    const bool readPose = state.range(0) != 0;
    std::vector<PlainNode> nodes;
    std::vector<PlainMover> movers;
    for (int actor = 0; actor < ACTOR_COUNT; ++actor) {
        const int first = static_cast<int>(nodes.size());
        for (int depth = 0; depth < CHAIN_DEPTH; ++depth) {
            nodes.push_back({LocalOffset(depth), LocalTurn(), glm::vec3(1.0f), depth == 0 ? -1 : first + depth - 1});
        }
        for (int index = 0; index < COMPONENTS_PER_ACTOR; index += UPDATER_EVERY) {
            movers.push_back({first + index % CHAIN_DEPTH, 0.0f});
        }
    }
    std::vector<glm::vec3> worldPositions;
    worldPositions.reserve(nodes.size());
    for (std::size_t index = 0; index < nodes.size(); ++index) {
        worldPositions.push_back(PlainPosition(nodes, static_cast<int>(index)));
    }
    for (auto _ : state) {
        for (PlainMover& mover : movers) {
            if (readPose) {
                const glm::vec3& position = worldPositions[static_cast<std::size_t>(mover.node)];
                mover.sum = Work(mover.sum, &position);
            } else {
                mover.sum = Work(mover.sum, nullptr);
            }
        }
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(movers.front().sum);
}

BENCHMARK(BM_EngineFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainLoop)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void PrintRatio(const bench::RatioReporter& reporter, const std::string& args, const char* label) {
    const auto frame = reporter.Nanoseconds(std::string(ENGINE_FRAME) + "/" + args);
    const auto loop = reporter.Nanoseconds(std::string(PLAIN_LOOP) + "/" + args);
    if (!frame || !loop) {
        return;
    }
    std::printf(
        "Frame of %d actors x %d components (%d updating), %s: engine / plain loop %.2fx "
        "(%.1f us vs %.1f us); engine's own share %.1f us per frame\n",
        ACTOR_COUNT, COMPONENTS_PER_ACTOR, COMPONENTS_PER_ACTOR / UPDATER_EVERY, label, *frame / *loop, *frame / 1e3,
        *loop / 1e3, (*frame - *loop) / 1e3);
}

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv, [](const bench::RatioReporter& reporter) {
        PrintRatio(reporter, "1", "with world-pose reads");
        PrintRatio(reporter, "0", "without pose reads");
    });
}
