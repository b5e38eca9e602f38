/*
 * Keeps a UI slider, its value text and an optional bound getter in agreement. User moves enter
 * through OnSliderValueChanged and per-frame polling through Update; both end in Synchronize,
 * which decides what to redraw, report or move. m_previousValue stands in for the bound value when
 * there is no getter. Until Start sets m_initialized, slider events are ignored.
 */
#include "QModules/Tavrel/UI/DefaultFloatSlider.h"

#include <algorithm>

#include "QModules/Tavrel/UI/SliderValues.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Tavrel::UI {

// The callback is not told. With a getter the new position lasts only until the next Update reads
// the bound value.
IFloatSlider& DefaultFloatSlider::SetValue(float value) {
    m_previousValue = value;
    if (m_initialized) {
        // Moved at once: the next frame's sync compares with the slider and would drop it.
        m_previousValue = Clamp(value);
        ShowText(m_previousValue);
        if (auto* slider = m_slider.Get()) {
            slider->SetValueWithoutNotify(m_previousValue);
        }
    }
    return *this;
}

IFloatSlider& DefaultFloatSlider::ShowValue(bool show, int32_t digits) {
    if (auto* text = m_valueText.Get()) {
        text->GetGameObject().SetActive(show);
    }
    // Only stored: text already on screen keeps its old decimals until it is next drawn.
    m_showValueDigits = digits;
    return *this;
}

IFloatSlider& DefaultFloatSlider::OnValueChanged(std::function<void(float)> action) {
    m_onChanged = std::move(action);
    return *this;
}

IFloatSlider& DefaultFloatSlider::MinMax(float minValue, float maxValue) {
    m_min = std::min(minValue, maxValue);
    m_max = std::max(minValue, maxValue);
    if (m_initialized) {
        // Saved because a slider event during SetRange would run Synchronize and overwrite
        // m_previousValue. With a getter still answering 0.8, MinMax(0, 0.5) ends in
        // Synchronize(0.5), which reports 0.5.
        const float remembered = m_previousValue;
        // The range change must not reach the callback as if the user had moved the slider.
        auto callback = std::move(m_onChanged);
        m_onChanged = nullptr;
        if (auto* slider = m_slider.Get()) {
            slider->SetRange(m_min, m_max);
        }
        m_onChanged = std::move(callback);
        Synchronize(Clamp(remembered));
    }
    return *this;
}

void DefaultFloatSlider::SetUi(engine::Ref<engine::ui::Text> valueText, engine::Ref<engine::ui::Slider> slider) {
    m_valueText = std::move(valueText);
    m_slider = std::move(slider);
}

void DefaultFloatSlider::OnSliderValueChanged(float value) {
    if (m_initialized) {
        Synchronize(value);
    }
}

void DefaultFloatSlider::Start() {
    auto* slider = m_slider.Get();
    if (slider) {
        // The range goes in before the value, so the value meets the control's own bounds.
        // m_initialized is set between the two, so an event from SetRange is dropped while one
        // from SetValue is handled.
        slider->SetRange(m_min, m_max);
    }
    m_previousValue = Clamp(m_previousValue);
    m_initialized = true;
    if (slider) {
        slider->SetValue(m_valueGetter ? m_valueGetter() : m_previousValue);
        ShowText(slider->Value());
    }
}

void DefaultFloatSlider::Update() {
    if (m_valueGetter) {
        const float value = m_valueGetter();
        Synchronize(value, value);
    } else if (auto* slider = m_slider.Get()) {
        const float value = slider->Value();
        Synchronize(value, value);
    }
}

float DefaultFloatSlider::Clamp(float value) const {
    // A NaN comes out as m_max, because std::min returns its first argument when the comparison
    // fails.
    return std::max(m_min, std::min(m_max, value));
}

// Two separate checks. A drag from 0.2 to 0.7 without a getter has real 0.2, so 0.7 is drawn and
// reported, and the slider is already there. A bound value going from 0.3 to 0.8 has clamped equal
// to real, so nothing is reported here and only the text and slider move.
void DefaultFloatSlider::Synchronize(float newValue, std::optional<float> realValue) {
    const float clamped = Clamp(newValue);
    const float real = realValue ? *realValue : (m_valueGetter ? m_valueGetter() : m_previousValue);
    if (!SliderValues::Approximately(clamped, real)) {
        ShowText(clamped);
        if (auto onChanged = m_onChanged) {
            onChanged(clamped);
        }
    }
    if (auto* slider = m_slider.Get(); slider && !SliderValues::Approximately(clamped, slider->Value())) {
        ShowText(clamped);
        slider->SetValue(real);
    }
    m_previousValue = clamped;
}

void DefaultFloatSlider::ShowText(float value) {
    if (auto* text = m_valueText.Get()) {
        text->SetText(SliderValues::FloatText(value, m_showValueDigits));
    }
}

}  // namespace Tavrel::UI
