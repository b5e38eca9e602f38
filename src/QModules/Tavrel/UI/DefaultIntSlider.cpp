/*
 * Runs a whole-number control on top of a UI slider that works in floats. Values from the slider
 * pass through Truncate before they are compared, stored or reported, and values going to it are
 * cast back. Update and OnSliderValueChanged both lead to Synchronize, where the range is enforced
 * and the callback is called. m_previousValue holds the last clamped value and serves as the
 * reference when no getter is bound.
 */
#include "QModules/Tavrel/UI/DefaultIntSlider.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "QModules/Tavrel/UI/SliderValues.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Tavrel::UI {

namespace {

// Compares in float, the type the UI slider holds, with the same tolerance test as the float
// slider.
bool Same(int32_t a, int32_t b) {
    return SliderValues::Approximately(static_cast<float>(a), static_cast<float>(b));
}

}  // namespace

// Does not call the change callback. If a getter is bound, the next Update returns the slider to
// the bound value.
IIntSlider& DefaultIntSlider::SetValue(int32_t value) {
    m_previousValue = value;
    if (m_initialized) {
        // Moved at once: the next frame's sync compares with the slider and would drop it.
        m_previousValue = Clamp(value);
        ShowText(m_previousValue);
        if (auto* slider = m_slider.Get()) {
            slider->SetValueWithoutNotify(static_cast<float>(m_previousValue));
        }
    }
    return *this;
}

IIntSlider& DefaultIntSlider::ShowValue(bool show) {
    if (auto* text = m_valueText.Get()) {
        text->GetGameObject().SetActive(show);
    }
    return *this;
}

IIntSlider& DefaultIntSlider::OnValueChanged(std::function<void(int32_t)> action) {
    m_onChanged = std::move(action);
    return *this;
}

IIntSlider& DefaultIntSlider::MinMax(int32_t minValue, int32_t maxValue) {
    m_min = std::min(minValue, maxValue);
    m_max = std::max(minValue, maxValue);
    if (m_initialized) {
        // Kept aside since a slider event raised by SetRange would replace m_previousValue. After
        // MinMax(50, 10) the range is 10 to 50, so a remembered 80 goes to Synchronize as 50.
        const int32_t remembered = m_previousValue;
        // The range change must not reach the callback as if the user had moved the slider.
        auto callback = std::move(m_onChanged);
        m_onChanged = nullptr;
        if (auto* slider = m_slider.Get()) {
            slider->SetRange(static_cast<float>(m_min), static_cast<float>(m_max));
        }
        m_onChanged = std::move(callback);
        Synchronize(Clamp(remembered));
    }
    return *this;
}

void DefaultIntSlider::SetUi(engine::Ref<engine::ui::Text> valueText, engine::Ref<engine::ui::Slider> slider) {
    m_valueText = std::move(valueText);
    m_slider = std::move(slider);
}

void DefaultIntSlider::OnSliderValueChanged(float value) {
    if (m_initialized) {
        Synchronize(Truncate(value));
    }
}

void DefaultIntSlider::Start() {
    auto* slider = m_slider.Get();
    if (slider) {
        slider->SetRange(static_cast<float>(m_min), static_cast<float>(m_max));
    }
    // A value stored before the start is clamped only now, when the final range is known: 150 with
    // the default range of 0 to 100 becomes 100.
    m_previousValue = Clamp(m_previousValue);
    m_initialized = true;
    if (slider) {
        slider->SetValue(static_cast<float>(m_valueGetter ? m_valueGetter() : m_previousValue));
        ShowText(Truncate(slider->Value()));
    }
}

void DefaultIntSlider::Update() {
    if (m_valueGetter) {
        const int32_t value = m_valueGetter();
        Synchronize(value, value);
    } else if (auto* slider = m_slider.Get()) {
        // Passed as both arguments, so a value inside the range counts as already known and is not
        // reported; user moves are reported from OnSliderValueChanged.
        const int32_t value = Truncate(slider->Value());
        Synchronize(value, value);
    }
}

int32_t DefaultIntSlider::Clamp(int32_t value) const {
    return std::max(m_min, std::min(m_max, value));
}

int32_t DefaultIntSlider::Truncate(float value) {
    // 2.9 becomes 2 and -2.9 becomes -2.
    return static_cast<int32_t>(std::trunc(value));
}

// With range 0 to 100 and a getter answering 120, clamped is 100 and real is 120, so the callback
// hears 100. If it stores 100, the next frame is silent; if the bound value stays at 120, later
// frames report 100 again.
void DefaultIntSlider::Synchronize(int32_t newValue, std::optional<int32_t> realValue) {
    const int32_t clamped = Clamp(newValue);
    const int32_t real = realValue ? *realValue : (m_valueGetter ? m_valueGetter() : m_previousValue);
    if (!Same(clamped, real)) {
        ShowText(clamped);
        if (auto onChanged = m_onChanged) {
            onChanged(clamped);
        }
    }
    // The slider is truncated before the comparison, so a handle dragged to 7.9 counts as 7 and is
    // left where it is.
    if (auto* slider = m_slider.Get(); slider && !Same(clamped, Truncate(slider->Value()))) {
        ShowText(clamped);
        slider->SetValue(static_cast<float>(real));
    }
    m_previousValue = clamped;
}

void DefaultIntSlider::ShowText(int32_t value) {
    if (auto* text = m_valueText.Get()) {
        text->SetText(fmt::format("{}", value));
    }
}

}  // namespace Tavrel::UI
