/*
 * Keeps a slider's value inside its range and maps pointer positions to it. Pointer input goes
 * from MoveTo through SetNormalizedValue to SetValue, which constrains the value and notifies
 * listeners only on a real change.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Slider::SetRange(float minValue, float maxValue) {
    m_minValue = minValue;
    // std::clamp needs a minimum no greater than the maximum, so this must hold before SetValue
    // constrains anything.
    m_maxValue = std::max(minValue, maxValue);
    SetValue(m_value);
}

void Slider::SetWholeNumbers(bool wholeNumbers) {
    m_wholeNumbers = wholeNumbers;
    SetValue(m_value);
}

void Slider::SetValue(float value) {
    const float constrained = Constrain(value);
    if (constrained == m_value) {
        return;
    }
    m_value = constrained;
    onValueChanged.Invoke(constrained);
}

float Slider::NormalizedValue() const {
    const float range = m_maxValue - m_minValue;
    return range > 0.0f ? (m_value - m_minValue) / range : 0.0f;
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(m_minValue + (m_maxValue - m_minValue) * std::clamp(normalized, 0.0f, 1.0f));
}

float Slider::Constrain(float value) const {
    const float clamped = std::clamp(value, m_minValue, m_maxValue);
    // Rounding can leave the range, hence the second clamp: with a maximum of 2.5, the value 2.5
    // rounds to 3 and comes back to 2.5.
    return m_wholeNumbers ? std::clamp(std::round(clamped), m_minValue, m_maxValue) : clamped;
}

void Slider::OnPointerDown(const PointerEventData& data) {
    Selectable::OnPointerDown(data);
    MoveTo(data);
}

void Slider::OnDrag(const PointerEventData& data) {
    MoveTo(data);
}

void Slider::MoveTo(const PointerEventData& data) {
    if (!data.screen || !IsInteractable()) {
        return;
    }
    const auto placement = RectTransform::PlacementOf(GetGameObject(), *data.screen);
    if (!placement) {
        return;
    }
    const math::Rect rect = placement->ScreenRect();
    if (rect.width <= 0.0f) {
        return;
    }
    // For a rect at x 100 and 200 wide, a pointer at 150 gives 0.25; a drag past an edge stays at
    // that end.
    SetNormalizedValue(std::clamp((data.position.x - rect.x) / rect.width, 0.0f, 1.0f));
}

}  // namespace engine::ui
