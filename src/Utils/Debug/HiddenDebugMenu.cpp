/*
 * Watches the touches each Update and, once enough fingers are down and each passes the touch
 * test, activates the listed objects and removes its own component, so the reveal happens once.
 * Construct supplies the touch input and the screen; until the touches are there Update does
 * nothing. Awake fills in the corner test unless the settings brought their own.
 */
#include "Utils/Debug/HiddenDebugMenu.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchInput.h"
#include "engine/platform/Screen.h"

namespace GRVN::Utils::Debug {

HiddenDebugMenu::HiddenDebugMenu(Settings settings)
    : m_screenPosition(settings.screenPosition),
      m_numberOfFingers(settings.numberOfFingers),
      m_debugMenusToShow(std::move(settings.debugMenusToShow)),
      m_checkTouchFunc(std::move(settings.checkTouchFunc)) {}

void HiddenDebugMenu::Construct(std::shared_ptr<engine::input::TouchInput> touches,
                                std::shared_ptr<engine::platform::Screen> screen) {
    m_touches = std::move(touches);
    m_screen = std::move(screen);
    MeasureScreen();
}

void HiddenDebugMenu::MeasureScreen() {
    // Without a screen the halves keep their last values, 0 at first.
    if (m_screen) {
        m_screenHalfWidth = static_cast<float>(m_screen->Width()) * 0.5f;
        m_screenHalfHeight = static_cast<float>(m_screen->Height()) * 0.5f;
    }
}

void HiddenDebugMenu::ShowDebugMenus(bool show) {
    for (auto& object : m_debugMenusToShow) {
        // A reference that yields null is skipped; the rest still change.
        if (auto* target = object.Get()) {
            target->SetActive(show);
        }
    }
}

bool HiddenDebugMenu::IsTouchingScreen(const engine::input::Touch& touch) {
    return touch.phase != engine::input::TouchPhase::Ended && touch.phase != engine::input::TouchPhase::Canceled;
}

void HiddenDebugMenu::Finish() {
    GetScene().Manager().Destroy(*this);
}

bool HiddenDebugMenu::IsInCorner(const glm::vec2& point) const {
    // Screen points have their origin at the lower-left corner, y growing upwards.
    const bool left = point.x < m_screenHalfWidth;
    // On a 1920 by 1080 screen the halves are 960 and 540: (100, 1000) is top left, and a point
    // exactly on a half line counts as right or top.
    const bool top = point.y >= m_screenHalfHeight;
    switch (m_screenPosition) {
        case ScreenPosition::TopLeft:
            return left && top;
        case ScreenPosition::TopRight:
            return !left && top;
        case ScreenPosition::BottomLeft:
            return left && !top;
        case ScreenPosition::BottomRight:
            return !left && !top;
    }
    return false;
}

void HiddenDebugMenu::Awake() {
#ifdef GRVN_DEVELOPMENT_BUILD
    if (!m_checkTouchFunc) {
        m_checkTouchFunc = [this](const glm::vec2& point) { return IsInCorner(point); };
    }
#else
    Finish();
#endif
}

void HiddenDebugMenu::Update() {
    if (!m_touches || m_touches->TouchCount() < static_cast<std::size_t>(m_numberOfFingers)) {
        return;
    }
    // The window may have been resized since.
    MeasureScreen();
    for (const engine::input::Touch& touch : m_touches->Touches()) {
        // One touch that has ended or lies elsewhere rejects the frame, so three fingers in the
        // corner and a fourth outside it reveal nothing.
        if (!IsTouchingScreen(touch) || !m_checkTouchFunc || !m_checkTouchFunc(touch.position)) {
            return;
        }
    }
    ShowDebugMenus(true);
    Finish();
}

}  // namespace GRVN::Utils::Debug
