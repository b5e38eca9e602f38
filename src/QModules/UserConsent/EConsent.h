#pragma once

#include <array>
#include <cstdint>

#include "engine/core/EnumNames.h"

namespace QModules::UserConsent {

// A popup's answer. `CANCEL` leaves the stored choice as it was.
enum class EConsent : int32_t {
    DENY = 0,
    ACCEPT = 1,
    CANCEL = 2,
};

constexpr auto EnumEntries(EConsent) {
    return std::array{engine::EnumEntry{EConsent::DENY, "DENY"}, engine::EnumEntry{EConsent::ACCEPT, "ACCEPT"},
                      engine::EnumEntry{EConsent::CANCEL, "CANCEL"}};
}

}  // namespace QModules::UserConsent
