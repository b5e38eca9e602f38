/*
 * Writes baked tiles behind a fixed header, and checks such bytes before the navigation library
 * gets to use them. Parse checks the file's frame and hands out views of the tiles; CheckTile then
 * checks the inside of one tile, given the polygon limit. The two are separate calls, and a
 * successful Parse says nothing about a tile's contents. Inside both, each check makes the next
 * read possible, so their order matters. Parse's views point into the caller's bytes, which must
 * outlive them.
 */
#include "engine/navigation/detail/NavMeshFile.h"

#include <DetourNavMesh.h>
#include <fmt/format.h>

#include <array>
#include <cmath>
#include <cstring>

namespace engine::navigation::detail {
namespace {

constexpr std::array<char, 4> FILE_MAGIC = {'G', 'N', 'A', 'V'};
// The sum of what Write puts before the first tile: 4 bytes of magic, 12 of versions, 8 of hash,
// 12 of origin and five 4-byte values, 56 in all. It must change along with those fields.
constexpr std::size_t FILE_HEADER_SIZE = 56;

// Rounds up to a multiple of 4: 5 gives 8, while 8 stays 8 and 0 stays 0.
constexpr std::size_t Align4(std::size_t size) {
    return (size + 3) & ~static_cast<std::size_t>(3);
}

// Appends the value's bytes in the machine's own order. It is meant for plain numbers; a struct
// with padding would put unspecified bytes in the file.
template <typename T>
void Put(std::vector<uint8_t>& out, const T& value) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(&value);
    out.insert(out.end(), bytes, bytes + sizeof(T));
}

// Reads from a byte span without ever stepping past its end.
class Reader {
public:
    explicit Reader(std::span<const uint8_t> bytes) : m_bytes(bytes) {}

    template <typename T>
    bool Get(T& value) {
        // `m_offset` never exceeds the size, so this subtraction cannot wrap, whereas adding a
        // large size to the offset could. A failed read leaves both the value and the offset as
        // they were.
        if (m_bytes.size() - m_offset < sizeof(T)) {
            return false;
        }
        std::memcpy(&value, m_bytes.data() + m_offset, sizeof(T));
        m_offset += sizeof(T);
        return true;
    }

    bool Take(std::size_t size, std::span<const uint8_t>& out) {
        if (m_bytes.size() - m_offset < size) {
            return false;
        }
        // A view of the same bytes, not a copy.
        out = m_bytes.subspan(m_offset, size);
        m_offset += size;
        return true;
    }

    bool Skip(std::size_t size) {
        std::span<const uint8_t> ignored;
        return Take(size, ignored);
    }

    std::size_t Remaining() const { return m_bytes.size() - m_offset; }

private:
    std::span<const uint8_t> m_bytes;
    std::size_t m_offset = 0;
};

// Also refuses finite values beyond MAX_COORDINATE in either direction; the limit itself passes.
bool Finite(const float* values, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        if (!std::isfinite(values[i]) || std::abs(values[i]) > MAX_COORDINATE) {
            return false;
        }
    }
    return true;
}

// The tile's arrays as the library lays them out after its header, each padded to 4 bytes.
struct TileLayout {
    std::size_t verts = 0;
    std::size_t polys = 0;
    std::size_t links = 0;
    std::size_t detailMeshes = 0;
    std::size_t detailVerts = 0;
    std::size_t detailTris = 0;
    std::size_t bvTree = 0;
    std::size_t offMeshCons = 0;
    std::size_t end = 0;
};

// The order of the calls below is the library's own and must match it. Counts must already be
// known not to be negative, since a negative one would turn into a huge size here.
TileLayout LayOut(const dtMeshHeader& header) {
    TileLayout layout;
    std::size_t at = Align4(sizeof(dtMeshHeader));
    // Each array starts where the one before it ended: 4 vertices of 12 bytes put the polygons 48
    // bytes after the vertices. After the last call `at` is the size of the whole tile.
    auto place = [&at](std::size_t& field, std::size_t count, std::size_t size) {
        field = at;
        at += Align4(count * size);
    };
    place(layout.verts, static_cast<std::size_t>(header.vertCount), sizeof(float) * 3);
    place(layout.polys, static_cast<std::size_t>(header.polyCount), sizeof(dtPoly));
    place(layout.links, static_cast<std::size_t>(header.maxLinkCount), sizeof(dtLink));
    place(layout.detailMeshes, static_cast<std::size_t>(header.detailMeshCount), sizeof(dtPolyDetail));
    place(layout.detailVerts, static_cast<std::size_t>(header.detailVertCount), sizeof(float) * 3);
    place(layout.detailTris, static_cast<std::size_t>(header.detailTriCount), sizeof(uint8_t) * 4);
    place(layout.bvTree, static_cast<std::size_t>(header.bvNodeCount), sizeof(dtBVNode));
    place(layout.offMeshCons, static_cast<std::size_t>(header.offMeshConCount), sizeof(dtOffMeshConnection));
    layout.end = at;
    return layout;
}

