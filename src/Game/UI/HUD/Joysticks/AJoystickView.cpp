/*
 * Fades a stick's object in and out with the stick's visibility and moves the ring and knob on
 * behalf of derived views. SetGraphics records the ring's rest position, Start finds or adds the
 * group, and Update then compares the stick's state with the last one shown, touching the group
 * only on a change.
 */
#include "Game/UI/HUD/Joysticks/AJoystickView.h"

#include <utility>

#include "Game/UI/HUD/Joysticks/JoystickRect.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace GRVN::Game::UI::HUD {

void AJoystickView::SetGraphics(engine::Ref<engine::ui::RectTransform> background,
                                engine::Ref<engine::ui::RectTransform> shotHint) {
    m_background = std::move(background);
    m_shotHint = std::move(shotHint);
    if (m_background) {
        // Read only here, so a second call while the ring is displaced would make that spot its
        // rest position.
        m_defaultBgPosition = m_background->AnchoredPosition();
    }
}

void AJoystickView::Start() {
    m_group = GetGameObject().GetComponent<engine::ui::CanvasGroup>();
    if (!m_group) {
        m_group = GetGameObject().AddComponent<engine::ui::CanvasGroup>();
    }
    // Stored as the opposite of the current state so that the first ApplyVisibility gets past its
    // early return: a stick visible now stores false, then sees true and sets alpha to 1.
    m_shownVisible = !IsStickVisible();
    ApplyVisibility();
}

void AJoystickView::Update() {
    ApplyVisibility();
}

void AJoystickView::ApplyVisibility() {
    const bool visible = IsStickVisible();
    if (visible == m_shownVisible || !m_group) {
        return;
    }
    m_shownVisible = visible;
    m_group->SetAlpha(visible ? 1.0f : 0.0f);
    m_group->SetBlocksRaycasts(visible);
    // A stick hidden in the middle of a touch would otherwise reappear with its knob off centre.
    if (!visible) {
        ResetGraphics();
    }
}

void AJoystickView::ResetGraphics() {
    PlaceShotHint(glm::vec2(0.0f));
    PlaceBackground(m_defaultBgPosition);
}

void AJoystickView::PlaceBackground(const glm::vec2& anchoredPosition) {
    if (m_background) {
        m_background->SetAnchoredPosition(anchoredPosition);
    }
}

void AJoystickView::PlaceShotHint(const glm::vec2& anchoredPosition) {
    if (m_shotHint) {
        m_shotHint->SetAnchoredPosition(anchoredPosition);
    }
}

float AJoystickView::BackgroundWidth() const {
    return m_background ? m_background->SizeDelta().x : 0.0f;
}

glm::vec2 AJoystickView::BackgroundPoint(const engine::ui::PointerEventData& data) const {
    if (!m_background || !data.screen) {
        return glm::vec2(0.0f);
    }
    const auto rect = JoystickRect::Measure(m_background->GetGameObject(), *data.screen, data.position);
    return rect ? rect->localPoint : glm::vec2(0.0f);
}

}  // namespace GRVN::Game::UI::HUD
