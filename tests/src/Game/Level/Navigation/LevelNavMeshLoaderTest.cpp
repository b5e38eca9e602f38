/*
 * Checks how a level's boxes become the source of a navigation mesh and how the loader picks
 * between a baked file and a fresh bake. The first test looks at the source alone; the others read
 * real level files and load their meshes. The log is part of what is tested: a load without a
 * warning means the baked file was used, since every fallback case expects exactly one. The
 * fallback cases write their own file into a temporary folder, so the real baked files stay
 * untouched.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game/Level/LevelFileReader.h"
#include "Game/Level/Navigation/LevelNavMeshLoader.h"
#include "Game/Level/Navigation/LevelNavMeshSource.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshBaker.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/testing/World.h"

namespace GRVN::Game::Level::Navigation {
namespace {

using engine::LogLevel;
using engine::navigation::NavMesh;
using engine::navigation::NavMeshHit;

// A folder of its own under the system's temporary folder, removed with the fixture.
class BakedFolder {
public:
    // The process id keeps test processes that run at the same time apart, and the counter keeps
    // folders of one process apart.
    BakedFolder()
        : m_root(std::filesystem::temp_directory_path() / fmt::format("grvn-navmesh-{}-{}", getpid(), s_next++)) {
        std::filesystem::create_directories(m_root);
    }
    ~BakedFolder() {
        // The overload with an error code reports a failed removal there instead of throwing,
        // which would end the program from a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(m_root, ignored);
    }
    // A copy would name the same folder, and the first of the two to go would remove it under the
    // other.
    BakedFolder(const BakedFolder&) = delete;
    BakedFolder& operator=(const BakedFolder&) = delete;

    const std::filesystem::path& Root() const { return m_root; }

    void Write(const std::string& name, const std::vector<uint8_t>& bytes) const {
        // Binary mode writes the bytes exactly as given; the file is closed when `out` leaves the
        // scope, before the loader opens it.
        std::ofstream out(m_root / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

private:
    static inline int32_t s_next = 0;
    std::filesystem::path m_root;
};

Data::LevelFile Arena() {
    std::optional<Data::LevelFile> arena = LevelFileReader().Read("Arena");
    // ASSERT_TRUE cannot be used in a function that returns a value. A missing level is therefore
    // recorded as a failure and the caller goes on with an empty one.
    EXPECT_TRUE(arena.has_value());
    return arena.value_or(Data::LevelFile{});
}

TEST(LevelNavMeshSourceTest, GroundAndRoadGroupsAreWalkableAndEveryOtherBoxIsAnObstacle) {
    struct Case {
        const char* group;
        bool walkable;
    };
    // "SideRoads" and "playground" show that the word may stand inside a longer group name and
    // that "ground" also counts in small letters.
    for (const Case& c : std::vector<Case>{{"Road", true},
                                           {"Ground", true},
                                           {"SideRoads", true},
                                           {"playground", true},
                                           {"Buildings", false},
                                           {"Props", false},
                                           {"Vehicles", false},
                                           {"Limits", false}}) {
        EXPECT_EQ(LevelNavMeshSource::IsWalkableGroup(c.group), c.walkable) << c.group;
    }
    const Data::LevelFile arena = Arena();
    const engine::navigation::NavMeshSource source = LevelNavMeshSource::FromLevel(arena);
    // Each box of the level's groups gives one box of the source. Obstacles are kept and marked,
    // not dropped, because the bake needs them to cut holes into the ground.
    std::size_t boxes = 0;
    for (const Data::LevelGroup& group : arena.children) {
        boxes += group.boxes.size();
    }
    ASSERT_EQ(source.boxes.size(), boxes);
    EXPECT_TRUE(source.boxes.front().walkable);
    EXPECT_FALSE(source.boxes.back().walkable);
}

TEST(LevelNavMeshLoaderTest, TheArenaLoadsTheMeshTheBuildBakedAndItsBuildingsAreNotWalkable) {
    engine::testing::World world;
    auto navigation = std::make_shared<engine::navigation::NavigationSystem>(world.App());
    const std::shared_ptr<NavMesh> mesh = LevelNavMeshLoader(navigation).Load("Arena", Arena());
    ASSERT_NE(mesh, nullptr);
    // A stale or missing file would still give a usable mesh, so the mesh alone does not prove
    // that the baked file was read; the absent warning does.
    EXPECT_EQ(world.Logs().Count(LogLevel::Warning), 0) << "the build bakes Arena.navmesh";
    EXPECT_EQ(navigation->CurrentNavMesh(), mesh);

    NavMeshHit hit;
    // The open middle of the arena is walkable where it lies.
    ASSERT_TRUE(navigation->SamplePosition(glm::vec3(0.0f, 0.0f, 0.0f), 0.5f, hit));
    // The sampled height may differ a little from the floor's, so a quarter of a unit is allowed.
    EXPECT_NEAR(hit.position.y, 0.0f, 0.25f);
    // Building_N (10 x 6 m at (0, 18)): its top is no floor, and the nearest ground is beside it.
    ASSERT_TRUE(navigation->SamplePosition(glm::vec3(0.0f, 6.0f, 18.0f), 20.0f, hit));
    EXPECT_NEAR(hit.position.y, 0.0f, 0.25f);
    // The footprint reaches from x -5 to 5 and from z 15 to 21. Being past one of the two ranges
    // is enough to be outside, hence the "or".
    EXPECT_TRUE(std::abs(hit.position.x) > 5.0f || std::abs(hit.position.z - 18.0f) > 3.0f)
        << hit.position.x << ", " << hit.position.z;
}

TEST(LevelNavMeshLoaderTest, EveryLevelLoadsTheMeshTheBuildBakedForIt) {
    for (const char* name : {"Arena", "CMMapForTeams"}) {
        engine::testing::World world;
        const std::optional<Data::LevelFile> level = LevelFileReader().Read(name);
        ASSERT_TRUE(level.has_value()) << name;
        // With no navigation system the loader still returns the mesh; there is just nowhere to
        // make it current.
        const std::shared_ptr<NavMesh> mesh = LevelNavMeshLoader(nullptr).Load(name, *level);
        ASSERT_NE(mesh, nullptr) << name;
        EXPECT_EQ(world.Logs().Count(LogLevel::Warning), 0) << name;
        EXPECT_GT(mesh->PolygonCount(), 0) << name;
    }
}

TEST(LevelNavMeshLoaderTest, AMissingStaleOrBadBakedFileIsRebuiltFromTheLevelWithAWarning) {
    const Data::LevelFile arena = Arena();
    Data::LevelFile edited = arena;
    // Widening one box changes the source's hash, so a mesh baked from this copy no longer matches
    // the unedited level.
    edited.children.front().boxes.front().size.x += 2.0f;
    const std::vector<uint8_t> staleBytes =
        engine::navigation::NavMeshBaker::Bake(LevelNavMeshSource::FromLevel(edited));
    struct Case {
        const char* name;
        // No value means that no file is written and the folder stays empty.
        std::optional<std::vector<uint8_t>> file;
        std::string warning;
    };
    const std::vector<Case> cases = {
        {"missing", std::nullopt, "no baked file at {}"},
        {"stale", staleBytes, "{} is Stale: baked from source"},
        {"bad", std::vector<uint8_t>{'G', 'N', 'A', 'V', 1, 0}, "{} is Malformed: not a baked navigation mesh"},
    };
    for (const Case& c : cases) {
        // A world of its own gives each case a fresh log, so the count of one warning below is not
        // raised by the case before.
        engine::testing::World world;
        BakedFolder folder;
        if (c.file) {
            folder.Write("Arena.navmesh", *c.file);
        }
        auto navigation = std::make_shared<engine::navigation::NavigationSystem>(world.App());
        const std::shared_ptr<NavMesh> mesh = LevelNavMeshLoader(navigation, folder.Root()).Load("Arena", arena);
        ASSERT_NE(mesh, nullptr) << c.name;
        // In the stale case this tells the two meshes apart: the file's mesh carries the edited
        // level's hash, the rebuilt one the hash of the level passed in.
        EXPECT_EQ(mesh->SourceHash(), LevelNavMeshSource::FromLevel(arena).Hash()) << c.name;
        EXPECT_EQ(navigation->CurrentNavMesh(), mesh) << c.name;
        const std::vector<std::string> warnings = world.Logs().Lines(LogLevel::Warning);
        ASSERT_EQ(warnings.size(), 1u) << c.name;
        // The text is chosen at run time, so fmt::runtime is needed to get past the compile-time
        // format check. Its {} becomes the full path of the file in this case's folder.
        const std::string expected = "Navigation mesh of level 'Arena': " +
                                     fmt::format(fmt::runtime(c.warning), (folder.Root() / "Arena.navmesh").string());
        // Searching backwards from position 0 can match only at the very start, so a result of 0
        // means the line begins with the expected text.
        EXPECT_EQ(warnings[0].rfind(expected, 0), 0u) << c.name << ": " << warnings[0];
        EXPECT_NE(warnings[0].find("; rebuilding it from the level"), std::string::npos) << c.name;
    }
}

TEST(LevelNavMeshLoaderTest, ALevelNameThatIsNotPlainIsRefusedAndTheSystemKeepsItsMesh) {
    engine::testing::World world;
    auto navigation = std::make_shared<engine::navigation::NavigationSystem>(world.App());
    const LevelNavMeshLoader loader(navigation);
    const std::shared_ptr<NavMesh> arena = loader.Load("Arena", Arena());
    ASSERT_NE(arena, nullptr);
    // The valid mesh was loaded first so that the refusal has something to spoil: it must return
    // null and leave the current mesh as it was.
    EXPECT_EQ(loader.Load("../Arena", Arena()), nullptr);
    EXPECT_TRUE(world.Logs().Contains(LogLevel::Error, "Navigation mesh: level name '../Arena' is not a plain name"));
    EXPECT_EQ(navigation->CurrentNavMesh(), arena);
}

}  // namespace
}  // namespace GRVN::Game::Level::Navigation