// Copies the record out, as the bytes need not be aligned for T. Nothing is checked here, so the
// caller must know that the record lies within the tile. `index` counts in units of T, which for
// uint8_t means bytes.
template <typename T>
T At(std::span<const uint8_t> tile, std::size_t offset, std::size_t index) {
    T value;
    std::memcpy(&value, tile.data() + offset + index * sizeof(T), sizeof(T));
    return value;
}

}  // namespace

std::vector<uint8_t> NavMeshFile::Write(const NavMeshFileHeader& header,
                                        const std::vector<std::vector<uint8_t>>& tiles) {
    std::vector<uint8_t> out;
    out.insert(out.end(), FILE_MAGIC.begin(), FILE_MAGIC.end());
    Put(out, FILE_FORMAT_VERSION);
    Put(out, header.detourMagic);
    Put(out, header.detourVersion);
    Put(out, header.sourceHash);
    for (float value : header.origin) {
        Put(out, value);
    }
    Put(out, header.tileWidth);
    Put(out, header.tileDepth);
    Put(out, header.maxTiles);
    Put(out, header.maxPolygons);
    Put(out, static_cast<int32_t>(tiles.size()));
    for (const std::vector<uint8_t>& tile : tiles) {
        // The size is stored without the padding. A tile of 10 bytes is written as the number 10,
        // its bytes and 2 zeros, and Parse skips the same 2. As the header and the size field are
        // multiples of 4, every tile starts on one too.
        Put(out, static_cast<int32_t>(tile.size()));
        out.insert(out.end(), tile.begin(), tile.end());
        out.resize(Align4(out.size()), 0);
    }
    return out;
}

NavMeshFile::Problem NavMeshFile::Parse(std::span<const uint8_t> bytes, NavMeshFileContents& contents,
                                        std::string& reason) {
    Reader reader(bytes);
    std::array<char, 4> magic{};
    uint32_t formatVersion = 0;
    NavMeshFileHeader& header = contents.header;
    int32_t tileCount = 0;
    // With the whole header known to be there, the header reads that follow cannot fail, so their
    // results are not looked at.
    if (bytes.size() < FILE_HEADER_SIZE || !reader.Get(magic) || magic != FILE_MAGIC) {
        reason = "not a baked navigation mesh";
        return Problem::Malformed;
    }
    reader.Get(formatVersion);
    reader.Get(header.detourMagic);
    reader.Get(header.detourVersion);
    // Compared before anything else is read, because the fields after this point may mean
    // something different in another version. It has its own result, so that a file from another
    // version is not reported as damaged.
    if (formatVersion != FILE_FORMAT_VERSION || header.detourMagic != DT_NAVMESH_MAGIC ||
        header.detourVersion != DT_NAVMESH_VERSION) {
        reason = fmt::format("baked with file format {} and navigation data version {}, this build reads {} and {}",
                             formatVersion, header.detourVersion, FILE_FORMAT_VERSION, DT_NAVMESH_VERSION);
        return Problem::Version;
    }
    // Only read here; comparing it with an expected source is left to the caller.
    reader.Get(header.sourceHash);
    for (float& value : header.origin) {
        reader.Get(value);
    }
    reader.Get(header.tileWidth);
    reader.Get(header.tileDepth);
    reader.Get(header.maxTiles);
    reader.Get(header.maxPolygons);
    reader.Get(tileCount);
    // NaN would pass the comparisons with zero, so finiteness is tested separately.
    if (!Finite(header.origin, 3) || !std::isfinite(header.tileWidth) || !std::isfinite(header.tileDepth) ||
        header.tileWidth <= 0.0f || header.tileDepth <= 0.0f) {
        reason = "the mesh's origin or tile size is not finite, or not positive, or too far out";
        return Problem::Malformed;
    }
    if (header.maxTiles < 1 || header.maxTiles > MAX_FILE_TILES || header.maxPolygons < 1 ||
        header.maxPolygons > MAX_TILE_POLYGONS) {
        reason = fmt::format("a capacity of {} tiles of {} polygons is outside 1..{} and 1..{}", header.maxTiles,
                             header.maxPolygons, MAX_FILE_TILES, MAX_TILE_POLYGONS);
        return Problem::Malformed;
    }
    // Checked before the reserve below, so a wrong count cannot ask for a huge allocation.
    if (tileCount < 0 || tileCount > header.maxTiles) {
        reason = fmt::format("{} tiles for a capacity of {}", tileCount, header.maxTiles);
        return Problem::Malformed;
    }
    contents.tiles.clear();
    contents.tiles.reserve(static_cast<std::size_t>(tileCount));
    for (int32_t i = 0; i < tileCount; ++i) {
        int32_t size = 0;
        std::span<const uint8_t> tile;
        // A size of zero or less is refused before the cast, which would make a negative one
        // enormous. The padding must be present after the last tile as well.
        if (!reader.Get(size) || size <= 0 || !reader.Take(static_cast<std::size_t>(size), tile) ||
            !reader.Skip(Align4(static_cast<std::size_t>(size)) - static_cast<std::size_t>(size))) {
            reason = fmt::format("tile {} of {}: its size runs past the end of the file", i, tileCount);
            return Problem::Malformed;
        }
        contents.tiles.push_back(tile);
    }
    // The tiles must account for every byte, so trailing data is refused too.
    if (reader.Remaining() != 0) {
        reason = fmt::format("{} bytes after the last tile", reader.Remaining());
        return Problem::Malformed;
    }
    return Problem::None;
}

