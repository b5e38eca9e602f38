#pragma once

#include <array>
#include <cstdint>

#include "engine/core/EnumNames.h"

namespace QModules::Analytics {

// Where an event goes. Stored as its number; there is no value 1.
enum class ETrackingEndpoint : int32_t {
    AMPLITUDE = 0,  // the product-analytics service
    FIREBASE = 2,   // a second analytics service
    ADJUST = 3,     // the attribution service
};

constexpr auto EnumEntries(ETrackingEndpoint) {
    return std::array{engine::EnumEntry{ETrackingEndpoint::AMPLITUDE, "AMPLITUDE"},
                      engine::EnumEntry{ETrackingEndpoint::FIREBASE, "FIREBASE"},
                      engine::EnumEntry{ETrackingEndpoint::ADJUST, "ADJUST"}};
}

}  // namespace QModules::Analytics
