// Cost of the physics world's queries (closest raycast, closest sphere cast, overlap sphere)
// beside the same queries on a plain Bullet world holding the same scene: a 16 x 16 grid of
// static boxes and spheres. Both sides cycle through the same 64 rays. The program ends with
// the engine / plain Bullet ratio of each query.

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdio>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "RatioReporter.h"
#include "engine/core/GameObject.h"
#include "engine/math/Ray.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/World.h"

namespace {

// With a pitch of 3 m the cell centres run from 0 to 45 on x and z, and the plain side's 1 m wide
// shapes leave gaps of 2 m for rays to pass through.
constexpr int GRID = 16;
constexpr float SPACING = 3.0f;
constexpr int RAY_COUNT = 64;
constexpr float MAX_DISTANCE = 60.0f;
constexpr float CAST_RADIUS = 0.3f;
constexpr float OVERLAP_RADIUS = 2.0f;
// Slots in the array the engine's overlap query fills. Shapes reaching half a metre and standing 3
// m apart let a 2 m sphere touch at most 4 cells, so 16 slots leave room to spare.
constexpr std::size_t OVERLAP_CAPACITY = 16;

// Checkerboard: cell (0, 0) is a box and (0, 1) a sphere, 128 of each in total. Both scenes ask
// this function, which keeps their mix of shapes the same.
bool IsBox(int x, int z) {
    return (x + z) % 2 == 0;
}

// Cell (2, 5) lands at (6, 0.5, 15). The height equals that of the rays' origins and targets, so
// the rays travel in the plane of the shapes' centres.
glm::vec3 CellCenter(int x, int z) {
    return glm::vec3(static_cast<float>(x) * SPACING, 0.5f, static_cast<float>(z) * SPACING);
}

// Rays from around the grid's edge towards points inside it, the same for both sides.
std::vector<engine::math::Ray> MakeRays() {
    std::vector<engine::math::Ray> rays;
    const float extent = static_cast<float>(GRID) * SPACING;
    for (int i = 0; i < RAY_COUNT; ++i) {
        // Runs from 0 to 63/64. Origins move up the line x = -2 while targets move down the grid's
        // middle line: ray 0 goes from z = 0 towards z = 48, and ray 32 runs straight along x at z
        // = 24.
        const float t = static_cast<float>(i) / RAY_COUNT;
        const glm::vec3 origin(-2.0f, 0.5f, t * extent);
        const glm::vec3 target(extent * 0.5f, 0.5f, (1.0f - t) * extent);
        rays.emplace_back(origin, target - origin);
    }
    return rays;
}

class EngineScene {
public:
    EngineScene() : m_physics(std::make_shared<engine::physics::PhysicsWorld>(m_world.App())) {
        for (int x = 0; x < GRID; ++x) {
            for (int z = 0; z < GRID; ++z) {
                engine::Ref<engine::GameObject> object = m_world.CreateGameObject("Cell");
                object->GetTransform().SetPosition(CellCenter(x, z));
                // The colliders get no size here and keep their component's defaults. The plain
                // scene spells out half extents and a radius of 0.5, so a change on either side
                // has to be matched on the other.
                if (IsBox(x, z)) {
                    object->AddComponent<engine::physics::BoxCollider>()->Construct(m_physics);
                } else {
                    object->AddComponent<engine::physics::SphereCollider>()->Construct(m_physics);
                }
            }
        }
        // These frames run in the constructor, outside the timed loops.
        m_world.StepFrames(2);
    }

