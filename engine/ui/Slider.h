#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

// A value within a range, kept inside it (and whole when asked). Set from code; the renderer
// draws its fill from NormalizedValue.
class Slider : public Selectable {
public:
    float MinValue() const { return m_minValue; }
    float MaxValue() const { return m_maxValue; }
    // Keeps the value inside the new range, raising onValueChanged when that moves it.
    // A maximum below the minimum is taken as the minimum.
    void SetRange(float minValue, float maxValue);
    bool WholeNumbers() const { return m_wholeNumbers; }
    void SetWholeNumbers(bool wholeNumbers);

    float Value() const { return m_value; }
    // Clamped (and rounded for whole numbers); raises onValueChanged when the value changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value) { m_value = Constrain(value); }
    // 0 at the minimum, 1 at the maximum; 0 for an empty range.
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);

    UiEvent<float> onValueChanged;

private:
    float Constrain(float value) const;

    float m_minValue = 0.0f;
    float m_maxValue = 1.0f;
    bool m_wholeNumbers = false;
    float m_value = 0.0f;
};

}  // namespace engine::ui
