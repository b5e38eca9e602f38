#pragma once

#include <cstdint>
#include <functional>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace engine::tween {

class TweenStorage;

// A handle to one tween of a TweenManager. It is cheap to copy; once the tween is gone
// (killed, completed with auto-kill, its target destroyed, or its manager gone) every query
// answers false and every setter does nothing. Setters return the handle for chaining and are
// meant to be called before the tween first advances, unless stated otherwise.
class Tween {
public:
    Tween() = default;

    // The tween exists: not killed. A completed tween with auto-kill off stays active.
    bool IsActive() const;
    // Active, not paused and not complete (a tween waiting out its delay is playing).
    bool IsPlaying() const;
    // It ran all its cycles or was completed by Kill(true); only observable while it is kept
    // (auto-kill off, or from its own OnComplete).
    bool IsComplete() const;
    int32_t CompletedLoops() const;

    // OutQuad unless set.
    Tween& SetEase(Ease ease);
    // Seconds waited before the first cycle, on the tween's own clock.
    Tween& SetDelay(float seconds);
    // Total number of cycles; -1 (or any negative) loops forever, 0 counts as 1.
    Tween& SetLoops(int32_t loops, LoopType loopType = LoopType::Restart);
    // Advance by the frame's unscaled delta instead of the scaled one.
    Tween& SetUnscaledTime(bool unscaled);
    // On (the default), the tween is released as it completes; off, it stays, complete, until
    // killed, and can be restarted.
    Tween& SetAutoKill(bool autoKill);
    // The start value, in the tween's own type (Value and Fade read x); without it a Fade,
    // Move, LocalMove or Scale tween reads its start value from the target when it starts.
    Tween& From(float value);
    Tween& From(const glm::vec3& value);
    Tween& From(const glm::vec4& value);
    // Ties the tween to an object or component: once that is destroyed the tween is released
    // silently, without touching it and without OnUpdate or OnComplete. Transform tweens are
    // tied to their object already.
    Tween& BindTo(const Ref<GameObject>& object);
    Tween& BindTo(const Ref<Component>& component);
    // After each advance, once the new value is written. Replaces an earlier callback.
    Tween& OnUpdate(std::function<void()> callback);
    // Once the last cycle ends (after that advance's OnUpdate), or on Kill(true). Replaces an
    // earlier callback; may be set at any time.
    Tween& OnComplete(std::function<void()> callback);

    void Play();
    void Pause();
    // Back to the start (the delay too) and playing; a started tween writes its start value.
    void Restart();
    // Ends the tween. With `complete`, an unfinished tween first jumps to its end value (an
    // endless one to the end of its current cycle) and calls OnComplete.
    void Kill(bool complete = false);

private:
    friend class TweenManager;
    Tween(std::weak_ptr<TweenStorage> storage, uint32_t index, uint32_t generation)
        : m_storage(std::move(storage)), m_index(index), m_generation(generation) {}

    template <typename Change>
    Tween& Modify(Change change);

    std::weak_ptr<TweenStorage> m_storage;
    uint32_t m_index = 0;
    uint32_t m_generation = 0;
};

}  // namespace engine::tween
