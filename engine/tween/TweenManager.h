#pragma once

#include <cstdint>
#include <functional>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>

#include "engine/core/Delegate.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenKind.h"

namespace engine {
class Application;
class Transform;
}  // namespace engine

namespace engine::tween {

class TweenStorage;

// The tweens of one application. Made once per Application (the project container's service)
// and outlived by it; it advances every tween at FramePhase::Animation, after Update and the
// coroutines and before LateUpdate, so LateUpdate and rendering see the frame's tweened values.
// Tweens advance by the frame's scaled delta, or the unscaled one when they ask for it.
// Tweens made during an advance (from a callback) first advance in the next frame; the order
// in which different tweens advance within a frame is not defined. Storage is
// reused: in steady state an advance allocates nothing. Main thread only.
class TweenManager {
public:
    explicit TweenManager(Application& application);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    Tween Value(float from, float to, float duration, std::function<void(float)> setter);
    Tween Color(const glm::vec4& from, const glm::vec4& to, float duration,
                std::function<void(const glm::vec4&)> setter);
    // From the getter's colour when the tween starts.
    Tween Color(std::function<glm::vec4()> getter, std::function<void(const glm::vec4&)> setter, const glm::vec4& to,
                float duration);
    // The alpha of a colour, from its value when the tween starts; the getter is read at each
    // advance so that the other channels keep what others write.
    Tween Fade(std::function<glm::vec4()> getter, std::function<void(const glm::vec4&)> setter, float toAlpha,
               float duration);
    // Transform tweens start from the transform's value when they start and are tied to its object.
    Tween Move(Transform& target, const glm::vec3& to, float duration);
    Tween LocalMove(Transform& target, const glm::vec3& to, float duration);
    Tween Scale(Transform& target, const glm::vec3& to, float duration);

    void KillAll(bool complete = false);
    // Tweens that exist (playing, paused, waiting or kept complete).
    int32_t ActiveCount() const;

    // One advance; the frame phase calls it with the frame's deltas.
    void Update(float deltaTime, float unscaledDeltaTime);

private:
    void OnAnimationPhase();
    Tween MakeHandle(uint32_t index) const;
    Tween MakeTransformTween(TweenKind kind, Transform& target, const glm::vec3& to, float duration);

    Application& m_application;
    std::shared_ptr<TweenStorage> m_storage;
    Delegate<> m_phaseCallback;
};

}  // namespace engine::tween
