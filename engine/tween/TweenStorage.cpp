/*
 * Keeps tweens in reusable slots and takes them through their life: creation, an optional delay,
 * the capture of a start value, repeated steps, completion and release. Step works out the
 * position in the cycle, then Apply writes the value and the callbacks run. User callbacks can
 * kill, restart or create tweens, so they are called through Invoke, which reports whether the
 * slot still holds the same tween. After a false result the slot must not be touched, as it may be
 * free or belong to another tween.
 */
#include "engine/tween/TweenStorage.h"

#include <glm/common.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine::tween {
namespace {

// The eased fraction of the current cycle; a Yoyo tween runs its odd cycles backwards.
float CycleFraction(const TweenState& state, float t) {
    // completedLoops serves as the zero-based index of the running cycle. In cycle 1 of a Yoyo
    // tween, t 0.25 reads the ease at 0.75.
    const bool backwards = state.loopType == LoopType::Yoyo && state.completedLoops % 2 == 1;
    return EaseValue(state.ease, backwards ? 1.0f - t : t);
}

}  // namespace

// Moves the callback into a local before running it, so that one that kills its tween or replaces
// itself does not destroy the function being executed. An empty callback is skipped and counts as
// success.
template <typename Signature, typename Body>
bool TweenStorage::Invoke(uint32_t index, std::function<Signature> TweenState::*member, Body&& body) {
    const uint32_t generation = m_slots[index].generation;
    std::function<Signature> callback = std::move(m_slots[index].*member);
    m_slots[index].*member = nullptr;
    if (callback) {
        body(callback);
    }
    TweenState& state = m_slots[index];
    // Release raises the generation, so this also catches a slot freed and reused during the call.
    if (state.generation != generation) {
        return false;
    }
    // A callback set during the call wins over the old one.
    if (!(state.*member)) {
        state.*member = std::move(callback);
    }
    return true;
}

uint32_t TweenStorage::Create(TweenKind kind, float duration) {
    uint32_t index = 0;
    if (!m_free.empty()) {
        index = m_free.back();
        m_free.pop_back();
    } else {
        index = static_cast<uint32_t>(m_slots.size());
        m_slots.emplace_back();
    }
    TweenState& state = m_slots[index];
    const uint32_t generation = state.generation;
    state = TweenState{};
    state.generation = generation;
    state.alive = true;
    state.bornInPass = m_pass;
    state.kind = kind;
    // A negative or NaN duration becomes 0, which Step handles apart to avoid dividing by it.
    state.duration = duration > 0.0f ? duration : 0.0f;
    ++m_activeCount;
    return index;
}

TweenState* TweenStorage::Find(uint32_t index, uint32_t generation) {
    if (index >= m_slots.size()) {
        return nullptr;
    }
    TweenState& state = m_slots[index];
    // For example, releasing slot 3 takes its generation from 0 to 1, and an old handle (3, 0)
    // gets null even if a new tween lives there.
    return state.alive && state.generation == generation ? &state : nullptr;
}

const TweenState* TweenStorage::Find(uint32_t index, uint32_t generation) const {
    return const_cast<TweenStorage*>(this)->Find(index, generation);
}

void TweenStorage::Update(float scaledDelta, float unscaledDelta) {
    // Raised before the loop: a tween made before pass 6 carries a lower number and is stepped,
    // one made by a callback in pass 6 carries 6 and waits for pass 7.
    ++m_pass;
    // Slots added during the pass are not visited; reused ones carry this pass's number.
    const std::size_t count = m_slots.size();
    for (std::size_t i = 0; i < count; ++i) {
        const TweenState& state = m_slots[i];
        if (state.alive && state.bornInPass != m_pass) {
            Step(static_cast<uint32_t>(i), state.unscaledTime ? unscaledDelta : scaledDelta);
        }
    }
}

void TweenStorage::Step(uint32_t index, float delta) {
    TweenState& state = m_slots[index];
    // Checked before the pause test, so a paused tween is released too when its target dies.
    if (!TargetAlive(state)) {
        Release(index);
        return;
    }
    if (!state.playing) {
        return;
    }
    if (state.delayElapsed < state.delay) {
        state.delayElapsed += delta;
        if (state.delayElapsed < state.delay) {
            return;
        }
        // Time beyond the delay goes to the first cycle: with a delay of 0.5, 0.4 already waited
        // and a delta of 0.3, 0.2 is left.
        delta = state.delayElapsed - state.delay;
        state.delayElapsed = state.delay;
    }
    if (!state.started && !CaptureStart(index)) {
        return;
    }

    bool finished = false;
    float t = 1.0f;
    if (state.duration <= 0.0f) {
        if (state.loops < 0) {
            ++state.completedLoops;
        } else {
            // Stops at the last cycle's index so that CycleFraction picks the right direction: a
            // Yoyo tween with 2 loops ends in cycle 1, back at its start value.
            state.completedLoops = state.loops - 1;
            finished = true;
        }
    } else {
        state.elapsed += delta;
        // A long frame may cover several cycles. With duration 1, 3 loops and 2.5 elapsed, two
        // cycles are taken off and the third is at t 0.5.
        while (state.elapsed >= state.duration) {
            if (state.loops >= 0 && state.completedLoops + 1 >= state.loops) {
                state.elapsed = state.duration;
                finished = true;
                break;
            }
            state.elapsed -= state.duration;
            ++state.completedLoops;
        }
        t = state.elapsed / state.duration;
    }
    if (finished) {
        // Set before the callbacks, so that they see the tween complete and a restart from one of
        // them can undo it.
        state.complete = true;
        state.playing = false;
    }
    if (!Apply(index, CycleFraction(state, t))) {
        return;
    }
    if (!Invoke(index, &TweenState::onUpdate, [](auto& callback) { callback(); })) {
        return;
    }
    // A restart from OnUpdate cancels this completion.
    if (finished && state.complete) {
        NotifyComplete(index);
    }
}

