#pragma once

// The navigation library's side of a NavigationSystem, private to engine/navigation.

#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include <array>

#include "engine/navigation/NavigationSystem.h"

namespace engine::navigation {

struct NavigationSystem::Impl {
    Impl() = default;
    ~Impl() { dtFreeCrowd(crowd); }
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    // Null while there is no mesh.
    dtCrowd* crowd = nullptr;
    dtQueryFilter filter;
    // A reused buffer for measuring what is left of a path.
    static constexpr int STRAIGHT_PATH_CAPACITY = 256;
    std::array<float, STRAIGHT_PATH_CAPACITY * 3> straightPath{};
};

}  // namespace engine::navigation
