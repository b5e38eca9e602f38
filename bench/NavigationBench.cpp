// Cost of one frame of a crowd of street characters walking the city, through the engine's
// navigation system (agents on scene objects, their transforms written and turned each frame)
// beside a plain dtCrowd on the same baked mesh, with the same agents, parameters and
// destinations. The city is the CMMapForTeams level when content/levels holds it, else a
// generated grid of blocks of the same scale. Every character walks to a destination and, on
// arriving, takes the next one of a fixed list; both sides use the same list. The program ends
// with the engine / plain dtCrowd ratio for 100 and 300 characters.

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game/Level/LevelFileReader.h"
#include "Game/Level/Navigation/LevelNavMeshSource.h"
#include "RatioReporter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshBaker.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/testing/World.h"

namespace {

constexpr float FRAME = 1.0f / 60.0f;
constexpr int WARM_UP_FRAMES = 30;
constexpr int DESTINATIONS = 1024;
constexpr float ARRIVED = 1.0f;
constexpr int CAPACITY = 512;
// As the engine's agents are set up (NavMeshAgent's defaults).
constexpr float RADIUS = 0.5f;
constexpr float HEIGHT = 2.0f;
constexpr float SPEED = 3.5f;
constexpr float ACCELERATION = 8.0f;

// A city of the level's scale: 130 m square, 12 x 12 blocks of 6.5 m buildings (some blocks
// left open as squares) on 10.8 m centres, streets between them.
engine::navigation::NavMeshSource GridCity() {
    engine::navigation::NavMeshSource source;
    source.boxes.push_back({glm::vec3(0.0f, -0.5f, 0.0f), glm::vec3(130.0f, 1.0f, 130.0f), 0.0f, true});
    for (int x = 0; x < 12; ++x) {
        for (int z = 0; z < 12; ++z) {
            if ((x * 7 + z * 3) % 11 == 0) {
                continue;
            }
            const glm::vec3 center(-59.4f + static_cast<float>(x) * 10.8f, 6.0f,
                                   -59.4f + static_cast<float>(z) * 10.8f);
            source.boxes.push_back(
                {center, glm::vec3(6.5f, 12.0f, 6.5f), static_cast<float>((x + z) % 3) * 5.0f, false});
        }
    }
    return source;
}

struct City {
    std::string name;
    std::vector<uint8_t> baked;
    std::shared_ptr<engine::navigation::NavMesh> mesh;
    // Points on the mesh: the first ones are where the characters start, all are destinations.
    std::vector<glm::vec3> points;
};

const City& TheCity() {
    static const City city = [] {
        engine::Log::SetConsoleEnabled(false);
        City made;
        engine::navigation::NavMeshSource source;
        if (const auto level = GRVN::Game::Level::LevelFileReader().Read("CMMapForTeams")) {
            made.name = "CMMapForTeams";
            source = GRVN::Game::Level::Navigation::LevelNavMeshSource::FromLevel(*level);
        } else {
            made.name = "a generated grid city";
            source = GridCity();
        }
        made.baked = engine::navigation::NavMeshBaker::Bake(source);
        made.mesh = engine::navigation::NavMesh::Load(made.baked, source.Hash()).mesh;
        engine::Random random(7);
        while (made.mesh && static_cast<int>(made.points.size()) < DESTINATIONS) {
            const glm::vec3 guess(random.Range(-62.0f, 62.0f), 0.0f, random.Range(-62.0f, 62.0f));
            engine::navigation::NavMeshHit hit;
            if (made.mesh->SamplePosition(guess, 3.0f, hit)) {
                made.points.push_back(hit.position);
            }
        }
        return made;
    }();
    return city;
}

float Flat(const glm::vec3& a, const float* b) {
    return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b[0], b[2]));
}

