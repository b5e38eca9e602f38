/*
 * Bakes a set of yawed boxes into Detour navigation tiles and returns them as the bytes of one
 * file. NavMeshBaker::Bake turns the boxes into footprints, lays a grid of square tiles over the
 * walkable ones and has TileBaker run the Recast steps for each tile. Those steps depend on their
 * order, each reading what the one before produced: solid spans, compact field, regions, contours,
 * polygons, height detail, tile data. Tiles that come back empty are left out, and a source with
 * nothing walkable still gives a file, one without tiles.
 */
#include "engine/navigation/NavMeshBaker.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <limits>
#include <memory>

#include "engine/core/Log.h"
#include "engine/navigation/detail/NavMeshFile.h"

namespace engine::navigation {
namespace {

// Six is also the most vertices Detour accepts per polygon; dtCreateNavMeshData refuses more.
constexpr int VERTS_PER_POLYGON = 6;
// Detour's default filter passes a polygon only if it shares a flag bit with the filter, so
// polygons left at 0 cannot be walked.
constexpr unsigned short WALKABLE_FLAG = 1;

// Recast objects must go back through the library's own free functions. Held in unique_ptr with
// these deleters, they are released on each early return of TileBaker::Bake.
struct HeightfieldDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactDeleter {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContoursDeleter {
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct PolyMeshDeleter {
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
struct DetailDeleter {
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};

// A box as the rasteriser needs it: its footprint's centre, half sizes and axes, and its
// vertical span.
struct Footprint {
    // In all the two-dimensional vectors here, y holds world z.
    glm::vec2 center{0.0f};
    glm::vec2 halfSize{0.0f};
    glm::vec2 axisX{1.0f, 0.0f};
    glm::vec2 axisZ{0.0f, 1.0f};
    glm::vec2 boundsMin{0.0f};
    glm::vec2 boundsMax{0.0f};
    float bottom = 0.0f;
    float top = 0.0f;
    bool walkable = false;

    // Measures the offset from the centre along the box's own axes, so a rotated box needs no
    // special case. Points exactly on an edge count as inside.
    bool Contains(const glm::vec2& point) const {
        const glm::vec2 d = point - center;
        return std::abs(glm::dot(d, axisX)) <= halfSize.x && std::abs(glm::dot(d, axisZ)) <= halfSize.y;
    }
};

Footprint MakeFootprint(const NavMeshBox& box) {
    Footprint f;
    const float yaw = glm::radians(box.yaw);
    // A positive yaw turns +z toward +x.
    f.axisX = glm::vec2(std::cos(yaw), -std::sin(yaw));
    f.axisZ = glm::vec2(std::sin(yaw), std::cos(yaw));
    f.center = glm::vec2(box.center.x, box.center.z);
    f.halfSize = glm::abs(glm::vec2(box.size.x, box.size.z)) * 0.5f;
    // Half the extent of the rotated box along world x and z. A box 4 wide and 2 deep has half
    // sizes (2, 1); at a yaw of 90 degrees its axes are (0, -1) and (1, 0), giving a reach of (1,
    // 2).
    const glm::vec2 reach = glm::abs(f.axisX) * f.halfSize.x + glm::abs(f.axisZ) * f.halfSize.y;
    f.boundsMin = f.center - reach;
    f.boundsMax = f.center + reach;
    f.bottom = box.center.y - std::abs(box.size.y) * 0.5f;
    f.top = box.center.y + std::abs(box.size.y) * 0.5f;
    f.walkable = box.walkable;
    return f;
}

// The tile layout shared by the whole bake. The origin is the lowest walkable corner, with world z
// in its y, while bottom and top span all boxes, blocking ones included.
struct Grid {
    float bottom = 0.0f;
    float top = 0.0f;
    glm::vec2 origin{0.0f};
    int tilesX = 0;
    int tilesZ = 0;
    float tileWorld = 0.0f;
};

// Bakes one tile at a time. It keeps references to the settings, footprints and grid, so these
// must outlive it.
class TileBaker {
public:
    TileBaker(const NavMeshBuildSettings& settings, const std::vector<Footprint>& boxes, const Grid& grid)
        : m_settings(settings), m_boxes(boxes), m_grid(grid), m_context(false) {
        const NavMeshBuildSettings& s = m_settings;
        // World sizes become whole cells, rounded against the agent: height and radius up, climb
        // down. With cells 0.25 high, a height of 1.8 needs 8 cells and a climb of 0.4 allows 1.
        m_walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
        m_walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / s.cellHeight));
        m_walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
        // Erosion eats up to the agent's radius inward from the field's rim. A border wider than
        // that keeps the loss outside the tile itself, so neighbouring tiles still meet at their
        // seams.
        m_border = m_walkableRadius + 3;
    }

