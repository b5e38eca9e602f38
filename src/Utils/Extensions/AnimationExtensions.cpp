/*
 * Both entry points reject an empty clip, make sure the component holds one under that name, and
 * from then on address it by name through its animation state. SetAndAutoPlay also changes the
 * component's defaults, while ForcePlayFromStart only rewinds and plays.
 */
#include "Utils/Extensions/AnimationExtensions.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"

namespace GRVN::Utils {
namespace {

// The engine's approximate equality of two floats.
bool Approximately(float a, float b) {
    // The tolerance scales with the larger magnitude, so near 1 it is about 0.000001. The tiny
    // floor keeps it above zero, so that 0 compared with 0 passes the strict test below.
    const float tolerance =
        std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::denorm_min() * 8.0f);
    return std::fabs(b - a) < tolerance;
}

void EnsureClip(engine::animation::Animation& animation,
                const std::shared_ptr<engine::animation::AnimationClip>& clip) {
    // The lookup goes by name, so a clip already held under the same name stays and is the one
    // played.
    if (animation.GetState(clip->Name()) == nullptr) {
        animation.AddClip(clip);
    }
}

}  // namespace

bool AnimationExtensions::SetAndAutoPlay(engine::animation::Animation& animation,
                                         const std::shared_ptr<engine::animation::AnimationClip>& clip, float speed) {
    if (!clip) {
        return false;
    }
    animation.Stop();
    EnsureClip(animation, clip);
    animation.SetDefaultClip(clip->Name());
    animation.SetPlayAutomatically(true);
    const bool played = animation.Play(clip->Name());
    if (!Approximately(1.0f, speed)) {
        if (engine::animation::AnimationState* state = animation.GetState(clip->Name())) {
            state->SetSpeed(speed);
        }
    }
    return played;
}

void AnimationExtensions::ForcePlayFromStart(engine::animation::Animation& animation,
                                             const std::shared_ptr<engine::animation::AnimationClip>& clip) {
    if (!clip) {
        return;
    }
    EnsureClip(animation, clip);
    // Time and speed are reset before Play because the state can still carry a speed set by
    // SetAndAutoPlay.
    if (engine::animation::AnimationState* state = animation.GetState(clip->Name())) {
        state->SetTime(0.0f);
        state->SetSpeed(1.0f);
    }
    animation.Play(clip->Name());
}

}  // namespace GRVN::Utils
