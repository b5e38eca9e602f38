#pragma once

#include <cstdint>
#include <vector>

#include "engine/navigation/NavMeshSource.h"

namespace engine::navigation {

// Bakes the navigation mesh of a source into the bytes of a baked file, which NavMesh::Load
// reads. The walkable boxes' tops, less `agentRadius` from every obstacle and edge, become
// walkable wherever an agent of `agentHeight` fits; the level is cut into square tiles of
// `tileSize` cells. A source with nothing walkable bakes a mesh of no tiles. Empty, with an
// error logged, when the settings cannot make a grid (a size of zero or less). The same
// source always bakes the same bytes.
class NavMeshBaker {
public:
    static std::vector<uint8_t> Bake(const NavMeshSource& source);
};

}  // namespace engine::navigation
