/*
 * Gives the physics and rendering layers their numbers at compile time. They are indices, not
 * masks: a mask with one bit for each layer needs a shift, so BUILDING, 10, becomes 1u << 10, or
 * 1024.
 */
#pragma once

#include <cstdint>

namespace k {

// Physics and rendering layer numbers; layer 3 is unused.
class Layers {
public:
    static constexpr int32_t DEFAULT = 0;
    static constexpr int32_t TRANSPARENT_FX = 1;
    static constexpr int32_t IGNORE_RAYCAST = 2;
    static constexpr int32_t WATER = 4;
    static constexpr int32_t UI = 5;
    static constexpr int32_t CHARACTER = 6;
    static constexpr int32_t BULLET = 7;
    static constexpr int32_t CHARACTER_BULLET_BODY = 8;
    static constexpr int32_t CHARACTER_RAGDOLL_BODY = 9;
    static constexpr int32_t BUILDING = 10;
    static constexpr int32_t VEHICLE = 11;
    static constexpr int32_t VEHICLE_WHEELS = 12;
    static constexpr int32_t MONEY = 13;
    static constexpr int32_t MONEY_EXPLOSION = 14;
};

}  // namespace k
