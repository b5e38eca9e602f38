#pragma once

#include <cstdint>
#include <string>

namespace Tavrel::UI {

// What the two debug-menu sliders share: their float comparison and their value texts.
class SliderValues {
public:
    // Equal when closer than a millionth of the larger magnitude (or than eight of the smallest
    // positive floats, near zero).
    static bool Approximately(float a, float b);
    // The value rounded to `digits` decimals, ties to even (0.125 with 2 digits is "0.12"), in
    // the shortest text that reads back the same ("1", not "1.00").
    static std::string FloatText(float value, int32_t digits);
};

}  // namespace Tavrel::UI
