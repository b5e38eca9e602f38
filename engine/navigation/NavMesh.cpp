#include "engine/navigation/NavMesh.h"

#include <DetourAlloc.h>
#include <DetourCommon.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/glm.hpp>
#include <limits>

#include "engine/navigation/detail/NavMeshFile.h"
#include "engine/navigation/detail/NavMeshImpl.h"

namespace engine::navigation {
namespace {

// Nodes of the mesh's own query; sampling needs none, so this only bounds what it reserves.
constexpr int QUERY_NODES = 256;
// The first search box's half size; each miss multiplies it by SAMPLE_GROWTH.
constexpr float SAMPLE_START_EXTENT = 2.0f;
constexpr float SAMPLE_GROWTH = 4.0f;

// Keeps the polygon nearest to a point in straight-line distance among those a box search
// touches. The library's own nearest-polygon search counts only the height difference over a
// polygon (and nothing within a climb), which is not the distance a caller asks about.
class NearestPolygon final : public dtPolyQuery {
public:
    NearestPolygon(const dtNavMeshQuery& query, const float* point) : m_query(query), m_point(point) {}

    void process(const dtMeshTile* /*tile*/, dtPoly** /*polys*/, dtPolyRef* refs, int count) override {
        for (int i = 0; i < count; ++i) {
            float closest[3];
            if (dtStatusFailed(m_query.closestPointOnPoly(refs[i], m_point, closest, nullptr))) {
                continue;
            }
            const float distanceSquared = dtVdistSqr(closest, m_point);
            if (distanceSquared < m_bestSquared) {
                m_bestSquared = distanceSquared;
                dtVcopy(m_best, closest);
            }
        }
    }

    bool Found() const { return m_bestSquared < std::numeric_limits<float>::infinity(); }
    float Distance() const { return std::sqrt(m_bestSquared); }
    glm::vec3 Point() const { return {m_best[0], m_best[1], m_best[2]}; }

private:
    const dtNavMeshQuery& m_query;
    const float* m_point;
    float m_bestSquared = std::numeric_limits<float>::infinity();
    float m_best[3] = {0.0f, 0.0f, 0.0f};
};

NavMeshLoadResult Failure(NavMeshLoadStatus status, std::string reason) {
    NavMeshLoadResult result;
    result.status = status;
    result.reason = std::move(reason);
    return result;
}

}  // namespace

NavMesh::Impl::Impl() : mesh(dtAllocNavMesh()), query(dtAllocNavMeshQuery()) {}

NavMesh::Impl::~Impl() {
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(mesh);
}

NavMesh::NavMesh() : m_impl(std::make_unique<Impl>()) {}

NavMesh::~NavMesh() = default;

int32_t NavMesh::TileCount() const {
    return m_impl->tileCount;
}

int32_t NavMesh::PolygonCount() const {
    return m_impl->polygonCount;
}

uint64_t NavMesh::SourceHash() const {
    return m_impl->sourceHash;
}

NavMeshLoadResult NavMesh::Load(std::span<const uint8_t> bytes, uint64_t expectedSourceHash) {
    detail::NavMeshFileContents contents;
    std::string reason;
    switch (detail::NavMeshFile::Parse(bytes, contents, reason)) {
        case detail::NavMeshFile::Problem::Malformed:
            return Failure(NavMeshLoadStatus::Malformed, reason);
        case detail::NavMeshFile::Problem::Version:
            return Failure(NavMeshLoadStatus::VersionMismatch, reason);
        case detail::NavMeshFile::Problem::None:
            break;
    }
    if (contents.header.sourceHash != expectedSourceHash) {
        return Failure(NavMeshLoadStatus::Stale, fmt::format("baked from source {:016x}, expected {:016x}",
                                                             contents.header.sourceHash, expectedSourceHash));
    }
    for (std::size_t i = 0; i < contents.tiles.size(); ++i) {
        if (!detail::NavMeshFile::CheckTile(contents.tiles[i], contents.header.maxPolygons, reason)) {
            return Failure(NavMeshLoadStatus::Malformed, fmt::format("tile {}: {}", i, reason));
        }
    }

    std::shared_ptr<NavMesh> mesh(new NavMesh());
    Impl& impl = *mesh->m_impl;
    dtNavMeshParams params{};
    std::memcpy(params.orig, contents.header.origin, sizeof(params.orig));
    params.tileWidth = contents.header.tileWidth;
    params.tileHeight = contents.header.tileDepth;
    params.maxTiles = contents.header.maxTiles;
    params.maxPolys = contents.header.maxPolygons;
    if (impl.mesh == nullptr || impl.query == nullptr || dtStatusFailed(impl.mesh->init(&params))) {
        return Failure(NavMeshLoadStatus::Malformed, "the mesh's capacity cannot be made");
    }
    impl.boundsMin = glm::vec3(std::numeric_limits<float>::max());
    impl.boundsMax = glm::vec3(std::numeric_limits<float>::lowest());
    for (std::size_t i = 0; i < contents.tiles.size(); ++i) {
        const std::span<const uint8_t> tile = contents.tiles[i];
        // The mesh keeps and frees the copy it is given.
        auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(tile.size()), DT_ALLOC_PERM));
        if (data == nullptr) {
            return Failure(NavMeshLoadStatus::Malformed, fmt::format("tile {}: out of memory", i));
        }
        std::memcpy(data, tile.data(), tile.size());
        if (dtStatusFailed(impl.mesh->addTile(data, static_cast<int>(tile.size()), DT_TILE_FREE_DATA, 0, nullptr))) {
            dtFree(data);
            return Failure(NavMeshLoadStatus::Malformed, fmt::format("tile {}: its place is taken or invalid", i));
        }
        const auto* header = reinterpret_cast<const dtMeshHeader*>(data);
        impl.polygonCount += header->polyCount;
        impl.boundsMin = glm::min(impl.boundsMin, glm::vec3(header->bmin[0], header->bmin[1], header->bmin[2]));
        impl.boundsMax = glm::max(impl.boundsMax, glm::vec3(header->bmax[0], header->bmax[1], header->bmax[2]));
    }
    // A query walks every grid cell its box covers, so tiny tiles under wide bounds would make
    // one query take for ever: the tiles' bounds may span at most MAX_FILE_TILES cells a side.
    const glm::vec3 span = impl.boundsMax - impl.boundsMin;
    const float cellsAcross = static_cast<float>(detail::MAX_FILE_TILES);
    if (!contents.tiles.empty() && (!(span.x / contents.header.tileWidth <= cellsAcross) ||
                                    !(span.z / contents.header.tileDepth <= cellsAcross))) {
        return Failure(NavMeshLoadStatus::Malformed,
                       fmt::format("the tiles' bounds span more than {} tiles a side", detail::MAX_FILE_TILES));
    }
    if (dtStatusFailed(impl.query->init(impl.mesh, QUERY_NODES))) {
        return Failure(NavMeshLoadStatus::Malformed, "the mesh's query cannot be made");
    }
    impl.tileCount = static_cast<int32_t>(contents.tiles.size());
    impl.sourceHash = contents.header.sourceHash;
    NavMeshLoadResult result;
    result.mesh = std::move(mesh);
    result.status = NavMeshLoadStatus::Loaded;
    return result;
}

