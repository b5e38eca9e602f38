#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/navigation/NavigationFixture.h"

namespace engine::navigation {
namespace {

using testing::BakeAndLoad;
using testing::TestSource;

// Offsets into a baked file (see the file's layout in the module): the navigation data
// version, the tile count, the first tile's size and the first tile's header.
constexpr std::size_t DETOUR_VERSION_AT = 12;
// The tile width, then the tile depth.
constexpr std::size_t TILE_WIDTH_AT = 36;
constexpr std::size_t TILE_COUNT_AT = 52;
constexpr std::size_t FIRST_TILE_SIZE_AT = 56;
constexpr std::size_t FIRST_TILE_AT = 60;
// In the first tile's header: its polygon count and its vertex count.
constexpr std::size_t TILE_POLY_COUNT_AT = FIRST_TILE_AT + 24;
constexpr std::size_t TILE_VERT_COUNT_AT = FIRST_TILE_AT + 28;

// Clears the edge flags of the first tile's detail triangles, so no polygon has an outline.
// The tile's arrays follow its 100-byte header: vertices (12 bytes each), polygons (32), links
// (12), detail meshes (12), detail vertices (12), then detail triangles (4).
void EraseOutlines(std::vector<uint8_t>& bytes);

void PutInt(std::vector<uint8_t>& bytes, std::size_t at, int32_t value) {
    std::memcpy(bytes.data() + at, &value, sizeof(value));
}

int32_t GetInt(const std::vector<uint8_t>& bytes, std::size_t at) {
    int32_t value = 0;
    std::memcpy(&value, bytes.data() + at, sizeof(value));
    return value;
}

void EraseOutlines(std::vector<uint8_t>& bytes) {
    auto count = [&bytes](std::size_t field) { return static_cast<std::size_t>(GetInt(bytes, FIRST_TILE_AT + field)); };
    const std::size_t trisAt =
        FIRST_TILE_AT + 100 + count(28) * 12 + count(24) * 32 + count(32) * 12 + count(36) * 12 + count(40) * 12;
    for (std::size_t i = 0; i < count(44); ++i) {
        bytes[trisAt + i * 4 + 3] = 0;
    }
}

TEST(NavMeshTest, ABakedSourceLoadsIntoTilesAndBakesTheSameBytesAgain) {
    const NavMeshSource source = TestSource();
    const std::vector<uint8_t> baked = NavMeshBaker::Bake(source);
    EXPECT_EQ(baked, NavMeshBaker::Bake(source));
    const NavMeshLoadResult loaded = NavMesh::Load(baked, source.Hash());
    ASSERT_EQ(loaded.status, NavMeshLoadStatus::Loaded) << loaded.reason;
    // 16 m tiles over the 50 m the slab and island span.
    EXPECT_GE(loaded.mesh->TileCount(), 9);
    EXPECT_GT(loaded.mesh->PolygonCount(), loaded.mesh->TileCount());
    EXPECT_EQ(loaded.mesh->SourceHash(), source.Hash());

    NavMeshSource moved = source;
    moved.boxes[1].center.x += 1.0f;
    EXPECT_NE(moved.Hash(), source.Hash());
    NavMeshSource resized = source;
    resized.settings.agentRadius = 0.5f;
    EXPECT_NE(resized.Hash(), source.Hash());
}

TEST(NavMeshTest, TheLoaderRefusesFilesThatDoNotFitTheirOwnCounts) {
    const NavMeshSource source = TestSource();
    const std::vector<uint8_t> baked = NavMeshBaker::Bake(source);
    ASSERT_GE(GetInt(baked, TILE_COUNT_AT), 1);
    struct Case {
        const char* name;
        std::function<void(std::vector<uint8_t>&)> damage;
        NavMeshLoadStatus expected;
    };
    const std::vector<Case> cases = {
        {"empty", [](std::vector<uint8_t>& b) { b.clear(); }, NavMeshLoadStatus::Malformed},
        {"another magic", [](std::vector<uint8_t>& b) { b[0] = 'X'; }, NavMeshLoadStatus::Malformed},
        {"another data version", [](std::vector<uint8_t>& b) { PutInt(b, DETOUR_VERSION_AT, 6); },
         NavMeshLoadStatus::VersionMismatch},
        {"cut short", [](std::vector<uint8_t>& b) { b.resize(b.size() - 8); }, NavMeshLoadStatus::Malformed},
        {"bytes after the tiles", [](std::vector<uint8_t>& b) { b.resize(b.size() + 4, 0); },
         NavMeshLoadStatus::Malformed},
        {"more tiles than the capacity", [](std::vector<uint8_t>& b) { PutInt(b, TILE_COUNT_AT, 1 << 20); },
         NavMeshLoadStatus::Malformed},
        {"a tile size past the end",
         [](std::vector<uint8_t>& b) { PutInt(b, FIRST_TILE_SIZE_AT, GetInt(b, FIRST_TILE_SIZE_AT) + 400000); },
         NavMeshLoadStatus::Malformed},
        {"a tile's polygon count beyond its data",
         [](std::vector<uint8_t>& b) { PutInt(b, TILE_POLY_COUNT_AT, GetInt(b, TILE_POLY_COUNT_AT) + 1); },
         NavMeshLoadStatus::Malformed},
        {"detail triangles without the polygons' outlines", EraseOutlines, NavMeshLoadStatus::Malformed},
        {"polygons pointing past the tile's vertices",
         [](std::vector<uint8_t>& b) { PutInt(b, TILE_VERT_COUNT_AT, 0); }, NavMeshLoadStatus::Malformed},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes = baked;
        c.damage(bytes);
        const NavMeshLoadResult loaded = NavMesh::Load(bytes, source.Hash());
        EXPECT_EQ(loaded.status, c.expected) << c.name << ": " << loaded.reason;
        EXPECT_EQ(loaded.mesh, nullptr) << c.name;
    }
    // Tiny tiles under the tiles' bounds would make every query walk a vast grid.
    std::vector<uint8_t> tinyTiles = baked;
    const float tiny = 1e-4f;
    std::memcpy(&tinyTiles[TILE_WIDTH_AT], &tiny, sizeof tiny);
    std::memcpy(&tinyTiles[TILE_WIDTH_AT + 4], &tiny, sizeof tiny);
    const NavMeshLoadResult vastGrid = NavMesh::Load(tinyTiles, source.Hash());
    EXPECT_EQ(vastGrid.status, NavMeshLoadStatus::Malformed);
    EXPECT_NE(vastGrid.reason.find("tiles a side"), std::string::npos) << vastGrid.reason;
    // Whole, but from another source.
    const NavMeshLoadResult stale = NavMesh::Load(baked, source.Hash() + 1);
    EXPECT_EQ(stale.status, NavMeshLoadStatus::Stale);
}

TEST(NavMeshTest, ASourceWithNothingWalkableBakesAnEmptyMeshWhereNothingIsFound) {
    NavMeshSource source;
    source.boxes.push_back({glm::vec3(0.0f, 1.0f, 0.0f), glm::vec3(4.0f, 2.0f, 4.0f), 0.0f, false});
    const std::shared_ptr<NavMesh> mesh = BakeAndLoad(source);
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->TileCount(), 0);
    NavMeshHit hit;
    EXPECT_FALSE(mesh->SamplePosition(glm::vec3(0.0f), 999.0f, hit));

