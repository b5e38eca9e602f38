/*
 * Holds a playback position and lets callers move it within the clip.
 */
#include "engine/animation/AnimationState.h"

#include <algorithm>

namespace engine::animation {

// m_wrapMode reads m_clip, not the moved-from parameter, so m_clip must stay declared before it.
AnimationState::AnimationState(std::shared_ptr<AnimationClip> clip)
    : m_clip(std::move(clip)), m_wrapMode(m_clip->GetWrapMode()) {}

void AnimationState::SetTime(float time) {
    m_time = std::clamp(time, 0.0f, Length());
    m_includeStart = true;
    ++m_version;
}

float AnimationState::NormalizedTime() const {
    return Length() > 0.0f ? m_time / Length() : 0.0f;
}

void AnimationState::SetNormalizedTime(float normalizedTime) {
    SetTime(normalizedTime * Length());
}

}  // namespace engine::animation
