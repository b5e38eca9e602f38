/*
 * Turns presenter requests into changes of the menu's widgets and passes button clicks back as
 * events. Initialize and Dispose hook and unhook the buttons through ManageListeners. An animated
 * progress change runs bounce and glow first and moves the bar when the bounce completes; one
 * requested before Start is parked in m_pendingProgress. Widgets are looked up at each use, so an
 * absent one is skipped.
 */
#include "MainMenu/Views/MainMenuView.h"

#include <string>
#include <utility>

#include "Game/Characters/UI/ProgressBar.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace GRVN::MainMenu::Views {

MainMenuView::MainMenuView(Settings settings)
    : m_mapProgressBar(std::move(settings.mapProgressBar)),
      m_playButton(std::move(settings.playButton)),
      m_enemiesText(std::move(settings.enemiesText)),
      m_settingsButton(std::move(settings.settingsButton)),
      m_mapBounceAnimation(std::move(settings.mapBounceAnimation)),
      m_mapGlowAnimation(std::move(settings.mapGlowAnimation)) {}

void MainMenuView::Construct(engine::di::Optional<engine::tween::TweenManager> tweenManager) {
    if (!tweenManager) {
        return;
    }
    // Iterates over pointers so that the member references are not copied; an absent animation is
    // passed over.
    for (const auto* animation : {&m_mapBounceAnimation, &m_mapGlowAnimation}) {
        if (auto* tween = animation->Get()) {
            tween->Construct(*tweenManager);
        }
    }
}

void MainMenuView::Initialize() {
    ManageListeners(true);
}

void MainMenuView::Dispose() {
    ManageListeners(false);
}

void MainMenuView::ManageListeners(bool add) {
    // Makes repeated calls harmless: a second Initialize adds no duplicate listener, and a Dispose
    // without Initialize removes nothing.
    if (add == m_listenersAdded) {
        return;
    }
    m_listenersAdded = add;
    // Built anew on each call, so removal depends on delegates with the same object and method
    // comparing equal.
    const auto onPlay = engine::Delegate<>::From(this, &MainMenuView::OnPlayButtonClicked);
    const auto onSettings = engine::Delegate<>::From(this, &MainMenuView::OnSettingsButtonClicked);
    auto* playButton = m_playButton.Get();
    auto* settingsButton = m_settingsButton.Get();
    if (add) {
        if (playButton != nullptr) {
            playButton->onClick.AddListener(onPlay);
        }
        if (settingsButton != nullptr) {
            settingsButton->onClick.AddListener(onSettings);
        }
    } else {
        if (playButton != nullptr) {
            playButton->onClick.RemoveListener(onPlay);
        }
        if (settingsButton != nullptr) {
            settingsButton->onClick.RemoveListener(onSettings);
        }
    }
}

void MainMenuView::SetProgress(float progress) {
    if (auto* bar = m_mapProgressBar.Get()) {
        bar->SetProgress(progress, false);
    }
}

void MainMenuView::Start() {
    // Must be set before AnimateProgress is called below, which would otherwise park the value
    // again.
    m_started = true;
    if (m_pendingProgress) {
        const float progress = *m_pendingProgress;
        m_pendingProgress.reset();
        AnimateProgress(progress);
    }
}

void MainMenuView::AnimateProgress(float progress) {
    // Only the latest early request survives: 0.4 followed by 0.6 before Start animates once, to
    // 0.6. Without a bounce component there is nothing to wait for.
    if (!m_started && m_mapBounceAnimation) {
        m_pendingProgress = progress;
        return;
    }
    auto* bounce = m_mapBounceAnimation.Get();
    if (bounce == nullptr || !bounce->HasTween()) {
        if (auto* bar = m_mapProgressBar.Get()) {
            bar->SetProgress(progress, true);
        }
        return;
    }
    bounce->Restart();
    if (auto* glow = m_mapGlowAnimation.Get()) {
        glow->Restart();
    }
    // Captures the bar reference and the value, not `this`, so the callback does not depend on the
    // view still existing.
    bounce->GetTween().OnComplete([bar = m_mapProgressBar, progress] {
        if (auto* shown = bar.Get()) {
            shown->SetProgress(progress, true);
        }
    });
}

void MainMenuView::SetEnemiesCount(int32_t count) {
    if (auto* text = m_enemiesText.Get()) {
        text->SetText(std::to_string(count));
    }
}

void MainMenuView::OnPlayButtonClicked() {
    if (!m_playButtonClicked.Empty()) {
        m_playButtonClicked.Invoke();
    }
}

void MainMenuView::OnSettingsButtonClicked() {
    if (!m_settingsButtonClicked.Empty()) {
        m_settingsButtonClicked.Invoke();
    }
}

}  // namespace GRVN::MainMenu::Views
