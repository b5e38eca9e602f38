#pragma once

#include <array>
#include <cstdint>

#include "engine/core/EnumNames.h"

namespace engine::assets {

// Where one asset load stands: None while it runs (or once released), then Succeeded or Failed.
enum class AssetLoadStatus : int32_t { None = 0, Succeeded = 1, Failed = 2 };

constexpr auto EnumEntries(AssetLoadStatus) {
    return std::array{EnumEntry{AssetLoadStatus::None, "None"}, EnumEntry{AssetLoadStatus::Succeeded, "Succeeded"},
                      EnumEntry{AssetLoadStatus::Failed, "Failed"}};
}

}  // namespace engine::assets
