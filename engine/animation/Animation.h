#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationState.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine::animation {

// Plays clips by name on its object, one at a time, and calls their events as playback
// reaches or passes their times, in either direction. An event at the time where playback
// starts (after Play or a time jump) is called by the first advance. While enabled and active,
// the component advances itself at FramePhase::Animation by the frame's scaled delta (it adds
// its own phase callback in OnEnable and removes it in OnDisable); disabling stops playback.
// Event handlers may play, stop, re-time or replace clips, disable the component or destroy
// its object; once a handler changed playback, the advance it was called from stops there.
class Animation : public Behaviour {
public:
    // Adds a clip under its name, replacing a clip of the same name (its state stops and
    // starts over). The first clip added becomes the default clip unless one was named.
    void AddClip(std::shared_ptr<AnimationClip> clip);
    int32_t ClipCount() const { return static_cast<int32_t>(m_states.size()); }
    const std::string& DefaultClipName() const { return m_defaultClip; }
    void SetDefaultClip(const std::string& name) { m_defaultClip = name; }
    // Plays the default clip whenever the component becomes enabled and active (default on).
    bool PlayAutomatically() const { return m_playAutomatically; }
    void SetPlayAutomatically(bool play) { m_playAutomatically = play; }

    // The playback state of a clip, or null; valid as long as the component.
    AnimationState* GetState(const std::string& name);
    AnimationState* DefaultState() { return GetState(m_defaultClip); }

    // Starts the clip from its current time, stopping any other; a clip already playing goes
    // on. A clip at time 0 with a negative speed starts from its end. Unknown names are logged
    // and return false.
    bool Play(const std::string& name);
    bool Play() { return Play(m_defaultClip); }
    // Stops and rewinds to time 0.
    void Stop();
    void Stop(const std::string& name);
    bool IsPlaying() const { return m_current != nullptr; }
    bool IsPlaying(const std::string& name) const;

    // Handlers for events that name a function instead of carrying a callback, e.g. bound
    // to another component's method when the template is built.
    void AddEventHandler(const std::string& functionName, Delegate<> handler);
    void RemoveEventHandler(const std::string& functionName, const Delegate<>& handler);

    // Advances the playing clip by `deltaTime` seconds times its speed.
    void Advance(float deltaTime);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnAnimationPhase();
    // Calls the events between `from` and `to` in playback order; false when a handler
    // changed playback. `includeFrom` also calls those exactly at `from`.
    bool CallEvents(AnimationState& state, float from, float to, bool includeFrom);
    void Dispatch(const AnimationState& state, const AnimationEvent& event);
    void Sample(const AnimationState& state);
    void StopState(AnimationState& state);

    std::vector<std::unique_ptr<AnimationState>> m_states;
    std::string m_defaultClip;
    bool m_playAutomatically = true;
    bool m_phaseHooked = false;
    AnimationState* m_current = nullptr;
    // Entries are never erased, so a dispatch may add handlers while it runs.
    std::unordered_map<std::string, Event<>> m_eventHandlers;
};

}  // namespace engine::animation
