/*
 * Runs a crate's collect cycle and its idle tweens. Collect hides the visual layer, notifies
 * listeners and, with a cooldown, waits and shows it again. Update separately compares renderer
 * visibility with the playing flag, so tweens restart or pause only on a change. UpgradeReferendes
 * fills the lists both visibility and tweens depend on, so it has to run after the layer is set.
 */
#include "Game/Crates/BaseCrate.h"

#include <cmath>

#include "engine/async/Awaitables.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/TweenManager.h"

namespace GRVN::Game::Crates {

void BaseCrate::Construct(engine::di::Optional<engine::tween::TweenManager> tweenManager) {
    if (!tweenManager) {
        return;
    }
    // Reaches only tweens already listed, so UpgradeReferendes must have run before this.
    for (const engine::Ref<engine::tween::TweenAnimation>& animation : m_tweenAnimations) {
        if (engine::tween::TweenAnimation* alive = animation.Get()) {
            alive->Construct(*tweenManager);
        }
    }
}

glm::vec3 BaseCrate::Position() const {
    return GetTransform().Position();
}

engine::TransformRef BaseCrate::CrateTransform() const {
    return engine::TransformRef(&const_cast<BaseCrate*>(this)->GetTransform());
}

bool BaseCrate::IsShown() const {
    const engine::GameObject* layer = m_visualLayer.Get();
    return layer != nullptr && layer->ActiveSelf();
}

void BaseCrate::UpgradeReferendes() {
    m_renderers.clear();
    m_tweenAnimations.clear();
    if (engine::GameObject* layer = m_visualLayer.Get()) {
        layer->GetComponentsInChildren<engine::render::Renderer>(m_renderers, true);
        layer->GetComponentsInChildren<engine::tween::TweenAnimation>(m_tweenAnimations, true);
    }
}

void BaseCrate::Update() {
    PlayTweens(AnyRendererVisible());
}

bool BaseCrate::AnyRendererVisible() const {
    for (const engine::Ref<engine::render::Renderer>& renderer : m_renderers) {
        if (const engine::render::Renderer* alive = renderer.Get(); alive && alive->IsVisible()) {
            return true;
        }
    }
    return false;
}

void BaseCrate::PlayTweens(bool play) {
    // Without this check Update would restart the tweens every frame and they would never get past
    // their beginning.
    if (play == m_playingTweens) {
        return;
    }
    m_playingTweens = play;
    for (const engine::Ref<engine::tween::TweenAnimation>& animation : m_tweenAnimations) {
        if (engine::tween::TweenAnimation* alive = animation.Get()) {
            if (play) {
                alive->Restart();
            } else {
                alive->Pause();
            }
        }
    }
}

void BaseCrate::SetVisible(bool isVisible) {
    if (engine::GameObject* layer = m_visualLayer.Get()) {
        layer->SetActive(isVisible);
    }
    // Pauses at once instead of at the next Update. Showing starts nothing here: Update restarts
    // the tweens when a renderer is seen.
    if (!isVisible) {
        PlayTweens(false);
    }
}

engine::Task<> BaseCrate::Collect() {
    if (m_hiddenByCollection) {
        co_return;
    }
    // Read before the event, so the return below matches what listeners were told even if one
    // changes the cooldown.
    const bool comesBack = HasCooldown();
    // Set before the event is raised, so a listener that calls Collect again returns early.
    m_hiddenByCollection = true;
    SetVisible(false);
    m_collected.Invoke(comesBack, GetRefAs<ICrate>());
    if (!comesBack) {
        co_return;
    }
    // Seconds are rounded to whole milliseconds: 2.5 waits 2500.
    co_await engine::WaitRealMilliseconds(static_cast<int64_t>(std::llround(m_collectCooldown * 1000.0f)));
    m_hiddenByCollection = false;
    SetVisible(true);
}

void BaseCrate::Dispose() {
    GetGameObject().GetScene().App().Scenes().Destroy(GetGameObject());
}

}  // namespace GRVN::Game::Crates
