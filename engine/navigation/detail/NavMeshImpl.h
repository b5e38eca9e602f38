#pragma once

// The navigation library's side of a NavMesh, private to engine/navigation.

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <cstdint>
#include <glm/vec3.hpp>

#include "engine/navigation/NavMesh.h"

namespace engine::navigation {

struct NavMesh::Impl {
    Impl();
    ~Impl();
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    dtNavMesh* mesh = nullptr;
    // For the mesh's own queries (sampling); crowds keep their own.
    dtNavMeshQuery* query = nullptr;
    dtQueryFilter filter;
    int32_t tileCount = 0;
    int32_t polygonCount = 0;
    uint64_t sourceHash = 0;
    glm::vec3 boundsMin{0.0f};
    glm::vec3 boundsMax{0.0f};
};

}  // namespace engine::navigation
