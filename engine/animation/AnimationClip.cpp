/*
 * Keeps a clip's events in a sorted list that is replaced, not edited, when one is added.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

namespace engine::animation {

AnimationClip::AnimationClip(std::string name, float length, WrapMode wrapMode)
    : m_name(std::move(name)), m_length(length > 0.0f ? length : 0.0f), m_wrapMode(wrapMode) {}

void AnimationClip::AddEvent(AnimationEvent event) {
    event.time = std::clamp(event.time, 0.0f, m_length);
    auto events = std::make_shared<EventList>(*m_events);
    // upper_bound puts a new event after those of equal time: 0.5 added to 0.2, 0.5, 0.8 becomes
    // the third.
    const auto position = std::upper_bound(events->begin(), events->end(), event.time,
                                           [](float time, const AnimationEvent& other) { return time < other.time; });
    events->insert(position, std::move(event));
    m_events = std::move(events);
}

}  // namespace engine::animation
