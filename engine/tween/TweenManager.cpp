/*
 * Creates tweens in a shared storage and advances them in the application's animation phase. The
 * factory methods follow one pattern: reserve a slot with Create, fill in its end value and
 * callbacks or target, and return a handle made from the slot's index and generation. No value is
 * read from or written to a target at creation; the storage does that at a later advance, which
 * leaves time to chain setters on the handle.
 */
#include "engine/tween/TweenManager.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenStorage.h"

namespace engine::tween {

TweenManager::TweenManager(Application& application)
    : m_application(application),
      m_storage(std::make_shared<TweenStorage>()),
      m_phaseCallback(Delegate<>::From(this, &TweenManager::OnAnimationPhase)) {
    m_application.AddPhaseCallback(FramePhase::Animation, m_phaseCallback);
}

TweenManager::~TweenManager() {
    // The application would otherwise go on calling a destroyed manager; the delegate is kept as a
    // member so that the same one can be removed.
    m_application.RemovePhaseCallback(FramePhase::Animation, m_phaseCallback);
}

void TweenManager::OnAnimationPhase() {
    const Time& time = m_application.GetTime();
    Update(time.DeltaTime(), time.UnscaledDeltaTime());
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
    m_storage->Update(deltaTime, unscaledDeltaTime);
}

void TweenManager::KillAll(bool complete) {
    m_storage->KillAll(complete);
}

int32_t TweenManager::ActiveCount() const {
    return m_storage->ActiveCount();
}

// Reads the generation as it is now, so it must run while the slot still holds the tween just
// created.
Tween TweenManager::MakeHandle(uint32_t index) const {
    return Tween(m_storage, index, m_storage->At(index).generation);
}

Tween TweenManager::Value(float from, float to, float duration, std::function<void(float)> setter) {
    const uint32_t index = m_storage->Create(TweenKind::Value, duration);
    // The reference is taken after Create because Create may add a slot.
    TweenState& state = m_storage->At(index);
    state.from = glm::vec4(from);
    state.to = glm::vec4(to);
    state.hasFrom = true;
    state.valueSetter = std::move(setter);
    return MakeHandle(index);
}

Tween TweenManager::Color(const glm::vec4& from, const glm::vec4& to, float duration,
                          std::function<void(const glm::vec4&)> setter) {
    const uint32_t index = m_storage->Create(TweenKind::Color, duration);
    TweenState& state = m_storage->At(index);
    state.from = from;
    state.to = to;
    state.hasFrom = true;
    state.colorSetter = std::move(setter);
    return MakeHandle(index);
}

Tween TweenManager::Color(std::function<glm::vec4()> getter, std::function<void(const glm::vec4&)> setter,
                          const glm::vec4& to, float duration) {
    const uint32_t index = m_storage->Create(TweenKind::Color, duration);
    TweenState& state = m_storage->At(index);
    state.to = to;
    // hasFrom stays false, so CaptureStart calls this getter once any delay has passed, unless
    // From is used first.
    state.colorGetter = std::move(getter);
    state.colorSetter = std::move(setter);
    return MakeHandle(index);
}

Tween TweenManager::Fade(std::function<glm::vec4()> getter, std::function<void(const glm::vec4&)> setter, float toAlpha,
                         float duration) {
    const uint32_t index = m_storage->Create(TweenKind::Fade, duration);
    TweenState& state = m_storage->At(index);
    state.to = glm::vec4(toAlpha);
    state.colorGetter = std::move(getter);
    state.colorSetter = std::move(setter);
    return MakeHandle(index);
}

Tween TweenManager::MakeTransformTween(TweenKind kind, Transform& target, const glm::vec3& to, float duration) {
    const uint32_t index = m_storage->Create(kind, duration);
    TweenState& state = m_storage->At(index);
    state.to = glm::vec4(to, 0.0f);
    // The start position or scale is not read here: if the object moves from x 0 to x 5 during the
    // delay, a Move tween without From starts at 5.
    state.object = target.GetGameObject().GetRef();
    state.boundToObject = true;
    return MakeHandle(index);
}

Tween TweenManager::Move(Transform& target, const glm::vec3& to, float duration) {
    return MakeTransformTween(TweenKind::Move, target, to, duration);
}

Tween TweenManager::LocalMove(Transform& target, const glm::vec3& to, float duration) {
    return MakeTransformTween(TweenKind::LocalMove, target, to, duration);
}

Tween TweenManager::Scale(Transform& target, const glm::vec3& to, float duration) {
    return MakeTransformTween(TweenKind::Scale, target, to, duration);
}

}  // namespace engine::tween
