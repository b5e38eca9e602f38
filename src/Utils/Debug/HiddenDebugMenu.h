#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Ref.h"
#include "engine/di/Injectable.h"
#include "engine/input/TouchInput.h"
#include "engine/platform/Screen.h"

namespace engine {
class GameObject;
}

namespace GRVN::Utils::Debug {

// The hidden reveal gesture: `m_numberOfFingers` fingers held at once in the chosen corner of
// the screen activate the debug objects it lists, then the component ends itself. A release
// build removes it when it wakes, so the gesture never runs and the listed objects keep the state
// the scene gives them.
class HiddenDebugMenu : public engine::di::Injectable<HiddenDebugMenu, engine::Behaviour> {
public:
    enum class ScreenPosition : int32_t { TopLeft = 0, TopRight = 1, BottomLeft = 2, BottomRight = 3 };

    struct Settings {
        ScreenPosition screenPosition = ScreenPosition::TopLeft;
        int32_t numberOfFingers = 3;
        std::vector<engine::Ref<engine::GameObject>> debugMenusToShow;
        // Whether a touch at that screen point counts; the corner test when empty.
        std::function<bool(const glm::vec2&)> checkTouchFunc;
    };

    explicit HiddenDebugMenu(Settings settings);

    void Construct(std::shared_ptr<engine::input::TouchInput> touches,
                   std::shared_ptr<engine::platform::Screen> screen);

    // Activates (or deactivates) the listed objects, in list order.
    void ShowDebugMenus(bool show);
    // Down on the screen: neither ended nor cancelled.
    static bool IsTouchingScreen(const engine::input::Touch& touch);
    // Removes this component; its object stays.
    void Finish();
    // Whether the point lies in the chosen corner: the quarter of the screen on that side of
    // both half lines.
    bool IsInCorner(const glm::vec2& point) const;

protected:
    void Awake() override;
    void Update() override;

private:
    void MeasureScreen();

    ScreenPosition m_screenPosition;
    int32_t m_numberOfFingers;
    std::vector<engine::Ref<engine::GameObject>> m_debugMenusToShow;
    std::function<bool(const glm::vec2&)> m_checkTouchFunc;
    float m_screenHalfWidth = 0.0f;
    float m_screenHalfHeight = 0.0f;
    std::shared_ptr<engine::input::TouchInput> m_touches;
    std::shared_ptr<engine::platform::Screen> m_screen;
};

constexpr auto EnumEntries(HiddenDebugMenu::ScreenPosition) {
    using P = HiddenDebugMenu::ScreenPosition;
    return std::array{engine::EnumEntry{P::TopLeft, "TopLeft"}, engine::EnumEntry{P::TopRight, "TopRight"},
                      engine::EnumEntry{P::BottomLeft, "BottomLeft"}, engine::EnumEntry{P::BottomRight, "BottomRight"}};
}

}  // namespace GRVN::Utils::Debug
