/*
 * Moves one clip at a time along its timeline and calls the events it meets. An advance is split
 * at the clip's ends: CallEvents handles one stretch, Dispatch runs an event's callback or named
 * handlers, and Sample hands the time reached to the clip's sampler. Handlers can call back into
 * the component, so starting, stopping or moving a playback raises a version number in its state,
 * and an advance that finds the number changed gives up. States sit behind unique_ptr and are
 * never removed here, so m_current stays valid as the list grows.
 */
#include "engine/animation/Animation.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine::animation {
namespace {

// An advance past this many wraps of a looping clip skips whole cycles.
constexpr int32_t MAX_WRAPS_PER_ADVANCE = 8;

}  // namespace

void Animation::AddClip(std::shared_ptr<AnimationClip> clip) {
    if (!clip) {
        return;
    }
    if (m_defaultClip.empty()) {
        m_defaultClip = clip->Name();
    }
    for (auto& state : m_states) {
        if (state->Name() == clip->Name()) {
            // Reset in place: an advance running from an event handler still refers to the state.
            StopState(*state);
            state->m_clip = std::move(clip);
            // Read through the state, since the move above has left `clip` null.
            state->m_wrapMode = state->m_clip->GetWrapMode();
            state->m_speed = 1.0f;
            return;
        }
    }
    m_states.push_back(std::make_unique<AnimationState>(std::move(clip)));
}

AnimationState* Animation::GetState(const std::string& name) {
    for (const auto& state : m_states) {
        if (state->Name() == name) {
            return state.get();
        }
    }
    return nullptr;
}

bool Animation::IsPlaying(const std::string& name) const {
    return m_current != nullptr && m_current->Name() == name;
}

bool Animation::Play(const std::string& name) {
    AnimationState* state = GetState(name);
    if (state == nullptr) {
        Log::Error(fmt::format("Animation on '{}' has no clip '{}'", GetGameObject().Name(), name));
        return false;
    }
    if (state->m_playing) {
        return true;
    }
    if (m_current != nullptr) {
        StopState(*m_current);
    }
    if (state->m_speed < 0.0f && state->m_time <= 0.0f) {
        state->m_time = state->Length();
    }
    state->m_playing = true;
    state->m_includeStart = true;
    ++state->m_version;
    m_current = state;
    return true;
}

void Animation::Stop() {
    if (m_current != nullptr) {
        StopState(*m_current);
    }
}

void Animation::Stop(const std::string& name) {
    if (AnimationState* state = GetState(name)) {
        StopState(*state);
    }
}

// Also used on a state that is not current, which it only rewinds; the clip that is playing then
// carries on.
void Animation::StopState(AnimationState& state) {
    state.m_playing = false;
    state.m_time = 0.0f;
    state.m_includeStart = true;
    ++state.m_version;
    if (m_current == &state) {
        m_current = nullptr;
    }
}

void Animation::AddEventHandler(const std::string& functionName, Delegate<> handler) {
    m_eventHandlers[functionName].Add(std::move(handler));
}

// An emptied entry stays in the map, and Dispatch treats it like a name without handlers.
void Animation::RemoveEventHandler(const std::string& functionName, const Delegate<>& handler) {
    if (auto found = m_eventHandlers.find(functionName); found != m_eventHandlers.end()) {
        found->second.Remove(handler);
    }
}

void Animation::OnEnable() {
    App().AddPhaseCallback(FramePhase::Animation, Delegate<>::From(this, &Animation::OnAnimationPhase));
    m_phaseHooked = true;
    if (m_playAutomatically && !m_defaultClip.empty()) {
        Play();
    }
}

void Animation::OnDisable() {
    if (m_phaseHooked) {
        App().RemovePhaseCallback(FramePhase::Animation, Delegate<>::From(this, &Animation::OnAnimationPhase));
        m_phaseHooked = false;
    }
    // Raises the version of the playing state, which ends an advance whose handler disabled the
    // component.
    Stop();
}

