#pragma once

#include <cstdint>
#include <optional>
#include <tuple>

#include "MainMenu/Views/IMainMenuView.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Injectable.h"
#include "engine/di/Optional.h"
#include "engine/tween/TweenManager.h"

namespace engine::tween {
class TweenAnimation;
}
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui
namespace GRVN::Game::Characters::UI {
class ProgressBar;
}

namespace GRVN::MainMenu::Views {

// The main menu screen: the map progress bar with its bounce and glow animations, the enemies
// label, and the play and settings buttons.
class MainMenuView : public engine::di::Injectable<MainMenuView, engine::Behaviour>,
                     public IMainMenuView,
                     public engine::di::IInitializable,
                     public engine::di::IDisposable {
public:
    using Interfaces = std::tuple<IMainMenuView, engine::di::IInitializable, engine::di::IDisposable>;

    // What the scene gives the view. Either animation may be absent; without the bounce the
    // bar animates at once.
    struct Settings {
        engine::Ref<Game::Characters::UI::ProgressBar> mapProgressBar;
        engine::Ref<engine::ui::Button> playButton;
        engine::Ref<engine::ui::Text> enemiesText;
        engine::Ref<engine::ui::Button> settingsButton;
        engine::Ref<engine::tween::TweenAnimation> mapBounceAnimation;
        engine::Ref<engine::tween::TweenAnimation> mapGlowAnimation;
    };

    explicit MainMenuView(Settings settings);

    // Tween components are not injected by the container, so the view hands the project's tween
    // manager to its own two; without a manager they have no tween and the bar animates at once.
    void Construct(engine::di::Optional<engine::tween::TweenManager> tweenManager);

    void Initialize() override;
    void Dispose() override;

    engine::EventSource<> PlayButtonClicked() override { return engine::EventSource<>(m_playButtonClicked); }
    engine::EventSource<> SettingsButtonClicked() override { return engine::EventSource<>(m_settingsButtonClicked); }
    void SetProgress(float progress) override;
    // The container initialises the screen before the scene's objects wake, when the tween
    // components have not made their tweens yet; a request made before the view's Start waits
    // for it, so that the bounce plays first as it does later.
    void AnimateProgress(float progress) override;
    void SetEnemiesCount(int32_t count) override;

protected:
    void Start() override;

private:
    void ManageListeners(bool add);
    void OnPlayButtonClicked();
    void OnSettingsButtonClicked();

    engine::Ref<Game::Characters::UI::ProgressBar> m_mapProgressBar;
    engine::Ref<engine::ui::Button> m_playButton;
    engine::Ref<engine::ui::Text> m_enemiesText;
    engine::Ref<engine::ui::Button> m_settingsButton;
    engine::Ref<engine::tween::TweenAnimation> m_mapBounceAnimation;
    engine::Ref<engine::tween::TweenAnimation> m_mapGlowAnimation;
    engine::Event<> m_playButtonClicked;
    engine::Event<> m_settingsButtonClicked;
    bool m_listenersAdded = false;
    bool m_started = false;
    std::optional<float> m_pendingProgress;
};

}  // namespace GRVN::MainMenu::Views