bool TweenStorage::NotifyComplete(uint32_t index) {
    if (!Invoke(index, &TweenState::onComplete, [](auto& callback) { callback(); })) {
        return false;
    }
    TweenState& state = m_slots[index];
    // OnComplete may have restarted the tween or changed auto-kill, so both are read afterwards.
    if (state.complete && state.autoKill) {
        Release(index);
        return false;
    }
    return true;
}

bool TweenStorage::TargetAlive(const TweenState& state) const {
    if (state.boundToObject) {
        const GameObject* object = state.object.Get();
        if (object == nullptr || object->IsDestroyed()) {
            return false;
        }
    }
    if (state.boundToComponent) {
        const Component* component = state.component.Get();
        if (component == nullptr || component->IsDestroyed()) {
            return false;
        }
    }
    return true;
}

bool TweenStorage::CaptureStart(uint32_t index) {
    TweenState& state = m_slots[index];
    state.started = true;
    if (state.hasFrom) {
        return true;
    }
    switch (state.kind) {
        case TweenKind::Value:
            return true;
        case TweenKind::Color:
            if (!state.colorGetter) {
                return true;
            }
            return Invoke(index, &TweenState::colorGetter, [&](auto& getter) { state.from = getter(); });
        case TweenKind::Fade: {
            glm::vec4 color(0.0f);
            if (!Invoke(index, &TweenState::colorGetter, [&](auto& getter) { color = getter(); })) {
                return false;
            }
            state.from = glm::vec4(color.a);
            return true;
        }
        case TweenKind::Move:
        case TweenKind::LocalMove:
        case TweenKind::Scale: {
            const Transform& transform = state.object->GetTransform();
            const glm::vec3 value = state.kind == TweenKind::Move        ? transform.Position()
                                    : state.kind == TweenKind::LocalMove ? transform.LocalPosition()
                                                                         : transform.LocalScale();
            state.from = glm::vec4(value, 0.0f);
            return true;
        }
    }
    return true;
}

// Fraction 0 gives the start value and 1 the end value; mix does not clamp. Transform kinds
// dereference the object without a test, so callers check TargetAlive first.
bool TweenStorage::Apply(uint32_t index, float fraction) {
    TweenState& state = m_slots[index];
    const glm::vec4 value = glm::mix(state.from, state.to, fraction);
    switch (state.kind) {
        case TweenKind::Value:
            return Invoke(index, &TweenState::valueSetter, [&](auto& setter) { setter(value.x); });
        case TweenKind::Color:
            return Invoke(index, &TweenState::colorSetter, [&](auto& setter) { setter(value); });
        case TweenKind::Fade: {
            glm::vec4 color(0.0f);
            if (!Invoke(index, &TweenState::colorGetter, [&](auto& getter) { color = getter(); })) {
                return false;
            }
            color.a = value.x;
            return Invoke(index, &TweenState::colorSetter, [&](auto& setter) { setter(color); });
        }
        case TweenKind::Move:
            state.object->GetTransform().SetPosition(glm::vec3(value));
            return true;
        case TweenKind::LocalMove:
            state.object->GetTransform().SetLocalPosition(glm::vec3(value));
            return true;
        case TweenKind::Scale:
            state.object->GetTransform().SetLocalScale(glm::vec3(value));
            return true;
    }
    return true;
}

void TweenStorage::Restart(uint32_t index) {
    TweenState& state = m_slots[index];
    if (!TargetAlive(state)) {
        Release(index);
        return;
    }
    state.elapsed = 0.0f;
    state.delayElapsed = 0.0f;
    state.completedLoops = 0;
    state.complete = false;
    state.playing = true;
    // The captured start value is kept, so a tween that began at 5 goes back to 5 without reading
    // its target again. One that has not started writes nothing.
    if (state.started) {
        Apply(index, CycleFraction(state, 0.0f));
    }
}

void TweenStorage::Kill(uint32_t index, bool complete) {
    TweenState& state = m_slots[index];
    if (!TargetAlive(state)) {
        Release(index);
        return;
    }
    if (complete && !state.complete) {
        if (!state.started && !CaptureStart(index)) {
            return;
        }
        // An endless tween completes at the end of its current cycle.
        if (state.loops >= 0) {
            state.completedLoops = state.loops - 1;
        }
        state.elapsed = state.duration;
        // Set before OnComplete so that a Kill(true) from inside it goes straight to the release
        // and does not call it again.
        state.complete = true;
        state.playing = false;
        if (!Apply(index, CycleFraction(state, 1.0f))) {
            return;
        }
        if (!Invoke(index, &TweenState::onComplete, [](auto& callback) { callback(); })) {
            return;
        }
    }
    if (m_slots[index].alive) {
        Release(index);
    }
}

void TweenStorage::KillAll(bool complete) {
    const std::size_t count = m_slots.size();
    // The count is fixed up front, so tweens that OnComplete callbacks add in new slots are not
    // killed.
    for (std::size_t i = 0; i < count; ++i) {
        if (m_slots[i].alive) {
            Kill(static_cast<uint32_t>(i), complete);
        }
    }
}

void TweenStorage::Release(uint32_t index) {
    TweenState& state = m_slots[index];
    const uint32_t generation = state.generation + 1;
    // Frees the callbacks and Refs now, not when the slot is reused.
    state = TweenState{};
    state.generation = generation;
    m_free.push_back(index);
    --m_activeCount;
}

}  // namespace engine::tween
