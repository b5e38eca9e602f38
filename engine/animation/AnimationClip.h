#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationEvent.h"
#include "engine/animation/WrapMode.h"

namespace engine {
class GameObject;
}

namespace engine::animation {

// A named stretch of time with events, shared by every Animation that plays it (held by
// std::shared_ptr). It carries no curves; a sampler may drive a property of the playing object
// from the clip's time.
class AnimationClip {
public:
    using Sampler = std::function<void(GameObject& object, float time)>;
    using EventList = std::vector<AnimationEvent>;

    // A negative length counts as 0.
    AnimationClip(std::string name, float length, WrapMode wrapMode = WrapMode::Once);

    const std::string& Name() const { return m_name; }
    float Length() const { return m_length; }
    // The wrap mode a new playback state of this clip starts with.
    WrapMode GetWrapMode() const { return m_wrapMode; }
    void SetWrapMode(WrapMode wrapMode) { m_wrapMode = wrapMode; }

    // Events stay in time order; events of equal time keep the order they were added in. The
    // time is clamped to the clip. Adding during playback applies from the next advance.
    void AddEvent(AnimationEvent event);
    const EventList& Events() const { return *m_events; }
    // The events as they stand, kept alive for a dispatch that may change them.
    std::shared_ptr<const EventList> EventsSnapshot() const { return m_events; }

    // Called after every advance of a playback of this clip, with the new time.
    void SetSampler(Sampler sampler) { m_sampler = std::move(sampler); }
    const Sampler& GetSampler() const { return m_sampler; }

private:
    std::string m_name;
    float m_length;
    WrapMode m_wrapMode;
    std::shared_ptr<const EventList> m_events = std::make_shared<EventList>();
    Sampler m_sampler;
};

}  // namespace engine::animation