    // The library's tile data for tile (x, z), empty when nothing in it is walkable.
    std::vector<uint8_t> Bake(int tileX, int tileZ) {
        const NavMeshBuildSettings& s = m_settings;
        const int size = s.tileSize + m_border * 2;
        float bmin[3] = {m_grid.origin.x + static_cast<float>(tileX) * m_grid.tileWorld, m_grid.bottom,
                         m_grid.origin.y + static_cast<float>(tileZ) * m_grid.tileWorld};
        float bmax[3] = {bmin[0] + m_grid.tileWorld, m_grid.top, bmin[2] + m_grid.tileWorld};
        const float borderWorld = static_cast<float>(m_border) * s.cellSize;
        // Only x and z grow by the border; the vertical range is the same for every tile. Cell (0,
        // 0) therefore lies in the border, outside the tile proper.
        bmin[0] -= borderWorld;
        bmin[2] -= borderWorld;
        bmax[0] += borderWorld;
        bmax[2] += borderWorld;

        std::unique_ptr<rcHeightfield, HeightfieldDeleter> heightfield(rcAllocHeightfield());
        if (!heightfield ||
            !rcCreateHeightfield(&m_context, *heightfield, size, size, bmin, bmax, s.cellSize, s.cellHeight)) {
            return {};
        }
        Rasterise(*heightfield, bmin, size);
        // This filter can make low obstacles walkable when they rise no more than the climb above
        // walkable ground. The next two only take walkable spans away, so they have to run after
        // it.
        rcFilterLowHangingWalkableObstacles(&m_context, m_walkableClimb, *heightfield);
        rcFilterLedgeSpans(&m_context, m_walkableHeight, m_walkableClimb, *heightfield);
        rcFilterWalkableLowHeightSpans(&m_context, m_walkableHeight, *heightfield);

        std::unique_ptr<rcCompactHeightfield, CompactDeleter> compact(rcAllocCompactHeightfield());
        if (!compact ||
            !rcBuildCompactHeightfield(&m_context, m_walkableHeight, m_walkableClimb, *heightfield, *compact)) {
            return {};
        }
        heightfield.reset();
        // Erosion comes first so that regions form only where the agent's centre can stand, and
        // the regions are grown from the distance field. Passing the border here keeps its cells
        // out of the contours.
        if (!rcErodeWalkableArea(&m_context, m_walkableRadius, *compact) ||
            !rcBuildDistanceField(&m_context, *compact) ||
            !rcBuildRegions(&m_context, *compact, m_border, s.minRegionArea, s.mergeRegionArea)) {
            return {};
        }
        std::unique_ptr<rcContourSet, ContoursDeleter> contours(rcAllocContourSet());
        // From world units to cells, cut to a whole number: 12 with 0.25 cells gives 48. A result
        // of 0 turns the splitting of long edges off.
        const int maxEdge = static_cast<int>(s.maxEdgeLength / s.cellSize);
        if (!contours || !rcBuildContours(&m_context, *compact, s.maxEdgeError, maxEdge, *contours) ||
            contours->nconts == 0) {
            return {};
        }
        std::unique_ptr<rcPolyMesh, PolyMeshDeleter> polyMesh(rcAllocPolyMesh());
        if (!polyMesh || !rcBuildPolyMesh(&m_context, *contours, VERTS_PER_POLYGON, *polyMesh) ||
            polyMesh->npolys == 0) {
            return {};
        }
        std::unique_ptr<rcPolyMeshDetail, DetailDeleter> detail(rcAllocPolyMeshDetail());
        // The sample distance is given in cells and the allowed error in cell heights; both are
        // scaled to world units here. Heights are sampled from the compact field, which must live
        // until this step is done.
        if (!detail || !rcBuildPolyMeshDetail(&m_context, *polyMesh, *compact, s.detailSampleDistance * s.cellSize,
                                              s.detailSampleMaxError * s.cellHeight, *detail)) {
            return {};
        }
        for (int i = 0; i < polyMesh->npolys; ++i) {
            polyMesh->flags[i] = polyMesh->areas[i] == RC_WALKABLE_AREA ? WALKABLE_FLAG : 0;
        }

        dtNavMeshCreateParams params{};
        params.verts = polyMesh->verts;
        params.vertCount = polyMesh->nverts;
        params.polys = polyMesh->polys;
        params.polyAreas = polyMesh->areas;
        params.polyFlags = polyMesh->flags;
        params.polyCount = polyMesh->npolys;
        params.nvp = polyMesh->nvp;
        params.detailMeshes = detail->meshes;
        params.detailVerts = detail->verts;
        params.detailVertsCount = detail->nverts;
        params.detailTris = detail->tris;
        params.detailTriCount = detail->ntris;
        params.walkableHeight = s.agentHeight;
        params.walkableRadius = s.agentRadius;
        params.walkableClimb = s.agentMaxClimb;
        params.tileX = tileX;
        // Detour calls the second horizontal tile axis y; here it is world z.
        params.tileY = tileZ;
        params.tileLayer = 0;
        // The polygon mesh's bounds have the border taken off again, unlike the local bmin and
        // bmax, so they match the tile's own square.
        rcVcopy(params.bmin, polyMesh->bmin);
        rcVcopy(params.bmax, polyMesh->bmax);
        params.cs = s.cellSize;
        params.ch = s.cellHeight;
        // The tree lets box searches such as findNearestPoly skip most polygons of a tile.
        params.buildBvTree = true;
        unsigned char* data = nullptr;
        int dataSize = 0;
        if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
            return {};
        }
        // The library allocated the buffer and the caller owns it, so it is copied out and then
        // given back with dtFree.
        std::vector<uint8_t> tile(data, data + dataSize);
        dtFree(data);
        return tile;
    }

private:
    // Each box fills, in every cell whose centre lies inside its footprint, a solid span from
    // its bottom to its top: walkable at the top for walkable boxes, blocking for the others.
    void Rasterise(rcHeightfield& heightfield, const float* bmin, int size) {
        const NavMeshBuildSettings& s = m_settings;
        // Where overlapping spans end within this many cells of each other, Recast keeps the
        // higher area id, so walkable wins over blocking.
        const int mergeThreshold = m_walkableClimb;
        for (const Footprint& box : m_boxes) {
            // The cell range around the box's bounds, cut to the field. It may include cells
            // outside a rotated footprint, which the test of the cell centre drops. A box wholly
            // to one side ends with its first cell past its last and is skipped.
            const int x0 = std::max(0, static_cast<int>(std::floor((box.boundsMin.x - bmin[0]) / s.cellSize)));
            const int x1 = std::min(size - 1, static_cast<int>(std::ceil((box.boundsMax.x - bmin[0]) / s.cellSize)));
            const int z0 = std::max(0, static_cast<int>(std::floor((box.boundsMin.y - bmin[2]) / s.cellSize)));
            const int z1 = std::min(size - 1, static_cast<int>(std::ceil((box.boundsMax.y - bmin[2]) / s.cellSize)));
            if (x0 > x1 || z0 > z1) {
                continue;
            }
            // Bottom rounds down and top rounds up: with cells 0.25 high, a box from 1.9 to 2.1
            // above the grid's bottom fills 7 to 9. The top stays at least one cell above the
            // bottom, so even a flat box leaves a span to stand on.
            const int bottom = std::clamp(static_cast<int>(std::floor((box.bottom - bmin[1]) / s.cellHeight)), 0,
                                          RC_SPAN_MAX_HEIGHT - 1);
            const int top = std::clamp(static_cast<int>(std::ceil((box.top - bmin[1]) / s.cellHeight)), bottom + 1,
                                       RC_SPAN_MAX_HEIGHT);
            const unsigned char area = box.walkable ? RC_WALKABLE_AREA : RC_NULL_AREA;
            for (int z = z0; z <= z1; ++z) {
                for (int x = x0; x <= x1; ++x) {
                    const glm::vec2 cell(bmin[0] + (static_cast<float>(x) + 0.5f) * s.cellSize,
                                         bmin[2] + (static_cast<float>(z) + 0.5f) * s.cellSize);
                    if (box.Contains(cell)) {
                        rcAddSpan(&m_context, heightfield, x, z, static_cast<unsigned short>(bottom),
                                  static_cast<unsigned short>(top), area, mergeThreshold);
                    }
                }
            }
        }
    }

