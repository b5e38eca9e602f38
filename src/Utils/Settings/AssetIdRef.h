/*
 * Pairs an id with its asset reference; two are equal when both match.
 */
#pragma once

#include <string>

#include "engine/assets/AssetReference.h"

namespace GRVN::Utils {

struct AssetIdRef {
    std::string id;
    engine::assets::AssetReference assetReference;

    bool operator==(const AssetIdRef&) const = default;
};

}  // namespace GRVN::Utils