class EngineCrowd {
public:
    explicit EngineCrowd(int count)
        : m_navigation(std::make_shared<engine::navigation::NavigationSystem>(m_world.App(), CAPACITY)) {
        const City& city = TheCity();
        m_navigation->SetNavMesh(city.mesh);
        for (int i = 0; i < count; ++i) {
            engine::Ref<engine::GameObject> object = m_world.CreateGameObject("Street");
            object->GetTransform().SetPosition(city.points[static_cast<std::size_t>(i)]);
            engine::Ref<engine::navigation::NavMeshAgent> agent =
                object->AddComponent<engine::navigation::NavMeshAgent>();
            agent->Construct(m_navigation);
            m_agents.push_back(agent);
            m_next.push_back(i + 1);
            agent->SetDestination(city.points[static_cast<std::size_t>(m_next.back()) % city.points.size()]);
        }
    }

    void Frame() {
        const std::vector<glm::vec3>& points = TheCity().points;
        m_navigation->Update(FRAME);
        for (std::size_t i = 0; i < m_agents.size(); ++i) {
            engine::navigation::NavMeshAgent& agent = *m_agents[i];
            const glm::vec3& target = agent.Destination();
            const float at[3] = {target.x, target.y, target.z};
            if (Flat(agent.GetTransform().Position(), at) < ARRIVED) {
                m_next[i] = (m_next[i] + 97) % static_cast<int>(points.size());
                agent.SetDestination(points[static_cast<std::size_t>(m_next[i])]);
            }
        }
    }

private:
    engine::testing::World m_world;
    std::shared_ptr<engine::navigation::NavigationSystem> m_navigation;
    std::vector<engine::Ref<engine::navigation::NavMeshAgent>> m_agents;
    std::vector<int> m_next;
};

// The same crowd on the library alone: the baked file's tiles into a dtNavMesh, a dtCrowd over
// it with the engine's avoidance settings and agent parameters.
class PlainCrowd {
public:
    explicit PlainCrowd(int count) : m_mesh(dtAllocNavMesh()), m_crowd(dtAllocCrowd()) {
        const City& city = TheCity();
        LoadTiles(city.baked);
        m_crowd->init(CAPACITY, 2.0f, m_mesh);
        dtObstacleAvoidanceParams avoidance{};
        avoidance.velBias = 0.5f;
        avoidance.weightDesVel = 2.0f;
        avoidance.weightCurVel = 0.75f;
        avoidance.weightSide = 0.75f;
        avoidance.weightToi = 2.5f;
        avoidance.horizTime = 2.5f;
        avoidance.gridSize = 33;
        avoidance.adaptiveDivs = 5;
        avoidance.adaptiveRings = 2;
        avoidance.adaptiveDepth = 1;
        m_crowd->setObstacleAvoidanceParams(0, &avoidance);
        dtCrowdAgentParams params{};
        params.radius = RADIUS;
        params.height = HEIGHT;
        params.maxAcceleration = ACCELERATION;
        params.maxSpeed = SPEED;
        params.collisionQueryRange = RADIUS * 12.0f;
        params.pathOptimizationRange = RADIUS * 30.0f;
        params.separationWeight = 2.0f;
        params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION |
                             DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
        for (int i = 0; i < count; ++i) {
            const glm::vec3& start = city.points[static_cast<std::size_t>(i)];
            const float at[3] = {start.x, start.y, start.z};
            m_indices.push_back(m_crowd->addAgent(at, &params));
            m_next.push_back(i + 1);
            MoveTo(i, city.points[static_cast<std::size_t>(m_next.back()) % city.points.size()]);
        }
    }

    ~PlainCrowd() {
        dtFreeCrowd(m_crowd);
        dtFreeNavMesh(m_mesh);
    }
    PlainCrowd(const PlainCrowd&) = delete;
    PlainCrowd& operator=(const PlainCrowd&) = delete;

