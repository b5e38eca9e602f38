#pragma once

#include <cstdint>

namespace engine::navigation {

// How a navigation mesh is baked: the voxel grid and the agents it is made for. Lengths in
// metres, the slope in degrees. Agents wider than `agentRadius` still walk the mesh but may
// brush against walls; the mesh keeps `agentRadius` away from every obstacle.
struct NavMeshBuildSettings {
    float cellSize = 0.25f;
    float cellHeight = 0.2f;
    float agentHeight = 1.8f;
    float agentRadius = 0.4f;
    float agentMaxClimb = 0.4f;
    float agentMaxSlope = 45.0f;
    // Side of one tile in cells; a level larger than a tile is covered by a grid of them.
    int32_t tileSize = 64;
    // Regions smaller than this (in cells) are dropped; smaller than the merge size are merged.
    int32_t minRegionArea = 8;
    int32_t mergeRegionArea = 20;
    float maxEdgeLength = 12.0f;
    float maxEdgeError = 1.3f;
    float detailSampleDistance = 6.0f;
    float detailSampleMaxError = 1.0f;
};

}  // namespace engine::navigation
