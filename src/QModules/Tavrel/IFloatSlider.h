#pragma once

#include <cstdint>
#include <functional>

namespace Tavrel {

class IFloatSlider {
public:
    virtual ~IFloatSlider() = default;
    virtual IFloatSlider& SetValue(float value) = 0;
    // Shows or hides the value text; the value is shown rounded to `digits` decimals.
    virtual IFloatSlider& ShowValue(bool show = true, int32_t digits = 2) = 0;
    virtual IFloatSlider& OnValueChanged(std::function<void(float)> action) = 0;
    // Reversed bounds are swapped.
    virtual IFloatSlider& MinMax(float minValue, float maxValue) = 0;
};

}  // namespace Tavrel