    engine::physics::PhysicsWorld& Physics() { return *m_physics; }

private:
    // Declared before the physics world because that one is built from this member's App(), and
    // members are initialised in declaration order.
    engine::testing::World m_world;
    std::shared_ptr<engine::physics::PhysicsWorld> m_physics;
};

class PlainScene {
public:
    PlainScene()
        : m_dispatcher(&m_configuration),
          m_world(&m_dispatcher, &m_broadphase, &m_solver, &m_configuration),
          m_box(btVector3(0.5f, 0.5f, 0.5f)),
          m_sphere(0.5f),
          m_castSphere(CAST_RADIUS),
          m_overlapSphere(OVERLAP_RADIUS) {
        for (int x = 0; x < GRID; ++x) {
            for (int z = 0; z < GRID; ++z) {
                auto object = std::make_unique<btCollisionObject>();
                // All 256 objects share two shapes. The cast gives both branches a common base
                // type, as the two shape pointers do not convert to each other.
                object->setCollisionShape(IsBox(x, z) ? static_cast<btCollisionShape*>(&m_box) : &m_sphere);
                const glm::vec3 center = CellCenter(x, z);
                // The transform is set before the object is added, since Bullet computes the
                // broadphase box from the transform it finds at that moment.
                object->setWorldTransform(
                    btTransform(btQuaternion::getIdentity(), btVector3(center.x, center.y, center.z)));
                m_world.addCollisionObject(object.get());
                m_objects.push_back(std::move(object));
            }
        }
        // The query object is never added to the world. It only carries the overlap shape into
        // contactTest, so rays and sweeps cannot hit it and the destructor need not remove it.
        m_query.setCollisionShape(&m_overlapSphere);
        // Nothing ever steps this world, so the bounds are refreshed explicitly, once, after the
        // last object is in.
        m_world.updateAabbs();
    }

    // m_objects is the last member and so is destroyed first. Without this loop the world's own
    // destructor would walk pointers to objects already freed.
    ~PlainScene() {
        for (auto& object : m_objects) {
            m_world.removeCollisionObject(object.get());
        }
    }

    btDiscreteDynamicsWorld& World() { return m_world; }
    btSphereShape& CastSphere() { return m_castSphere; }
    btCollisionObject& Query() { return m_query; }

private:
    // The order of these members matters: the world keeps pointers to the four before it, so they
    // must be constructed earlier and destroyed later than it.
    btDefaultCollisionConfiguration m_configuration;
    btCollisionDispatcher m_dispatcher;
    btDbvtBroadphase m_broadphase;
    btSequentialImpulseConstraintSolver m_solver;
    btDiscreteDynamicsWorld m_world;
    btBoxShape m_box;
    btSphereShape m_sphere;
    btSphereShape m_castSphere;
    btSphereShape m_overlapSphere;
    btCollisionObject m_query;
    std::vector<std::unique_ptr<btCollisionObject>> m_objects;
};

btVector3 ToBt(const glm::vec3& v) {
    return btVector3(v.x, v.y, v.z);
}

struct CountContacts : btCollisionWorld::ContactResultCallback {
    // Bullet calls this for each contact point, so the count is of points rather than objects, and
    // one pair may add several.
    btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        ++count;
        return 0;
    }
    int count = 0;
};

void BM_EngineRaycast(benchmark::State& state) {
    EngineScene scene;
    const auto rays = MakeRays();
    engine::physics::RaycastHit hit;
    std::size_t i = 0;
    for (auto _ : state) {
        // The index wraps through the modulo: after ray 63 comes ray 0 again. The hit is declared
        // outside the loop and reused by each query.
        benchmark::DoNotOptimize(scene.Physics().Raycast(rays[i++ % rays.size()], MAX_DISTANCE, hit));
    }
}

void BM_PlainRaycast(benchmark::State& state) {
    PlainScene scene;
    const auto rays = MakeRays();
    std::size_t i = 0;
    for (auto _ : state) {
        const engine::math::Ray& ray = rays[i++ % rays.size()];
        // Bullet wants two end points where the engine takes a ray and a length. The conversion
        // sits inside the loop and is part of the plain time.
        const btVector3 from = ToBt(ray.Origin());
        const btVector3 to = ToBt(ray.GetPoint(MAX_DISTANCE));
        // Made anew for each ray because it carries the closest fraction found so far, starting at
        // 1. A reused one would make later rays ignore hits beyond an earlier ray's closest.
        btCollisionWorld::ClosestRayResultCallback callback(from, to);
        scene.World().rayTest(from, to, callback);
        benchmark::DoNotOptimize(callback.m_closestHitFraction);
    }
}

