#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

void Slider::SetRange(float minValue, float maxValue) {
    m_minValue = minValue;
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
    return m_wholeNumbers ? std::clamp(std::round(clamped), m_minValue, m_maxValue) : clamped;
}

}  // namespace engine::ui
