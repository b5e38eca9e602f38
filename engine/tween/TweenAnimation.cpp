/*
 * Builds a tween from a component's settings and drives it through a stored handle. The tween
 * needs both the manager from Construct and the Awake call, so whichever comes second makes it.
 * MakeTween leaves it paused, and its callers decide whether it runs. Play and Restart make a new
 * one when the handle is no longer active, for example after Kill.
 */
#include "engine/tween/TweenAnimation.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine::tween {

TweenAnimation::TweenAnimation(TweenAnimationSettings settings) : m_settings(std::move(settings)) {}

void TweenAnimation::Construct(TweenManager& tweenManager) {
    m_tweenManager = &tweenManager;
    // Before Awake only the pointer is stored; a tween that is already active is kept even if
    // another manager is passed.
    if (m_awake && !m_tween.IsActive() && MakeTween() && m_settings.autoPlay) {
        m_tween.Play();
    }
}

Ref<TweenAnimation> TweenAnimation::FindById(const GameObject& object, const std::string& id) {
    for (const auto& animation : object.GetComponents<TweenAnimation>()) {
        if (animation->Id() == id) {
            return animation;
        }
    }
    return Ref<TweenAnimation>();
}

void TweenAnimation::Awake() {
    m_awake = true;
    if (m_tweenManager != nullptr && MakeTween() && m_settings.autoPlay) {
        m_tween.Play();
    }
}

void TweenAnimation::OnDestroy() {
    Kill();
}

bool TweenAnimation::MakeTween() {
    if (m_tweenManager == nullptr) {
        Log::Error(
            fmt::format("TweenAnimation '{}' on '{}' has no tween manager", m_settings.id, GetGameObject().Name()));
        return false;
    }
    // The callbacks are copied out of the settings, so the tween can be made again after Kill.
    const TweenAnimationSettings& s = m_settings;
    Tween tween;
    switch (s.kind) {
        case TweenKind::Value:
            tween = m_tweenManager->Value(s.from ? s.from->x : 0.0f, s.to.x, s.duration, s.valueSetter);
            break;
        case TweenKind::Color:
            // A set start colour wins over the getter; with neither, the tween starts from (0, 0,
            // 0, 0).
            tween = !s.from && s.colorGetter
                        ? m_tweenManager->Color(s.colorGetter, s.colorSetter, s.to, s.duration)
                        : m_tweenManager->Color(s.from.value_or(glm::vec4(0.0f)), s.to, s.duration, s.colorSetter);
            break;
        case TweenKind::Fade:
            tween = m_tweenManager->Fade(s.colorGetter, s.colorSetter, s.to.x, s.duration);
            break;
        case TweenKind::Move:
        case TweenKind::LocalMove:
        case TweenKind::Scale: {
            GameObject* target = s.target.IsAlive() ? s.target.Get() : &GetGameObject();
            if (target == nullptr || target->IsDestroyed()) {
                Log::Error(fmt::format("TweenAnimation '{}' on '{}' has no target", s.id, GetGameObject().Name()));
                return false;
            }
            const glm::vec3 to(s.to);
            Transform& transform = target->GetTransform();
            tween = s.kind == TweenKind::Move        ? m_tweenManager->Move(transform, to, s.duration)
                    : s.kind == TweenKind::LocalMove ? m_tweenManager->LocalMove(transform, to, s.duration)
                                                     : m_tweenManager->Scale(transform, to, s.duration);
            break;
        }
    }
    // Auto-kill is off so that Restart finds a completed tween still there. The component binding
    // has a field of its own, so a transform tween stays tied to its target object as well.
    tween.SetEase(s.ease)
        .SetLoops(s.loops, s.loopType)
        .SetDelay(s.delay)
        .SetUnscaledTime(s.unscaledTime)
        .SetAutoKill(false)
        .BindTo(GetRef());
    // Value and Color were given their start value when they were created.
    if (s.from && s.kind != TweenKind::Value && s.kind != TweenKind::Color) {
        tween.From(*s.from);
    }
    tween.Pause();
    m_tween = tween;
    return true;
}

void TweenAnimation::Play() {
    if (!m_tween.IsActive() && !MakeTween()) {
        return;
    }
    m_tween.Play();
}

void TweenAnimation::Pause() {
    m_tween.Pause();
}

void TweenAnimation::Restart() {
    if (!m_tween.IsActive() && !MakeTween()) {
        return;
    }
    // A tween fresh from MakeTween is paused; the storage's Restart sets it playing.
    m_tween.Restart();
}

void TweenAnimation::Kill(bool complete) {
    m_tween.Kill(complete);
    m_tween = Tween();
}

}  // namespace engine::tween
