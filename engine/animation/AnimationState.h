#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/WrapMode.h"

namespace engine::animation {

// The playback of one clip on one Animation component: time, speed and wrap mode. Owned by
// its Animation; do not keep a pointer to it past the call that returned it.
class AnimationState {
public:
    explicit AnimationState(std::shared_ptr<AnimationClip> clip);

    const std::string& Name() const { return m_clip->Name(); }
    const AnimationClip& Clip() const { return *m_clip; }
    float Length() const { return m_clip->Length(); }

    // Seconds into the clip, clamped to [0, Length]. Setting it jumps there without calling
    // the events passed over; an event at the new time is called by the next advance.
    float Time() const { return m_time; }
    void SetTime(float time);
    // Time as a fraction of the length (0 for a clip without length).
    float NormalizedTime() const;
    void SetNormalizedTime(float normalizedTime);

    // Multiplies the frame's delta; negative plays backwards.
    float Speed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }
    WrapMode GetWrapMode() const { return m_wrapMode; }
    void SetWrapMode(WrapMode wrapMode) { m_wrapMode = wrapMode; }

    bool IsPlaying() const { return m_playing; }

private:
    friend class Animation;

    std::shared_ptr<AnimationClip> m_clip;
    float m_time = 0.0f;
    float m_speed = 1.0f;
    WrapMode m_wrapMode;
    bool m_playing = false;
    // Whether the next advance also calls the events at its starting time.
    bool m_includeStart = true;
    // Changes whenever playback is started, stopped or moved by hand, so that an advance that
    // called out can tell it must not carry on.
    uint64_t m_version = 0;
};

}  // namespace engine::animation