void Animation::OnAnimationPhase() {
    // The phase runs from a snapshot of its callbacks: one removed this frame may still come.
    if (IsActiveAndEnabled()) {
        Advance(GetTime().DeltaTime());
    }
}

void Animation::Advance(float deltaTime) {
    if (m_current == nullptr) {
        return;
    }
    AnimationState& state = *m_current;
    const uint64_t version = state.m_version;
    const float length = state.Length();
    const bool forward = state.m_speed >= 0.0f;
    float remaining = std::abs(deltaTime * state.m_speed);
    // The far end of the clip in the direction of play, and the end a loop restarts from.
    const float end = forward ? length : 0.0f;
    const float restart = forward ? 0.0f : length;

    for (int32_t wraps = 0;; ++wraps) {
        const bool includeStart = state.m_includeStart;
        state.m_includeStart = false;
        const float from = state.m_time;
        const float distanceToEnd = std::abs(end - from);
        // Landing exactly on the end takes the path below, so a Once clip stops in the same
        // advance and a looping one also calls the events at its restart time.
        if (remaining < distanceToEnd) {
            const float to = forward ? from + remaining : from - remaining;
            if (!CallEvents(state, from, to, includeStart)) {
                return;
            }
            state.m_time = to;
            break;
        }
        if (!CallEvents(state, from, end, includeStart)) {
            return;
        }
        state.m_time = end;
        // A loop without length must leave here too: its passes use up no distance, so the loop
        // would never end.
        if (state.m_wrapMode == WrapMode::Once || length <= 0.0f) {
            Sample(state);
            if (state.m_version == version && (state.m_wrapMode == WrapMode::Once)) {
                StopState(state);
            }
            return;
        }
        remaining -= distanceToEnd;
        if (wraps >= MAX_WRAPS_PER_ADVANCE) {
            // Less than one length is left after this, so the next pass is the last.
            remaining = std::fmod(remaining, length);
        }
        state.m_time = restart;
        state.m_includeStart = true;
    }
    if (state.m_version == version) {
        Sample(state);
    }
}

// `to` is inclusive and `from` is not, so stretches that meet share no event: 0.2 to 0.5 calls one
// at 0.5, and the next advance, from 0.5, skips it.
bool Animation::CallEvents(AnimationState& state, float from, float to, bool includeFrom) {
    const uint64_t version = state.m_version;
    const std::shared_ptr<const AnimationClip::EventList> events = state.Clip().EventsSnapshot();
    const bool forward = to >= from;
    const std::size_t count = events->size();
    for (std::size_t n = 0; n < count; ++n) {
        const AnimationEvent& event = (*events)[forward ? n : count - 1 - n];
        const bool afterFrom = forward ? event.time > from : event.time < from;
        const bool beforeTo = forward ? event.time <= to : event.time >= to;
        if (!(afterFrom || (includeFrom && event.time == from)) || !beforeTo) {
            continue;
        }
        // Set before the call so that a handler reading the state's time sees the event's own
        // time.
        state.m_time = event.time;
        Dispatch(state, event);
        if (state.m_version != version) {
            return false;
        }
    }
    return true;
}

void Animation::Dispatch(const AnimationState& state, const AnimationEvent& event) {
    if (event.callback) {
        event.callback();
        return;
    }
    const auto found = m_eventHandlers.find(event.functionName);
    if (found == m_eventHandlers.end() || found->second.Empty()) {
        Log::Error(fmt::format("Animation event '{}' of clip '{}' on '{}' has no handler", event.functionName,
                               state.Name(), GetGameObject().Name()));
        return;
    }
    found->second.Invoke();
}

void Animation::Sample(const AnimationState& state) {
    if (const AnimationClip::Sampler& sampler = state.Clip().GetSampler()) {
        sampler(GetGameObject(), state.m_time);
    }
}

}  // namespace engine::animation
