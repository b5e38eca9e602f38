#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenAnimationSettings.h"

namespace engine {
class GameObject;
}

namespace engine::tween {

class TweenManager;

// A tween set up on a template and found by its id. Its tween is made, paused unless
// autoPlay, as soon as the component is awake and has its manager (injected through
// Construct, before Awake when the object comes through the container). The tween is kept
// when it completes, so it can be restarted, and dies with the component or its target.
// The manager outlives the component.
class TweenAnimation : public Component {
public:
    explicit TweenAnimation(TweenAnimationSettings settings);

    void Construct(TweenManager& tweenManager);

    // The first TweenAnimation on the object (not its children) with this id, or empty.
    static Ref<TweenAnimation> FindById(const GameObject& object, const std::string& id);

    const std::string& Id() const { return m_settings.id; }
    const TweenAnimationSettings& Settings() const { return m_settings; }
    // Inactive before the tween is made and after Kill.
    Tween GetTween() const { return m_tween; }
    bool HasTween() const { return m_tween.IsActive(); }

    // Resumes the tween, making it anew when it was killed; a complete tween stays complete.
    void Play();
    void Pause();
    // From the start, delay included, and playing; makes the tween anew when it was killed.
    void Restart();
    void Kill(bool complete = false);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // False (logged) when there is no manager or no target.
    bool MakeTween();

    TweenAnimationSettings m_settings;
    TweenManager* m_tweenManager = nullptr;
    Tween m_tween;
    bool m_awake = false;
};

}  // namespace engine::tween
