/*
 * Provides one target frame rate as a compile-time constant.
 */
#pragma once

#include <cstdint>

namespace GRVN::Utils {

class FPSConstants {
public:
    static constexpr int32_t TARGET_FRAME_RATE = 60;
};

}  // namespace GRVN::Utils
