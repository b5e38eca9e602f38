#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Delegate.h"

namespace engine {
class Application;
}

namespace engine::animation {

class Animator;

// Evaluates the active and enabled Animators of one application at FramePhase::Animation by
// the frame's scaled delta, from its own list (animators join it when enabled and leave when
// disabled), in the order they joined. An animator enabled during the loop is first evaluated
// in the next one; one disabled or destroyed during it is skipped. Made once per Application
// (the project container's service) and outlived by it. Animators listed when it goes are
// unhooked from it; any other animator must not be enabled again after it is gone.
class AnimatorSystem {
public:
    explicit AnimatorSystem(Application& application);
    ~AnimatorSystem();
    AnimatorSystem(const AnimatorSystem&) = delete;
    AnimatorSystem& operator=(const AnimatorSystem&) = delete;

    // One evaluation of every listed animator; the frame phase calls it.
    void Update(float deltaTime);
    // Animators in the list.
    int32_t Count() const { return static_cast<int32_t>(m_animators.size() - m_removed); }

private:
    friend class Animator;

    void Add(Animator& animator);
    void Remove(Animator& animator);
    void Compact();
    void OnAnimationPhase();

    Application& m_application;
    Delegate<> m_phaseCallback;
    // Removed entries are null until the next compaction, so a running loop keeps its indices.
    std::vector<Animator*> m_animators;
    std::size_t m_removed = 0;
    int32_t m_iterating = 0;
};

}  // namespace engine::animation
