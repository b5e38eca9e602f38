/*
 * Turns a list of authored tween settings into live tweens and replays them. The first Play with a
 * manager builds them through Make, which also starts them; later calls only restart the kept
 * handles. SetDuration rewrites the settings first, so the new length holds both for tweens built
 * later and for those it rebuilds at once.
 */
#include "Game/Characters/Attacks/Projectiles/EffectTweens.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenKind.h"
#include "engine/tween/TweenManager.h"

namespace GRVN::Game::Characters::Attacks::Projectiles {

using engine::tween::TweenKind;

void EffectTweens::Play(engine::tween::TweenManager* manager, const engine::Ref<engine::Component>& owner) {
    if (!m_generated) {
        // Without a manager the flag stays false, so the next call tries again.
        if (manager) {
            Make(*manager, owner);
            m_generated = true;
        }
        return;
    }
    for (engine::tween::Tween& tween : m_tweens) {
        tween.Restart();
    }
}

void EffectTweens::SetDuration(float seconds, engine::tween::TweenManager* manager,
                               const engine::Ref<engine::Component>& owner) {
    for (engine::tween::TweenAnimationSettings& settings : m_settings) {
        settings.duration = seconds;
    }
    if (m_generated && manager) {
        // Make turns auto-kill off, so the old tweens are killed here, before Make clears the
        // handles to them.
        for (engine::tween::Tween& tween : m_tweens) {
            tween.Kill();
        }
        Make(*manager, owner);
    }
}

void EffectTweens::Make(engine::tween::TweenManager& manager, const engine::Ref<engine::Component>& owner) {
    m_tweens.clear();
    engine::Component* component = owner.Get();
    if (!component) {
        return;
    }
    for (const engine::tween::TweenAnimationSettings& s : m_settings) {
        engine::tween::Tween tween;
        // A setting without a live target acts on the object that carries the owner.
        engine::GameObject* target = s.target.IsAlive() ? s.target.Get() : &component->GetGameObject();
        switch (s.kind) {
            case TweenKind::Value:
                // Only x counts for a plain number; a missing start means 0.
                tween = manager.Value(s.from ? s.from->x : 0.0f, s.to.x, s.duration, s.valueSetter);
                break;
            case TweenKind::Move:
                tween = manager.Move(target->GetTransform(), glm::vec3(s.to), s.duration);
                break;
            case TweenKind::LocalMove:
                tween = manager.LocalMove(target->GetTransform(), glm::vec3(s.to), s.duration);
                break;
            case TweenKind::Scale:
                tween = manager.Scale(target->GetTransform(), glm::vec3(s.to), s.duration);
                break;
            default:
                // Other kinds are left out, so m_tweens can be shorter than m_settings and their
                // indexes need not match.
                continue;
        }
        // Without auto-kill a finished tween stays usable, which Play needs to restart it.
        tween.SetEase(s.ease).SetLoops(s.loops, s.loopType).SetDelay(s.delay).SetAutoKill(false).BindTo(owner);
        // Value tweens already took their start as an argument above.
        if (s.from && s.kind != TweenKind::Value) {
            tween.From(glm::vec3(*s.from));
        }
        tween.Play();
        m_tweens.push_back(tween);
    }
}

}  // namespace GRVN::Game::Characters::Attacks::Projectiles