    const NavMeshBuildSettings& m_settings;
    const std::vector<Footprint>& m_boxes;
    const Grid& m_grid;
    rcContext m_context;
    int m_walkableHeight = 0;
    int m_walkableClimb = 0;
    int m_walkableRadius = 0;
    int m_border = 0;
};

// The cell sizes are divided by later, so zero is refused along with negative values. Each test
// asks for what is good, so NaN fails as well.
bool SettingsUsable(const NavMeshBuildSettings& s) {
    return s.cellSize > 0.0f && s.cellHeight > 0.0f && s.agentHeight > 0.0f && s.agentRadius >= 0.0f &&
           s.agentMaxClimb >= 0.0f && s.tileSize > 0 && s.maxEdgeLength >= 0.0f && s.maxEdgeError > 0.0f;
}

}  // namespace

std::vector<uint8_t> NavMeshBaker::Bake(const NavMeshSource& source) {
    const NavMeshBuildSettings& s = source.settings;
    if (!SettingsUsable(s)) {
        Log::Error("NavMeshBaker: the build settings cannot make a grid (a cell, tile or agent size of zero or less)");
        return {};
    }
    std::vector<Footprint> boxes;
    boxes.reserve(source.boxes.size());
    // The bounds start inverted, so the first walkable box sets them. If there is none they stay
    // inverted, which the test before the tile grid relies on.
    glm::vec2 walkableMin(std::numeric_limits<float>::max());
    glm::vec2 walkableMax(std::numeric_limits<float>::lowest());
    Grid grid;
    grid.bottom = std::numeric_limits<float>::max();
    grid.top = std::numeric_limits<float>::lowest();
    for (const NavMeshBox& box : source.boxes) {
        boxes.push_back(MakeFootprint(box));
        const Footprint& f = boxes.back();
        grid.bottom = std::min(grid.bottom, f.bottom);
        grid.top = std::max(grid.top, f.top);
        if (f.walkable) {
            walkableMin = glm::min(walkableMin, f.boundsMin);
            walkableMax = glm::max(walkableMax, f.boundsMax);
        }
    }

    detail::NavMeshFileHeader header;
    header.detourMagic = DT_NAVMESH_MAGIC;
    header.detourVersion = DT_NAVMESH_VERSION;
    header.sourceHash = source.Hash();
    grid.tileWorld = static_cast<float>(s.tileSize) * s.cellSize;
    header.tileWidth = grid.tileWorld;
    header.tileDepth = grid.tileWorld;
    header.maxTiles = 1;
    header.maxPolygons = detail::MAX_TILE_POLYGONS;
    std::vector<std::vector<uint8_t>> tiles;
    if (walkableMin.x <= walkableMax.x) {
        // The tiles cover what can be walked on; obstacles beyond it change nothing.
        grid.origin = walkableMin;
        // Rounded up so the last tile reaches past the edge: 20 units with tiles of 16 need 2. At
        // least one tile is kept for a walkable box without width.
        grid.tilesX = std::max(1, static_cast<int>(std::ceil((walkableMax.x - walkableMin.x) / grid.tileWorld)));
        grid.tilesZ = std::max(1, static_cast<int>(std::ceil((walkableMax.y - walkableMin.y) / grid.tileWorld)));
        if (grid.tilesX * grid.tilesZ > detail::MAX_FILE_TILES) {
            Log::Error(fmt::format("NavMeshBaker: {} x {} tiles exceed the {} a mesh can hold; use larger tiles",
                                   grid.tilesX, grid.tilesZ, detail::MAX_FILE_TILES));
            return {};
        }
        TileBaker baker(s, boxes, grid);
        for (int z = 0; z < grid.tilesZ; ++z) {
            for (int x = 0; x < grid.tilesX; ++x) {
                std::vector<uint8_t> tile = baker.Bake(x, z);
                if (!tile.empty()) {
                    tiles.push_back(std::move(tile));
                }
            }
        }
        // Counts the whole grid, including tiles that came back empty, so it is never below the
        // number written.
        header.maxTiles = std::max(1, grid.tilesX * grid.tilesZ);
    }
    header.origin[0] = grid.origin.x;
    // Without any boxes the grid's bottom still holds its huge starting value, so a file without
    // tiles gets 0 instead.
    header.origin[1] = tiles.empty() ? 0.0f : grid.bottom;
    header.origin[2] = grid.origin.y;
    return detail::NavMeshFile::Write(header, tiles);
}

}  // namespace engine::navigation
