/*
 * Turns calls on a handle into reads and changes of one slot in the shared tween storage. The slot
 * is looked up again by index and generation on each call, so a stale handle finds nothing.
 * Setters go through Modify and only write fields, which the storage reads at a later advance;
 * Restart and Kill are passed on to the storage because they may write values or run callbacks at
 * once.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenStorage.h"

namespace engine::tween {

template <typename Change>
Tween& Tween::Modify(Change change) {
    // The local shared_ptr keeps the storage alive until the change is done.
    if (const auto storage = m_storage.lock()) {
        if (TweenState* state = storage->Find(m_index, m_generation)) {
            change(*state);
        }
    }
    return *this;
}

// A default-constructed handle fails at the lock, so its index 0 and generation 0 are never
// matched against a real slot.
bool Tween::IsActive() const {
    const auto storage = m_storage.lock();
    return storage && storage->Find(m_index, m_generation) != nullptr;
}

bool Tween::IsPlaying() const {
    const auto storage = m_storage.lock();
    const TweenState* state = storage ? storage->Find(m_index, m_generation) : nullptr;
    return state != nullptr && state->playing && !state->complete;
}

bool Tween::IsComplete() const {
    const auto storage = m_storage.lock();
    const TweenState* state = storage ? storage->Find(m_index, m_generation) : nullptr;
    return state != nullptr && state->complete;
}

int32_t Tween::CompletedLoops() const {
    const auto storage = m_storage.lock();
    const TweenState* state = storage ? storage->Find(m_index, m_generation) : nullptr;
    return state != nullptr ? state->completedLoops : 0;
}

Tween& Tween::SetEase(Ease ease) {
    return Modify([ease](TweenState& state) { state.ease = ease; });
}

Tween& Tween::SetDelay(float seconds) {
    return Modify([seconds](TweenState& state) { state.delay = seconds > 0.0f ? seconds : 0.0f; });
}

Tween& Tween::SetLoops(int32_t loops, LoopType loopType) {
    return Modify([loops, loopType](TweenState& state) {
        // For example, -5 is stored as -1, 0 as 1, and 3 stays 3.
        state.loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        state.loopType = loopType;
    });
}

Tween& Tween::SetUnscaledTime(bool unscaled) {
    return Modify([unscaled](TweenState& state) { state.unscaledTime = unscaled; });
}

Tween& Tween::SetAutoKill(bool autoKill) {
    return Modify([autoKill](TweenState& state) { state.autoKill = autoKill; });
}

Tween& Tween::From(float value) {
    // Fills all four components, so From(2.0f) on a Scale tween starts at (2, 2, 2).
    return From(glm::vec4(value));
}

Tween& Tween::From(const glm::vec3& value) {
    return From(glm::vec4(value, 0.0f));
}

Tween& Tween::From(const glm::vec4& value) {
    return Modify([&value](TweenState& state) {
        state.from = value;
        // Stops CaptureStart from overwriting this value with the target's own.
        state.hasFrom = true;
    });
}

Tween& Tween::BindTo(const Ref<GameObject>& object) {
    return Modify([&object](TweenState& state) {
        state.object = object;
        state.boundToObject = true;
    });
}

Tween& Tween::BindTo(const Ref<Component>& component) {
    return Modify([&component](TweenState& state) {
        state.component = component;
        state.boundToComponent = true;
    });
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    return Modify([&callback](TweenState& state) { state.onUpdate = std::move(callback); });
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    return Modify([&callback](TweenState& state) { state.onComplete = std::move(callback); });
}

void Tween::Play() {
    Modify([](TweenState& state) { state.playing = true; });
}

void Tween::Pause() {
    Modify([](TweenState& state) { state.playing = false; });
}

void Tween::Restart() {
    // The storage's Restart takes a bare index, so the generation has to be checked here;
    // otherwise an old handle would restart whichever tween uses the slot now.
    if (const auto storage = m_storage.lock(); storage && storage->Find(m_index, m_generation)) {
        storage->Restart(m_index);
    }
}

void Tween::Kill(bool complete) {
    if (const auto storage = m_storage.lock(); storage && storage->Find(m_index, m_generation)) {
        storage->Kill(m_index, complete);
    }
}

}  // namespace engine::tween
