#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <span>

#include "engine/navigation/NavMeshHit.h"
#include "engine/navigation/NavMeshLoadResult.h"

namespace engine::navigation {

// A navigation mesh loaded from a baked file (NavMeshBaker), ready for queries and crowds.
// Loading checks everything the library would trust blindly: the file's own header, the
// library's version, the tile count against the mesh's capacity, every tile's size against
// the counts in its header, and every index inside a tile against the arrays it points into.
// Only then are the tiles handed over, so no file can make a query read outside its data.
// Main thread only.
class NavMesh {
public:
    // `expectedSourceHash` is NavMeshSource::Hash() of what the mesh should have been baked
    // from; a file baked from anything else loads as Stale.
    static NavMeshLoadResult Load(std::span<const uint8_t> bytes, uint64_t expectedSourceHash);

    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    int32_t TileCount() const;
    int32_t PolygonCount() const;
    uint64_t SourceHash() const;

    // The point of the mesh nearest to `source` in straight-line distance, if it lies within
    // `maxDistance` (inclusive). Every area of the mesh counts. The search starts in a small box
    // around `source` and grows it only while nothing near enough was found, so a large
    // distance costs no more than the nearest polygon needs. False, leaving `hit` alone, when
    // nothing lies within the distance, the distance is negative, or the source lies more than
    // a thousand kilometres out.
    bool SamplePosition(const glm::vec3& source, float maxDistance, NavMeshHit& hit) const;

private:
    friend class NavigationSystem;
    friend class NavMeshAgent;
    // The library's side, in engine/navigation/detail.
    struct Impl;

    NavMesh();

    std::unique_ptr<Impl> m_impl;
};

}  // namespace engine::navigation