    NavMeshSource broken = TestSource();
    broken.settings.cellSize = 0.0f;
    EXPECT_TRUE(NavMeshBaker::Bake(broken).empty());
}

TEST(NavMeshTest, SamplingFindsTheNearestPointInStraightLineDistance) {
    const std::shared_ptr<NavMesh> mesh = BakeAndLoad(TestSource());
    ASSERT_NE(mesh, nullptr);
    struct Case {
        const char* name;
        glm::vec3 source;
        float maxDistance;
        bool found;
        glm::vec3 position;
        float distance;
    };
    // The mesh keeps 0.5 m (the agents' radius rounded up to whole cells) from the wall, so its
    // sides are at x = +-1.5, and 0.75 m from the slab's edges, a drop (x = +-19.25). Positions
    // are checked to within 0.3 m, the mesh's detail.
    const std::vector<Case> cases = {
        {"on the ground", {-10.0f, 0.0f, 5.0f}, 1.0f, true, {-10.0f, 0.0f, 5.0f}, 0.0f},
        // Within a step's height the library counts no distance at all; this counts it.
        {"a little above it", {-10.0f, 0.3f, 5.0f}, 1.0f, true, {-10.0f, 0.0f, 5.0f}, 0.3f},
        {"far above it", {-10.0f, 5.0f, 5.0f}, 6.0f, true, {-10.0f, 0.0f, 5.0f}, 5.0f},
        {"above, beyond the distance", {-10.0f, 5.0f, 5.0f}, 4.0f, false, {}, 0.0f},
        {"inside the wall", {0.0f, 0.0f, 0.0f}, 3.0f, true, {-1.5f, 0.0f, 0.0f}, 1.5f},
        {"off the slab's side", {-23.25f, 0.0f, 0.0f}, 5.0f, true, {-19.25f, 0.0f, 0.0f}, 4.0f},
        {"off the side, just within the distance", {-23.25f, 0.0f, 0.0f}, 4.05f, true, {-19.25f, 0.0f, 0.0f}, 4.0f},
        {"off the side, just beyond the distance", {-23.25f, 0.0f, 0.0f}, 3.95f, false, {}, 0.0f},
        {"far away with a large distance", {-300.0f, 0.0f, 0.0f}, 999.0f, true, {-19.25f, 0.0f, 0.0f}, 280.75f},
        {"a negative distance", {-10.0f, 0.0f, 5.0f}, -1.0f, false, {}, 0.0f},
    };
    for (const Case& c : cases) {
        NavMeshHit hit;
        hit.distance = -7.0f;
        ASSERT_EQ(mesh->SamplePosition(c.source, c.maxDistance, hit), c.found) << c.name;
        if (!c.found) {
            EXPECT_EQ(hit.distance, -7.0f) << c.name;
            continue;
        }
        EXPECT_NEAR(hit.position.x, c.position.x, 0.3f) << c.name;
        EXPECT_NEAR(hit.position.y, c.position.y, 0.3f) << c.name;
        EXPECT_NEAR(hit.position.z, c.position.z, 0.3f) << c.name;
        EXPECT_NEAR(hit.distance, c.distance, 0.3f) << c.name;
        EXPECT_NEAR(hit.distance, glm::distance(hit.position, c.source), 1e-3f) << c.name;
        EXPECT_LE(hit.distance, c.maxDistance) << c.name;
    }
}

}  // namespace
}  // namespace engine::navigation
