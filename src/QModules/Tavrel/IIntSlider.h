/*
 * Lets a page set up a whole-number slider by chained calls.
 */
#pragma once

#include <cstdint>
#include <functional>

namespace Tavrel {

class IIntSlider {
public:
    virtual ~IIntSlider() = default;
    // Clamped to the range; the change callback is not told.
    virtual IIntSlider& SetValue(int32_t value) = 0;
    virtual IIntSlider& ShowValue(bool show = true) = 0;
    virtual IIntSlider& OnValueChanged(std::function<void(int32_t)> action) = 0;
    // Reversed bounds are swapped.
    virtual IIntSlider& MinMax(int32_t minValue, int32_t maxValue) = 0;
};

}  // namespace Tavrel
