#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "engine/tween/TweenState.h"

namespace engine::tween {

// The tweens of one manager in reused slots, and the rules of advancing them. Slots live in
// a deque so that a tween made inside a callback never moves the others; a finished slot goes
// to a free list and is reused with a new generation, which old handles then fail to match.
// Every callback is moved out of its slot for the call, so a callback may kill, restart or
// re-target its own tween, or make and kill others, while it runs.
class TweenStorage {
public:
    // A new playing tween; its index and generation identify it.
    uint32_t Create(TweenKind kind, float duration);
    // The live tween of this index and generation, or null once it has been released.
    TweenState* Find(uint32_t index, uint32_t generation);
    const TweenState* Find(uint32_t index, uint32_t generation) const;
    // The slot of a tween just made, for its factory to fill in.
    TweenState& At(uint32_t index) { return m_slots[index]; }

    // One update pass: every tween made before the pass advances by its delta.
    void Update(float scaledDelta, float unscaledDelta);
    void Restart(uint32_t index);
    void Kill(uint32_t index, bool complete);
    void KillAll(bool complete);
    int32_t ActiveCount() const { return m_activeCount; }

private:
    void Step(uint32_t index, float delta);
    bool TargetAlive(const TweenState& state) const;
    // Reads the start value from the target unless one was given; false if the tween went away.
    bool CaptureStart(uint32_t index);
    // Writes the value at `fraction` of the way from start to end; false if the tween went away.
    bool Apply(uint32_t index, float fraction);
    bool NotifyComplete(uint32_t index);
    void Release(uint32_t index);

    // Calls the slot's callback moved out of the slot; false when the tween was released during
    // the call. The callback goes back unless the call installed a new one.
    template <typename Signature, typename Body>
    bool Invoke(uint32_t index, std::function<Signature> TweenState::*member, Body&& body);

    std::deque<TweenState> m_slots;
    std::vector<uint32_t> m_free;
    uint64_t m_pass = 0;
    int32_t m_activeCount = 0;
};

}  // namespace engine::tween