    void Frame() {
        const std::vector<glm::vec3>& points = TheCity().points;
        m_crowd->update(FRAME, nullptr);
        for (std::size_t i = 0; i < m_indices.size(); ++i) {
            const dtCrowdAgent* agent = m_crowd->getAgent(m_indices[i]);
            if (Flat(m_targets[i], agent->npos) < ARRIVED) {
                m_next[i] = (m_next[i] + 97) % static_cast<int>(points.size());
                MoveTo(static_cast<int>(i), points[static_cast<std::size_t>(m_next[i])]);
            }
        }
    }

private:
    void LoadTiles(const std::vector<uint8_t>& file) {
        // The baked file: a 56-byte header (origin at 24, tile sizes, capacities, tile count at
        // 52), then each tile's size and data, padded to 4 bytes.
        auto read = [&file](std::size_t at, auto& value) { std::memcpy(&value, file.data() + at, sizeof(value)); };
        dtNavMeshParams params{};
        read(24, params.orig);
        read(36, params.tileWidth);
        read(40, params.tileHeight);
        read(44, params.maxTiles);
        read(48, params.maxPolys);
        int32_t tiles = 0;
        read(52, tiles);
        m_mesh->init(&params);
        std::size_t at = 56;
        for (int32_t i = 0; i < tiles; ++i) {
            int32_t size = 0;
            read(at, size);
            at += 4;
            auto* data = static_cast<unsigned char*>(dtAlloc(size, DT_ALLOC_PERM));
            std::memcpy(data, file.data() + at, static_cast<std::size_t>(size));
            m_mesh->addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr);
            at += (static_cast<std::size_t>(size) + 3) & ~static_cast<std::size_t>(3);
        }
    }

    void MoveTo(int i, const glm::vec3& target) {
        const float at[3] = {target.x, target.y, target.z};
        const float halfExtents[3] = {4.0f, 4.0f, 4.0f};
        dtPolyRef polygon = 0;
        float snapped[3];
        m_crowd->getNavMeshQuery()->findNearestPoly(at, halfExtents, m_crowd->getFilter(0), &polygon, snapped);
        if (static_cast<std::size_t>(i) >= m_targets.size()) {
            m_targets.resize(static_cast<std::size_t>(i) + 1);
        }
        m_targets[static_cast<std::size_t>(i)] = target;
        m_crowd->requestMoveTarget(m_indices[static_cast<std::size_t>(i)], polygon, snapped);
    }

    dtNavMesh* m_mesh;
    dtCrowd* m_crowd;
    std::vector<int> m_indices;
    std::vector<int> m_next;
    std::vector<glm::vec3> m_targets;
};

template <typename Crowd>
void RunCrowd(benchmark::State& state) {
    Crowd crowd(static_cast<int>(state.range(0)));
    for (int i = 0; i < WARM_UP_FRAMES; ++i) {
        crowd.Frame();
    }
    for (auto _ : state) {
        crowd.Frame();
    }
}

void BM_EngineCrowd(benchmark::State& state) {
    RunCrowd<EngineCrowd>(state);
}

void BM_PlainCrowd(benchmark::State& state) {
    RunCrowd<PlainCrowd>(state);
}

// Both sides walk the same frames from the same start, so they meet the same crowd states; each
// pair runs back to back so that both see the same load on the machine.
constexpr int MEASURED_FRAMES = 1200;
BENCHMARK(BM_EngineCrowd)->Arg(100)->Iterations(MEASURED_FRAMES)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainCrowd)->Arg(100)->Iterations(MEASURED_FRAMES)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EngineCrowd)->Arg(300)->Iterations(MEASURED_FRAMES)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainCrowd)->Arg(300)->Iterations(MEASURED_FRAMES)->Unit(benchmark::kMicrosecond);

void PrintRatio(const bench::RatioReporter& reporter, int count) {
    const auto engineTime = reporter.Nanoseconds("BM_EngineCrowd/" + std::to_string(count));
    const auto plainTime = reporter.Nanoseconds("BM_PlainCrowd/" + std::to_string(count));
    if (engineTime && plainTime) {
        std::printf("Crowd of %d on %s: engine / plain dtCrowd %.2fx (%.0f us vs %.0f us a frame; aim: at most 1.2)\n",
                    count, TheCity().name.c_str(), *engineTime / *plainTime, *engineTime / 1e3, *plainTime / 1e3);
    }
}

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv, [](const bench::RatioReporter& reporter) {
        PrintRatio(reporter, 100);
        PrintRatio(reporter, 300);
    });
}
