#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine::navigation {

class NavMesh;

enum class NavMeshLoadStatus : int32_t {
    Loaded = 0,
    // Not a baked navigation mesh, cut short, or its tiles do not fit their own counts.
    Malformed = 1,
    // Baked by another version of the file format or of the navigation library.
    VersionMismatch = 2,
    // Well formed, but baked from another source than the one expected.
    Stale = 3,
};

const char* NavMeshLoadStatusName(NavMeshLoadStatus status);

// What NavMesh::Load made of a baked file: the mesh when Loaded, else null and the reason.
struct NavMeshLoadResult {
    std::shared_ptr<NavMesh> mesh;
    NavMeshLoadStatus status = NavMeshLoadStatus::Malformed;
    std::string reason;
};

}  // namespace engine::navigation
