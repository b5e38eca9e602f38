// Cost of one animation frame for 100 characters on the characters' controller: each frame every
// character writes the parameters its animation driver sets every frame, fires a dodge now and
// then, and the animator system evaluates them all. Printed per frame in microseconds.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorHash.h"
#include "engine/animation/AnimatorSystem.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SimulatedClock.h"

namespace {

using engine::animation::AnimatorHash;

constexpr int CHARACTER_COUNT = 100;
constexpr float FRAME_SECONDS = 1.0f / 30.0f;
// Every character dodges once in this many frames, at its own frame.
constexpr int DODGE_EVERY = 90;

constexpr uint32_t MOVEMENT_X = AnimatorHash("MovementX");
constexpr uint32_t MOVEMENT_Y = AnimatorHash("MovementY");
constexpr uint32_t MOVEMENT_SPEED = AnimatorHash("MovementSpeed");
constexpr uint32_t RANDOM_IDLE = AnimatorHash("RandomIdle");
constexpr uint32_t WEAPON_TYPE = AnimatorHash("WeaponType");
constexpr uint32_t MOVEMENT_TYPE = AnimatorHash("MovementType");
constexpr uint32_t IS_MOVING = AnimatorHash("IsMoving");
constexpr uint32_t SHOOTING = AnimatorHash("Shooting");
constexpr uint32_t DODGE = AnimatorHash("Dodge");

void BM_CharacterAnimatorsFrame(benchmark::State& state) {
    engine::Application app(std::make_unique<engine::SimulatedClock>());
    app.Scenes().RegisterScene("Bench", [](engine::Scene&) {});
    app.Start();
    app.RunFrame();
    engine::animation::AnimatorSystem system(app);
    const engine::assets::Resources resources;
    const auto controller = engine::animation::AnimatorController::Load(resources, "Animators/Character");
    if (!controller) {
        state.SkipWithError("Animators/Character did not load");
        return;
    }
    std::vector<engine::Ref<engine::animation::Animator>> animators;
    for (int i = 0; i < CHARACTER_COUNT; ++i) {
        auto object = app.Scenes().ActiveScene()->CreateGameObject("Character" + std::to_string(i));
        auto animator = object->AddComponent<engine::animation::Animator>();
        animator->Construct(system);
        animator->SetController(controller);
        animators.push_back(animator);
    }
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (int i = 0; i < CHARACTER_COUNT; ++i) {
            engine::animation::Animator& animator = *animators[static_cast<std::size_t>(i)];
            // Characters walk in and out of motion at different times.
            const bool moving = ((frame + i * 7) / 45) % 2 == 0;
            const float speed = moving ? 3.0f : 0.0f;
            animator.SetFloat(MOVEMENT_X, moving ? 0.5f : 0.0f);
            animator.SetFloat(MOVEMENT_Y, moving ? 0.5f : 0.0f);
            animator.SetFloat(MOVEMENT_SPEED, speed);
            animator.SetFloat(RANDOM_IDLE, 0.0f);
            animator.SetFloat(WEAPON_TYPE, 1.0f);
            animator.SetFloat(MOVEMENT_TYPE, 0.0f);
            animator.SetBool(IS_MOVING, moving);
            animator.SetFloat(SHOOTING, (frame + i) % 60 < 20 ? 1.0f : 0.0f);
            if ((frame + i) % DODGE_EVERY == 0) {
                animator.SetTrigger(DODGE);
            }
        }
        system.Update(FRAME_SECONDS);
    }
    state.SetItemsProcessed(state.iterations() * CHARACTER_COUNT);
}
BENCHMARK(BM_CharacterAnimatorsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
