/*
 * Evaluates the listed animators once per animation phase, using a list that may change while it
 * is walked. Each animator holds its own index in the list, so joining and leaving need no search.
 * Leaving only nulls the entry, and Compact closes the gaps once no loop is running.
 */
#include "engine/animation/AnimatorSystem.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Application.h"

namespace engine::animation {

AnimatorSystem::AnimatorSystem(Application& application)
    : m_application(application), m_phaseCallback(Delegate<>::From(this, &AnimatorSystem::OnAnimationPhase)) {
    m_application.AddPhaseCallback(FramePhase::Animation, m_phaseCallback);
}

AnimatorSystem::~AnimatorSystem() {
    m_application.RemovePhaseCallback(FramePhase::Animation, m_phaseCallback);
    for (Animator* animator : m_animators) {
        if (animator != nullptr) {
            animator->m_system = nullptr;
            animator->m_systemSlot = -1;
        }
    }
}

void AnimatorSystem::OnAnimationPhase() {
    Update(m_application.GetTime().DeltaTime());
}

void AnimatorSystem::Update(float deltaTime) {
    {
        // A count, not a flag: if an evaluation calls Update again, the inner call leaves
        // compaction to the outermost one.
        ++m_iterating;
        // Indexed each time: an animator enabled by an event listener appends to the list.
        const std::size_t count = m_animators.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (Animator* animator = m_animators[i]) {
                animator->Evaluate(deltaTime);
            }
        }
        --m_iterating;
    }
    Compact();
}

void AnimatorSystem::Add(Animator& animator) {
    if (animator.m_systemSlot >= 0) {
        return;
    }
    animator.m_systemSlot = static_cast<int32_t>(m_animators.size());
    m_animators.push_back(&animator);
}

void AnimatorSystem::Remove(Animator& animator) {
    if (animator.m_systemSlot < 0) {
        return;
    }
    m_animators[static_cast<std::size_t>(animator.m_systemSlot)] = nullptr;
    animator.m_systemSlot = -1;
    // Count subtracts this, so the total is right before the gaps are closed.
    ++m_removed;
}

void AnimatorSystem::Compact() {
    if (m_iterating > 0 || m_removed == 0) {
        return;
    }
    // Entries {A, null, C} become {A, C}, and C's slot goes from 2 to 1. The write index never
    // passes the read position, so working in place overwrites nothing unread.
    std::size_t kept = 0;
    for (Animator* animator : m_animators) {
        if (animator != nullptr) {
            animator->m_systemSlot = static_cast<int32_t>(kept);
            m_animators[kept++] = animator;
        }
    }
    m_animators.resize(kept);
    m_removed = 0;
}

}  // namespace engine::animation
