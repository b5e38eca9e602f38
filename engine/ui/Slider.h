#pragma once

#include "engine/ui/IDragHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

// A value within a range, kept inside it (and whole when asked). Set from code, or by a pointer
// pressed or dragged on it: the pointer's horizontal place in the slider's screen rect, left
// edge the minimum and right edge the maximum, sets the value (while active, enabled and
// interactable, and only when the event names its screen). The renderer draws its fill from
// NormalizedValue.
class Slider : public Selectable, public IDragHandler {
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

    // Holds the control, as Selectable does, and moves it to the pointer.
    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;

    UiEvent<float> onValueChanged;

private:
    float Constrain(float value) const;
    void MoveTo(const PointerEventData& data);

    float m_minValue = 0.0f;
    float m_maxValue = 1.0f;
    bool m_wholeNumbers = false;
    float m_value = 0.0f;
};

}  // namespace engine::ui
