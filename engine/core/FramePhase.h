#pragma once

#include <cstdint>

namespace engine {

// The stages of one frame, in the order the application runs them:
//  1. Time advances (clock, then Time).
//  2. PlatformEvents: the window hands over its events (mouse, resize, close), so that
//     Input sees this frame's.
//  3. Input: the input module polls touches.
//  4. Start for components enabled since the last Start pass, so that a component made
//     during the previous frame starts before its first FixedUpdate.
//  5. FixedStep, as many times as are due (at most Application::MAX_FIXED_STEPS_PER_FRAME;
//     time due beyond that is dropped, not carried into later frames): components'
//     FixedUpdate, then the physics step with its contact and trigger callbacks.
//  6. Navigation: agents move.
//  7. Start for components enabled since (during the fixed steps or navigation), then Update.
//  8. Tick: the containers' ticks.
//  9. Coroutines: the main-thread queue is drained, then due continuations resume.
// 10. Animation: tweens, clip playback and animators advance.
// 11. LateUpdate, then LateTick: the containers' late ticks.
// 12. Cameras: virtual cameras take their targets' poses of this frame and the camera brains
//     move the rendering cameras, so that rendering sees where the cameras are now.
// 13. Render (headless: visibility only).
// 14. EndOfFrame: end-of-frame waits resume.
// 15. Deferred destroys, then requested scene loads.
// Modules hook into the stages named here through Application::AddPhaseCallback. The values
// follow the frame's order; no code depends on the numbers.
enum class FramePhase : int32_t {
    PlatformEvents = 0,
    Input = 1,
    FixedStep = 2,
    Navigation = 3,
    Tick = 4,
    Animation = 5,
    LateTick = 6,
    Cameras = 7,
    Render = 8,
};

inline constexpr int32_t FRAME_PHASE_COUNT = 9;

}  // namespace engine
