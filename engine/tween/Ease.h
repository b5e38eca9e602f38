/*
 * Names the easing curves, pairs them with their text names and declares the function that
 * evaluates them. EnumEntries is the table that links the enumerators to strings, and EaseValue
 * takes the chosen enumerator with the progress of a tween.
 */
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/EnumNames.h"

namespace engine::tween {

// The easing curves of tweens: Linear and the classic In / Out / InOut families.
enum class Ease : int32_t {
    // The numbers run from 0 to 30 without gaps. After Linear, each family takes three in the
    // order In, Out, InOut, so a value is 1 + 3 * family + variant. Cubic is family 2 counting
    // from Sine as 0, which makes OutCubic 1 + 6 + 1 = 8.
    Linear = 0,
    InSine = 1,
    OutSine = 2,
    InOutSine = 3,
    InQuad = 4,
    OutQuad = 5,
    InOutQuad = 6,
    InCubic = 7,
    OutCubic = 8,
    InOutCubic = 9,
    InQuart = 10,
    OutQuart = 11,
    InOutQuart = 12,
    InQuint = 13,
    OutQuint = 14,
    InOutQuint = 15,
    InExpo = 16,
    OutExpo = 17,
    InOutExpo = 18,
    InCirc = 19,
    OutCirc = 20,
    InOutCirc = 21,
    InElastic = 22,
    OutElastic = 23,
    InOutElastic = 24,
    InBack = 25,
    OutBack = 26,
    InOutBack = 27,
    InBounce = 28,
    OutBounce = 29,
    InOutBounce = 30,
};

// The unnamed parameter carries no value: its type selects this overload among those of other
// enums.
constexpr auto EnumEntries(Ease) {
    using engine::EnumEntry;
    // The array size is deduced from the list, so the compiler does not notice a missing entry.
    // Add one together with each new enumerator. The entries follow the numeric order, which puts
    // each at the index equal to its value.
    return std::array{
        EnumEntry{Ease::Linear, "Linear"},
        EnumEntry{Ease::InSine, "InSine"},
        EnumEntry{Ease::OutSine, "OutSine"},
        EnumEntry{Ease::InOutSine, "InOutSine"},
        EnumEntry{Ease::InQuad, "InQuad"},
        EnumEntry{Ease::OutQuad, "OutQuad"},
        EnumEntry{Ease::InOutQuad, "InOutQuad"},
        EnumEntry{Ease::InCubic, "InCubic"},
        EnumEntry{Ease::OutCubic, "OutCubic"},
        EnumEntry{Ease::InOutCubic, "InOutCubic"},
        EnumEntry{Ease::InQuart, "InQuart"},
        EnumEntry{Ease::OutQuart, "OutQuart"},
        EnumEntry{Ease::InOutQuart, "InOutQuart"},
        EnumEntry{Ease::InQuint, "InQuint"},
        EnumEntry{Ease::OutQuint, "OutQuint"},
        EnumEntry{Ease::InOutQuint, "InOutQuint"},
        EnumEntry{Ease::InExpo, "InExpo"},
        EnumEntry{Ease::OutExpo, "OutExpo"},
        EnumEntry{Ease::InOutExpo, "InOutExpo"},
        EnumEntry{Ease::InCirc, "InCirc"},
        EnumEntry{Ease::OutCirc, "OutCirc"},
        EnumEntry{Ease::InOutCirc, "InOutCirc"},
        EnumEntry{Ease::InElastic, "InElastic"},
        EnumEntry{Ease::OutElastic, "OutElastic"},
        EnumEntry{Ease::InOutElastic, "InOutElastic"},
        EnumEntry{Ease::InBack, "InBack"},
        EnumEntry{Ease::OutBack, "OutBack"},
        EnumEntry{Ease::InOutBack, "InOutBack"},
        EnumEntry{Ease::InBounce, "InBounce"},
        EnumEntry{Ease::OutBounce, "OutBounce"},
        EnumEntry{Ease::InOutBounce, "InOutBounce"},
    };
}

// The eased fraction of a tween's progress `t`, which is clamped to [0, 1]. Every curve
// answers exactly 0 at t = 0 and exactly 1 at t = 1; Back and Elastic overshoot between.
float EaseValue(Ease ease, float t);

}  // namespace engine::tween
