#pragma once

// The layout of a baked navigation mesh file, private to engine/navigation:
//   "GNAV", format version (u32), the library's tile magic and version (i32 each), the source
//   hash (u64), the mesh's origin (3 f32), tile width and depth (f32 each), its capacity in
//   tiles and in polygons per tile (i32 each), the tile count (i32), then per tile its size
//   in bytes (i32) and that many bytes of the library's tile data, padded to 4 bytes.
// Host byte order (little-endian on every platform we ship).

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine::navigation::detail {

inline constexpr uint32_t FILE_FORMAT_VERSION = 1;
// Far beyond what a level needs, small enough that a hostile header cannot make the loader
// reserve much memory before the data is seen, and together within the 22 bits a polygon
// reference leaves to the tile and the polygon.
inline constexpr int32_t MAX_FILE_TILES = 1 << 10;
inline constexpr int32_t MAX_TILE_POLYGONS = 1 << 12;

// No coordinate of a mesh, nor of a point sampled on it, lies farther from the origin: within
// it, squared distances between them stay finite, which the library's closest-point search
// relies on.
inline constexpr float MAX_COORDINATE = 1e6f;

struct NavMeshFileHeader {
    int32_t detourMagic = 0;
    int32_t detourVersion = 0;
    uint64_t sourceHash = 0;
    float origin[3] = {0.0f, 0.0f, 0.0f};
    float tileWidth = 0.0f;
    float tileDepth = 0.0f;
    int32_t maxTiles = 0;
    int32_t maxPolygons = 0;
};

struct NavMeshFileContents {
    NavMeshFileHeader header;
    // Views into the bytes given to Parse.
    std::vector<std::span<const uint8_t>> tiles;
};

class NavMeshFile {
public:
    static std::vector<uint8_t> Write(const NavMeshFileHeader& header, const std::vector<std::vector<uint8_t>>& tiles);

    enum class Problem : int32_t { None = 0, Malformed = 1, Version = 2 };
    // Splits a file into its header and tiles, checking the file's framing and the library's
    // version; each tile is then checked by CheckTile. On a problem, `reason` says what.
    static Problem Parse(std::span<const uint8_t> bytes, NavMeshFileContents& contents, std::string& reason);
    // Whether one tile's data is whole and consistent: its header's magic and version, its
    // size against the sizes of the arrays its counts give, and every index in it.
    static bool CheckTile(std::span<const uint8_t> tile, int32_t maxPolygons, std::string& reason);
};

}  // namespace engine::navigation::detail