void BM_EngineSphereCast(benchmark::State& state) {
    EngineScene scene;
    const auto rays = MakeRays();
    engine::physics::RaycastHit hit;
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(scene.Physics().SphereCast(rays[i++ % rays.size()], CAST_RADIUS, MAX_DISTANCE, hit));
    }
}

void BM_PlainSphereCast(benchmark::State& state) {
    PlainScene scene;
    const auto rays = MakeRays();
    std::size_t i = 0;
    for (auto _ : state) {
        const engine::math::Ray& ray = rays[i++ % rays.size()];
        const btVector3 from = ToBt(ray.Origin());
        const btVector3 to = ToBt(ray.GetPoint(MAX_DISTANCE));
        btCollisionWorld::ClosestConvexResultCallback callback(from, to);
        // Both transforms have the identity rotation, so the sphere only slides from one end to
        // the other. As with the raycast, a fraction still at 1 means nothing was hit.
        scene.World().convexSweepTest(&scene.CastSphere(), btTransform(btQuaternion::getIdentity(), from),
                                      btTransform(btQuaternion::getIdentity(), to), callback);
        benchmark::DoNotOptimize(callback.m_closestHitFraction);
    }
}

void BM_EngineOverlapSphere(benchmark::State& state) {
    EngineScene scene;
    const auto rays = MakeRays();
    std::array<engine::Ref<engine::physics::Collider>, OVERLAP_CAPACITY> found{};
    std::size_t i = 0;
    for (auto _ : state) {
        // The plain benchmark takes the same point along the same ray, so both sides query the
        // same sequence of centres.
        const glm::vec3 center = rays[i++ % rays.size()].GetPoint(20.0f);
        benchmark::DoNotOptimize(scene.Physics().OverlapSphere(center, OVERLAP_RADIUS, found));
    }
}

void BM_PlainOverlapSphere(benchmark::State& state) {
    PlainScene scene;
    const auto rays = MakeRays();
    std::size_t i = 0;
    for (auto _ : state) {
        const glm::vec3 center = rays[i++ % rays.size()].GetPoint(20.0f);
        // Moving the shared query object is part of the timed work. The fresh callback below
        // restarts the count at 0.
        scene.Query().setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
        CountContacts callback;
        scene.World().contactTest(&scene.Query(), callback);
        benchmark::DoNotOptimize(callback.count);
    }
}

BENCHMARK(BM_EngineRaycast);
BENCHMARK(BM_PlainRaycast);
BENCHMARK(BM_EngineSphereCast);
BENCHMARK(BM_PlainSphereCast);
BENCHMARK(BM_EngineOverlapSphere);
BENCHMARK(BM_PlainOverlapSphere);

void PrintRatio(const bench::RatioReporter& reporter, const char* query, const std::string& engine,
                const std::string& plain) {
    const auto engineTime = reporter.Nanoseconds(engine);
    const auto plainTime = reporter.Nanoseconds(plain);
    // A filter that leaves out either side drops the line. Nanoseconds gives no value for a time
    // of zero or less, so the divisor is positive. 300 ns against 200 ns prints 1.50x, meaning the
    // engine takes half as long again.
    if (engineTime && plainTime) {
        std::printf("%s over %d colliders: engine / plain Bullet %.2fx (%.0f ns vs %.0f ns)\n", query, GRID * GRID,
                    *engineTime / *plainTime, *engineTime, *plainTime);
    }
}

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv, [](const bench::RatioReporter& reporter) {
        // The strings must equal the names of the registered functions, which serve as the
        // reporter's keys. A misspelt one prints no ratio and raises no error.
        PrintRatio(reporter, "Closest raycast", "BM_EngineRaycast", "BM_PlainRaycast");
        PrintRatio(reporter, "Closest sphere cast", "BM_EngineSphereCast", "BM_PlainSphereCast");
        PrintRatio(reporter, "Overlap sphere", "BM_EngineOverlapSphere", "BM_PlainOverlapSphere");
    });
}
