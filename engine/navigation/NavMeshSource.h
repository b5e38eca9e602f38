#pragma once

#include <cstdint>
#include <vector>

#include "engine/navigation/NavMeshBox.h"
#include "engine/navigation/NavMeshBuildSettings.h"

namespace engine::navigation {

// Everything a navigation mesh is baked from. Hash() names it: a baked mesh records the hash of
// its source, so a mesh baked from anything else (another level, an edited one, other settings)
// is recognised as stale. The hash depends on the boxes' order.
struct NavMeshSource {
    std::vector<NavMeshBox> boxes;
    NavMeshBuildSettings settings;

    uint64_t Hash() const;
};

}  // namespace engine::navigation