bool NavMesh::SamplePosition(const glm::vec3& source, float maxDistance, NavMeshHit& hit) const {
    const glm::vec3 far = glm::abs(source);
    if (!(maxDistance >= 0.0f) || m_impl->tileCount == 0 || !(far.x <= detail::MAX_COORDINATE) ||
        !(far.y <= detail::MAX_COORDINATE) || !(far.z <= detail::MAX_COORDINATE)) {
        return false;
    }
    const float center[3] = {source.x, source.y, source.z};
    // Once the box holds the whole mesh, growing it further finds nothing new.
    const glm::vec3 reach = glm::max(glm::abs(m_impl->boundsMin - source), glm::abs(m_impl->boundsMax - source));
    const float wholeMesh = std::max({reach.x, reach.y, reach.z});
    float extent = std::min(SAMPLE_START_EXTENT, maxDistance);
    for (;;) {
        // The box is cut to the mesh's bounds, so it never walks grid cells where no tile lies.
        const glm::vec3 low = glm::max(source - glm::vec3(extent), m_impl->boundsMin);
        const glm::vec3 high = glm::min(source + glm::vec3(extent), m_impl->boundsMax);
        NearestPolygon nearest(*m_impl->query, center);
        if (low.x <= high.x && low.y <= high.y && low.z <= high.z) {
            const glm::vec3 middle = (low + high) * 0.5f;
            const glm::vec3 half = (high - low) * 0.5f;
            const float boxCenter[3] = {middle.x, middle.y, middle.z};
            const float halfExtents[3] = {half.x, half.y, half.z};
            m_impl->query->queryPolygons(boxCenter, halfExtents, &m_impl->filter, &nearest);
        }
        // Any point within `extent` of the source lies in the box, so a point found that near
        // is the nearest of the whole mesh.
        const bool settled = nearest.Found() && nearest.Distance() <= extent;
        if (settled || extent >= maxDistance || extent >= wholeMesh) {
            if (!nearest.Found() || nearest.Distance() > maxDistance) {
                return false;
            }
            hit.position = nearest.Point();
            hit.distance = nearest.Distance();
            return true;
        }
        extent = std::min(extent * SAMPLE_GROWTH, maxDistance);
    }
}

}  // namespace engine::navigation