bool NavMeshFile::CheckTile(std::span<const uint8_t> tile, int32_t maxPolygons, std::string& reason) {
    if (tile.size() < sizeof(dtMeshHeader)) {
        reason = "shorter than a tile header";
        return false;
    }
    // The header is copied once, and the checks below all work from that copy.
    const dtMeshHeader header = At<dtMeshHeader>(tile, 0, 0);
    if (header.magic != DT_NAVMESH_MAGIC || header.version != DT_NAVMESH_VERSION) {
        reason = "the tile's header is not of this navigation data version";
        return false;
    }
    // Detail meshes are looked up by polygon number, so there must be exactly one for each
    // polygon. Polygons name their vertices with 16-bit indices, hence the vertex limit. Off-mesh
    // connections are not accepted, so the base index where they would begin has to equal the
    // polygon count.
    if (header.polyCount < 0 || header.polyCount > maxPolygons || header.vertCount < 0 || header.vertCount > 0xffff ||
        header.maxLinkCount < 0 || header.detailMeshCount != header.polyCount || header.detailVertCount < 0 ||
        header.detailTriCount < 0 || header.bvNodeCount < 0 || header.offMeshConCount != 0 ||
        header.offMeshBase != header.polyCount || header.layer < 0) {
        reason = fmt::format("counts out of range ({} polygons, {} vertices, {} detail meshes, {} connections)",
                             header.polyCount, header.vertCount, header.detailMeshCount, header.offMeshConCount);
        return false;
    }
    // Each count is below 2^31 and there are eight arrays, so the sum cannot overflow.
    const TileLayout layout = LayOut(header);
    // An exact match, not just enough bytes: from here on, a record whose index is below its count
    // is known to lie inside the tile.
    if (layout.end != tile.size()) {
        reason = fmt::format("{} bytes where its counts take {}", tile.size(), layout.end);
        return false;
    }
    const float headerFloats[] = {header.walkableHeight, header.walkableRadius, header.walkableClimb, header.bmin[0],
                                  header.bmin[1],        header.bmin[2],        header.bmax[0],       header.bmax[1],
                                  header.bmax[2],        header.bvQuantFactor};
    if (!Finite(headerFloats, std::size(headerFloats)) || header.bvQuantFactor <= 0.0f) {
        reason = "the tile's bounds or agent sizes are not finite or lie too far out";
        return false;
    }
    for (int32_t i = 0; i < header.vertCount * 3; ++i) {
        const float value = At<float>(tile, layout.verts, static_cast<std::size_t>(i));
        if (!Finite(&value, 1)) {
            reason = "a vertex is not finite or lies too far out";
            return false;
        }
    }
    for (int32_t i = 0; i < header.detailVertCount * 3; ++i) {
        const float value = At<float>(tile, layout.detailVerts, static_cast<std::size_t>(i));
        if (!Finite(&value, 1)) {
            reason = "a detail vertex is not finite or lies too far out";
            return false;
        }
    }
    // Polygons come after the size check because their records are read by index, and each one is
    // checked together with its detail mesh of the same number.
    for (int32_t p = 0; p < header.polyCount; ++p) {
        const dtPoly poly = At<dtPoly>(tile, layout.polys, static_cast<std::size_t>(p));
        if (poly.vertCount < 3 || poly.vertCount > DT_VERTS_PER_POLYGON || poly.getType() != DT_POLYTYPE_GROUND) {
            reason = fmt::format("polygon {} has {} vertices or is not ground", p, poly.vertCount);
            return false;
        }
        for (int32_t v = 0; v < poly.vertCount; ++v) {
            // An inner neighbour is stored as its index plus one, and 0 means none, so a value
            // equal to the polygon count is still valid: with 10 polygons, 10 names the last and
            // 11 is refused. With DT_EXT_LINK set the value describes a border to another tile and
            // is no index.
            const uint16_t neighbour = poly.neis[v];
            const bool external = (neighbour & DT_EXT_LINK) != 0;
            if (poly.verts[v] >= header.vertCount || (!external && neighbour > header.polyCount)) {
                reason = fmt::format("polygon {} points outside the tile", p);
                return false;
            }
        }
        const dtPolyDetail detail = At<dtPolyDetail>(tile, layout.detailMeshes, static_cast<std::size_t>(p));
        // Widened to 64 bits, because a base near the 32-bit limit plus its count could wrap round
        // to a small number and pass.
        if (static_cast<uint64_t>(detail.vertBase) + detail.vertCount > static_cast<uint64_t>(header.detailVertCount) ||
            static_cast<uint64_t>(detail.triBase) + detail.triCount > static_cast<uint64_t>(header.detailTriCount)) {
            reason = fmt::format("detail mesh {} points outside the tile", p);
            return false;
        }
        // The library's closest point on a polygon measures to the edges its detail triangles
        // mark as the polygon's boundary, and needs one: a polygon has an outline.
        bool outlined = false;
        // Each detail triangle is 4 bytes: three corners, then the edge flags. A mesh with no
        // triangles skips this loop and is refused below as having no outline.
        for (uint32_t t = 0; t < detail.triCount; ++t) {
            uint8_t corners[3];
            for (std::size_t corner = 0; corner < 3; ++corner) {
                corners[corner] = At<uint8_t>(tile, layout.detailTris, (detail.triBase + t) * 4 + corner);
                // Corner numbers run through the polygon's own vertices first and then its detail
                // vertices. With 4 and 2 of them, 0 to 5 are valid, and 5 means the second detail
                // vertex.
                if (corners[corner] >= poly.vertCount + detail.vertCount) {
                    reason = fmt::format("a detail triangle of polygon {} points outside it", p);
                    return false;
                }
            }
            // Two equal corners would make a triangle without area.
            if (corners[0] == corners[1] || corners[1] == corners[2] || corners[0] == corners[2]) {
                reason = fmt::format("a detail triangle of polygon {} repeats a corner", p);
                return false;
            }
            const uint8_t edgeFlags = At<uint8_t>(tile, layout.detailTris, (detail.triBase + t) * 4 + 3);
            for (int edge = 0; edge < 3; ++edge) {
                // One boundary edge on one triangle is enough for the whole polygon.
                outlined = outlined || (dtGetDetailTriEdgeFlags(edgeFlags, edge) & DT_DETAIL_EDGE_BOUNDARY) != 0;
            }
        }
        if (!outlined) {
            reason = fmt::format("polygon {} has no detail edge on its outline", p);
            return false;
        }
    }
    for (int32_t n = 0; n < header.bvNodeCount; ++n) {
        const dtBVNode node = At<dtBVNode>(tile, layout.bvTree, static_cast<std::size_t>(n));
        const bool leafOk = node.i >= 0 && node.i < header.polyCount;
        // A node that is not a leaf holds, negated, how many nodes to step ahead when its box is
        // missed. The step may land just past the last node but no further: of 5 nodes, node 2 may
        // hold -3 at the lowest. As it is at least one, a walk over the tree always moves forward
        // and ends.
        const bool escapeOk = node.i < 0 && node.i >= -(header.bvNodeCount - n);
        if (!leafOk && !escapeOk) {
            reason = fmt::format("bounding volume node {} points outside the tile", n);
            return false;
        }
    }
    return true;
}

}  // namespace engine::navigation::detail
