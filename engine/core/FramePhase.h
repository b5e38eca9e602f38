#pragma once

#include <cstdint>

namespace engine {

// The stages of one frame, in the order the application runs them:
//  1. Time advances (clock, then Time).
//  2. PlatformEvents: the window hands over its events (mouse, resize, close), so that
//     Input sees this frame's.
//     Input: the input module polls touches.
//  3. FixedStep, as many times as are due: components' FixedUpdate, then the physics step
//     with its contact and trigger callbacks.
//  4. Navigation: agents move.
//  5. Start for components that have not started, then Update.
//  6. Tick: the containers' ticks.
//  7. Coroutines: the main-thread queue is drained, then due continuations resume.
//  8. Animation: tweens and clip playback advance.
//  9. LateUpdate, then LateTick: the containers' late ticks.
// 10. Render (headless: visibility only).
// 11. EndOfFrame: end-of-frame waits resume.
// 12. Deferred destroys, then requested scene loads.
// Modules hook into the stages named here through Application::AddPhaseCallback.
enum class FramePhase : int32_t {
    Input = 0,
    FixedStep = 1,
    Navigation = 2,
    Tick = 3,
    Animation = 4,
    LateTick = 5,
    Render = 6,
    PlatformEvents = 7,
};

inline constexpr int32_t FRAME_PHASE_COUNT = 8;

}  // namespace engine
