#pragma once

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace engine::ui {
class CanvasGroup;
class RectTransform;
}  // namespace engine::ui

namespace GRVN::Game::UI::HUD {

// The on-screen part of a stick: a component on the stick's rect (a raycast-target image catches
// the finger) that turns the pointer's down, drags and up into its stick's calls and moves two
// graphics, the background ring that jumps under the finger and the knob that follows it. The
// knob is a child of the ring, anchored at its centre. While the stick is hidden the view fades
// its object out and lets pointers through (a CanvasGroup on the object does both). Events
// without a screen are ignored.
class AJoystickView : public engine::Behaviour,
                      public engine::ui::IPointerDownHandler,
                      public engine::ui::IDragHandler,
                      public engine::ui::IPointerUpHandler {
public:
    // The ring's anchored position now is where it goes back to after each touch.
    void SetGraphics(engine::Ref<engine::ui::RectTransform> background,
                     engine::Ref<engine::ui::RectTransform> shotHint);
    const engine::Ref<engine::ui::RectTransform>& Background() const { return m_background; }
    const engine::Ref<engine::ui::RectTransform>& ShotHint() const { return m_shotHint; }

protected:
    void Start() override;
    void Update() override;

    virtual bool IsStickVisible() const = 0;

    // The knob at the ring's centre and the ring where the scene put it.
    void ResetGraphics();
    void PlaceBackground(const glm::vec2& anchoredPosition);
    void PlaceShotHint(const glm::vec2& anchoredPosition);
    // The ring's width, 0 without a ring.
    float BackgroundWidth() const;
    // The event's point in the ring's space (relative to its pivot); zero without a ring or a
    // screen.
    glm::vec2 BackgroundPoint(const engine::ui::PointerEventData& data) const;

private:
    void ApplyVisibility();

    engine::Ref<engine::ui::RectTransform> m_background;
    engine::Ref<engine::ui::RectTransform> m_shotHint;
    engine::Ref<engine::ui::CanvasGroup> m_group;
    glm::vec2 m_defaultBgPosition{0.0f};
    bool m_shownVisible = true;
};

}  // namespace GRVN::Game::UI::HUD
