/*
 * Times frustum culling of the same 1000 boxes by the engine's render system and by a hand-written
 * loop, then prints the ratio of the two. Both sides take their positions from GridPosition and
 * apply the same sliding offset when the benchmark argument is 1, so their work stays comparable.
 * Each benchmark runs with arguments 0 and 1, and main looks the four times up by name and
 * argument once the runs are over. A change to the boxes, the grid or the offset has to be made on
 * both sides.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <string>
#include <vector>

#include "RatioReporter.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SimulatedClock.h"
#include "engine/math/Bounds.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"

namespace {

constexpr int RENDERER_COUNT = 1000;
// Both names must match the benchmark functions below, because PrintRatio builds the reporter's
// keys from them.
constexpr const char* ENGINE_PASS = "BM_RenderSystemVisibility";
constexpr const char* PLAIN_LOOP = "BM_PlainFrustumLoop";

// Where renderer `index` stands: a grid around the camera, so about a third is in view.
glm::vec3 GridPosition(int index) {
    // Rows of 40, 2 m apart; the integer division picks the row. Index 0 stands at (-40, 0, -20),
    // index 41 at (-38, 0, -18) and index 999 at (38, 0, 28).
    return {static_cast<float>(index % 40) * 2.0f - 40.0f, 0.0f, static_cast<float>(index / 40) * 2.0f - 20.0f};
}

// One camera at the origin looking along +z and RENDERER_COUNT one-metre boxes, in a running
// application with its render system.
class VisibilityScene {
public:
    VisibilityScene() : m_app(std::make_unique<engine::SimulatedClock>()) {
        // The scene is registered before Start and fetched as the active one afterwards. Its
        // callback is empty because the constructor fills the scene itself.
        m_app.Scenes().RegisterScene("Bench", [](engine::Scene&) {});
        m_app.Start();
        m_system = std::make_shared<engine::render::RenderSystem>(m_app);
        engine::Scene& scene = *m_app.Scenes().ActiveScene();
        scene.CreateGameObject("camera")->AddComponent<engine::render::Camera>()->Construct(m_system);
        for (int i = 0; i < RENDERER_COUNT; ++i) {
            auto object = scene.CreateGameObject("box");
            object->GetTransform().SetPosition(GridPosition(i));
            auto renderer = object->AddComponent<engine::render::Renderer>();
            // A box of size 1 around the object's origin, the counterpart of the half extents of
            // 0.5 in the plain loop.
            renderer->SetLocalBounds(engine::math::Bounds(glm::vec3(0.0f), glm::vec3(1.0f)));
            renderer->Construct(m_system);
            // Stored in index order, so that entry i can be moved relative to GridPosition(i).
            m_transforms.push_back(&object->GetTransform());
        }
    }

    engine::render::RenderSystem& System() { return *m_system; }
    const std::vector<engine::Transform*>& Transforms() const { return m_transforms; }

private:
    // Declared first and so destroyed last, after the render system built from it. The transform
    // pointers below own nothing and point at objects created in this application's scene.
    engine::Application m_app;
    std::shared_ptr<engine::render::RenderSystem> m_system;
    std::vector<engine::Transform*> m_transforms;
};

// The engine's pass over every renderer; with the argument 1 every box is moved through its
// Transform each frame (that cost is counted too), so each world box is made again.
void BM_RenderSystemVisibility(benchmark::State& state) {
    VisibilityScene scene;
    const bool moving = state.range(0) != 0;
    float offset = 0.0f;
    for (auto _ : state) {
        if (moving) {
            // Grows by 0.01 a frame and returns to 0 once past 1, so each frame's positions differ
            // from the last while the boxes stay within about a metre of their grid points.
            offset = offset > 1.0f ? 0.0f : offset + 0.01f;
            for (int i = 0; i < RENDERER_COUNT; ++i) {
                scene.Transforms()[i]->SetPosition(GridPosition(i) + glm::vec3(offset, 0.0f, 0.0f));
            }
        }
        scene.System().UpdateVisibility();
    }
}
BENCHMARK(BM_RenderSystemVisibility)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The same test written out over a plain array of boxes: six planes from the view-projection,
// then each box against them; with the argument 1 each box's centre is moved first.
void BM_PlainFrustumLoop(benchmark::State& state) {
    const bool moving = state.range(0) != 0;
    std::vector<glm::vec3> centers(RENDERER_COUNT);
    for (int i = 0; i < RENDERER_COUNT; ++i) {
        centers[i] = GridPosition(i);
    }
    std::vector<bool> visible(RENDERER_COUNT);
    const glm::vec3 extents(0.5f);
    float offset = 0.0f;
    for (auto _ : state) {
        const glm::mat4 projection = glm::perspective(glm::radians(60.0f), 16.0f / 9.0f, 0.3f, 1000.0f);
        const glm::mat4 view = glm::lookAt(glm::vec3(0.0f), glm::vec3(0.0f, 0.0f, 1.0f), glm::vec3(0.0f, 1.0f, 0.0f));
        const glm::mat4 m = projection * view;
        std::array<glm::vec4, 6> planes;
        for (int axis = 0; axis < 3; ++axis) {
            // glm indexes a matrix by column first, so taking one element from each column gathers
            // a row of the view-projection.
            const glm::vec4 row(m[0][axis], m[1][axis], m[2][axis], m[3][axis]);
            const glm::vec4 w(m[0][3], m[1][3], m[2][3], m[3][3]);
            // A point is in view when -w <= c <= w for each clip coordinate c, which gives two
            // planes per axis: w + c >= 0 and w - c >= 0. Axis 0 fills slots 0 and 1, axis 2 slots
            // 4 and 5, with the normals pointing inwards.
            planes[axis * 2] = w + row;
            planes[axis * 2 + 1] = w - row;
        }
        for (glm::vec4& plane : planes) {
            // Dividing by the normal's length turns the plane equation into a distance in metres.
            plane /= glm::length(glm::vec3(plane));
        }
        if (moving) {
            offset = offset > 1.0f ? 0.0f : offset + 0.01f;
            for (int i = 0; i < RENDERER_COUNT; ++i) {
                centers[i] = GridPosition(i) + glm::vec3(offset, 0.0f, 0.0f);
            }
        }
        for (int i = 0; i < RENDERER_COUNT; ++i) {
            bool inside = true;
            for (const glm::vec4& plane : planes) {
                const glm::vec3 normal(plane);
                // The last term is how far the box reaches along the normal, so a box is rejected
                // only when it lies wholly behind one plane. Against the near plane (normal +z,
                // offset -0.3), a centre at z = 0 gives 0 - 0.3 + 0.5 = 0.2 and stays, while z =
                // -2 gives -1.8 and is out.
                if (glm::dot(normal, centers[i]) + plane.w + glm::dot(glm::abs(normal), extents) < 0.0f) {
                    inside = false;
                    // One failed plane settles the matter, so boxes out of view can cost fewer
                    // tests than those in view.
                    break;
                }
            }
            visible[i] = inside;
        }
        benchmark::DoNotOptimize(visible);
    }
}
BENCHMARK(BM_PlainFrustumLoop)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void PrintRatio(const bench::RatioReporter& reporter, const std::string& args, const char* label) {
    const auto pass = reporter.Nanoseconds(std::string(ENGINE_PASS) + "/" + args);
    const auto loop = reporter.Nanoseconds(std::string(PLAIN_LOOP) + "/" + args);
    // Both times are needed for a ratio, so filtering out either benchmark skips this line.
    if (!pass || !loop) {
        return;
    }
    std::printf("Visibility of %d renderers against one camera, %s: engine / plain loop %.2fx (%.1f us vs %.1f us)\n",
                RENDERER_COUNT, label, *pass / *loop, *pass / 1e3, *loop / 1e3);
}

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv, [](const bench::RatioReporter& reporter) {
        // The first string is the benchmark argument as it appears in the key, as in
        // "BM_PlainFrustumLoop/0".
        PrintRatio(reporter, "0", "nothing moved");
        PrintRatio(reporter, "1", "every renderer moved");
    });
}
