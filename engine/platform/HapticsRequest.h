#pragma once

#include <array>
#include <chrono>
#include <cstdint>

#include "engine/core/EnumNames.h"

namespace engine::platform {

enum class HapticsRequestKind : int32_t { Init = 0, Default = 1, Single = 2, Peek = 3, Nope = 4, Cancel = 5 };

constexpr auto EnumEntries(HapticsRequestKind) {
    return std::array{
        EnumEntry{HapticsRequestKind::Init, "Init"},     EnumEntry{HapticsRequestKind::Default, "Default"},
        EnumEntry{HapticsRequestKind::Single, "Single"}, EnumEntry{HapticsRequestKind::Peek, "Peek"},
        EnumEntry{HapticsRequestKind::Nope, "Nope"},     EnumEntry{HapticsRequestKind::Cancel, "Cancel"}};
}

// One thing the haptics were asked to do; `length` is set for a single vibration only.
struct HapticsRequest {
    HapticsRequestKind kind = HapticsRequestKind::Default;
    std::chrono::milliseconds length{0};

    bool operator==(const HapticsRequest&) const = default;
};

}  // namespace engine::platform
