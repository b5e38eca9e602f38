#pragma once

#include <string>

namespace engine::assets {

// Names one addressable asset by its id (its address). An empty id references nothing.
struct AssetReference {
    std::string id;

    bool IsValid() const { return !id.empty(); }
    bool operator==(const AssetReference&) const = default;
};

}  // namespace engine::assets
