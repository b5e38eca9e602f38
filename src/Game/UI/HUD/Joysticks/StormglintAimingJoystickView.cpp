/*
 * Feeds a finger's press, drag and release to the aiming stick and mirrors the stick's state in
 * the ring, the knob and two hint objects. A press fixes the starting point that later drags
 * subtract, and m_down keeps drags and releases without an accepted press away from the stick. The
 * hints are refreshed from the stick's flags after a press or release as well as in Update.
 */
#include "Game/UI/HUD/Joysticks/StormglintAimingJoystickView.h"

#include <algorithm>
#include <utility>

#include "Game/UI/HUD/Joysticks/JoystickRect.h"
#include "Game/UI/HUD/StormglintAimingJoystick.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace GRVN::Game::UI::HUD {
namespace {

// Compares first because this runs each frame for both hints; an object already in the wanted
// state is left alone.
void ShowObject(const engine::Ref<engine::GameObject>& object, bool show) {
    if (object && object->ActiveSelf() != show) {
        object->SetActive(show);
    }
}

}  // namespace

void StormglintAimingJoystickView::SetStick(std::shared_ptr<StormglintAimingJoystick> stick) {
    m_stick = std::move(stick);
    ShowHints();
}

void StormglintAimingJoystickView::SetHints(engine::Ref<engine::GameObject> fireHint,
                                            engine::Ref<engine::GameObject> fireArea) {
    m_fireHint = std::move(fireHint);
    m_fireArea = std::move(fireArea);
    ShowHints();
}

void StormglintAimingJoystickView::ShowHints() {
    ShowObject(m_fireHint, m_stick && m_stick->IsFireHintShown());
    ShowObject(m_fireArea, m_stick && m_stick->IsFireAreaActive());
}

bool StormglintAimingJoystickView::IsStickVisible() const {
    return m_stick && m_stick->IsVisible();
}

void StormglintAimingJoystickView::Update() {
    AJoystickView::Update();
    ShowHints();
}

// Clamps x first, then pulls the point onto the circle only below the centre. For width 200, (150,
// 300) gives (100, 300), while (60, -120) gives about (44.7, -89.4).
glm::vec2 StormglintAimingJoystickView::KnobPosition(const glm::vec2& point, float width) {
    const float radius = 0.5f * width;
    glm::vec2 knob(std::clamp(point.x, -radius, radius), point.y);
    if (knob.y < 0.0f && glm::dot(knob, knob) > radius * radius) {
        knob = glm::normalize(knob) * radius;
    }
    return knob;
}

void StormglintAimingJoystickView::OnPointerDown(const engine::ui::PointerEventData& data) {
    if (!data.screen || !IsStickVisible()) {
        return;
    }
    const auto rect = JoystickRect::Measure(GetGameObject(), *data.screen, data.position);
    if (!rect) {
        return;
    }
    m_down = true;
    m_startingPoint = rect->StickPoint();
    // The press passes the normalized point itself; drags pass the offset from it.
    m_stick->PointerDown(rect->Normalize(m_startingPoint));
    PlaceShotHint(glm::vec2(0.0f));
    PlaceBackground(glm::vec2(m_startingPoint.x - rect->size.x, m_startingPoint.y));
    ShowHints();
}

void StormglintAimingJoystickView::OnDrag(const engine::ui::PointerEventData& data) {
    if (!m_down || !data.screen) {
        return;
    }
    const auto rect = JoystickRect::Measure(GetGameObject(), *data.screen, data.position);
    if (!rect) {
        return;
    }
    const glm::vec2 backgroundPoint = BackgroundPoint(data);
    const float width = BackgroundWidth();
    // A missing ring or a zero side gives a zero ring position instead of a division by zero.
    const glm::vec2 ringSize = Background() ? Background()->SizeDelta() : glm::vec2(0.0f);
    const glm::vec2 normalizedBg =
        ringSize.x > 0.0f && ringSize.y > 0.0f ? backgroundPoint / ringSize : glm::vec2(0.0f);
    m_stick->Drag(rect->Normalize(rect->StickPoint() - m_startingPoint), normalizedBg);
    PlaceShotHint(KnobPosition(backgroundPoint, width));
}

void StormglintAimingJoystickView::OnPointerUp(const engine::ui::PointerEventData&) {
    if (!m_down) {
        return;
    }
    m_down = false;
    m_stick->PointerUp();
    ResetGraphics();
    // Runs after PointerUp so the hints show the flags as the release left them.
    ShowHints();
}

}  // namespace GRVN::Game::UI::HUD
