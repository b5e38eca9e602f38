#pragma once

#include "Game/UI/Modals/Popups/BasePopup.h"
#include "engine/core/Ref.h"

namespace engine::animation {
class Animation;
}
namespace engine::ui {
class Button;
}

namespace GRVN::Game::UI::Modals::Popups::Settings {

// The settings popup. Its close button plays the animation's default clip backwards; the
// popup closes when the clip's event "OnAnimationEnded" is reached on the way back to its
// start. The same event reached while opening does nothing.
class SettingsPopup : public BasePopup {
public:
    // The function name the clip's closing event calls.
    static constexpr const char* ANIMATION_ENDED_EVENT = "OnAnimationEnded";

    SettingsPopup(engine::Ref<engine::ui::Button> closeButton, engine::Ref<engine::animation::Animation> animation);

    bool IsClosing() const { return m_isClosing; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnShown() override {}
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void OnCloseButtonClicked();
    void OnAnimationEnded();

    engine::Ref<engine::ui::Button> m_closeButton;
    engine::Ref<engine::animation::Animation> m_animation;
    bool m_isClosing = false;
};

}  // namespace GRVN::Game::UI::Modals::Popups::Settings
