/*
 * Checks how level files are read, refused and built. Good and bad JSON goes through
 * LevelFileReader, which gives a level or nothing plus one logged error, and LevelBuilder turns an
 * accepted level into scene objects that are then probed with rays. The refusal tests hold the
 * reader to messages that name the level and the place in the file, and the builder to leaving the
 * scene empty. Expected log messages are compared only where logging is enabled, or through a
 * support helper.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "Auto-generated/Layers.h"
#include "Game/Level/GameLevel.h"
#include "Game/Level/LevelBuilder.h"
#include "Game/Level/LevelFileReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/math/Ray.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/World.h"
#include "src/Support/LogLines.h"

namespace GRVN::Game::Level {
namespace {

TEST(LevelFileTest, TheArenaIsFlatGroundWithBuildingsOnTheirOwnLayer) {
    const std::optional<Data::LevelFile> arena = LevelFileReader().Read("Arena");
    ASSERT_TRUE(arena.has_value());
    EXPECT_EQ(arena->name, "Arena");
    // Fatal, because the lines below index both children.
    ASSERT_EQ(arena->children.size(), 2u);
    EXPECT_EQ(arena->children[0].name, "Road");
    EXPECT_EQ(arena->children[1].name, "Buildings");
    EXPECT_EQ(arena->children[1].layer, k::Layers::BUILDING);
    EXPECT_GE(arena->children[1].boxes.size(), 4u);
}

// The place is the path to the offending value inside the document. The word JSON marks text that
// cannot be parsed at all, for which no place is expected.
struct BadLevel {
    const char* text;
    const char* place;
};

TEST(LevelFileTest, ABadLevelIsRefusedNamingTheLevelAndThePlace) {
    // Each place points at the exact entry. A box with only x in its size is accepted, so the
    // second case blames boxes[1], whose size is a string. A walking path name used twice is
    // blamed on its second use, even under another child. A link to waypoint 1 of a path with one
    // waypoint is out of range, since 0 is the only index. One key point is too few for a vehicle
    // path, and 3 vehicles are too many for an open one with two.
    const BadLevel cases[] = {
        {"{\"name\": \"X\", \"children\": [", "JSON"},
        {R"({"name": "X", "children": [{"name": "G", "boxes": [{"size": {"x": 1}}, {"size": "big"}]}]})",
         "children[0].boxes[1].size"},
        {R"({"name": "X", "children": [{"name": "G", "boxes": [{"size": {"x": 1, "y": 0, "z": 1}}]}]})",
         "children[0].boxes[0].size"},
        {R"({"name": "X", "children": [{"name": "G", "layer": 40}]})", "children[0].layer"},
        {R"({"name": "X", "children": [{"name": "G", "deadZones": [{"size": {"x": -1}}]}]})",
         "children[0].deadZones[0].size"},
        {R"({"name": "X", "children": [{"name": "G", "boxes": [{"position": {"x": 1e6}}]}]})", "children[0].boxes[0]"},
        {R"({"name": "X", "children": [{"name": "G", "boxes": [{}, {"mesh": "../Building"}]}]})",
         "children[0].boxes[1].mesh"},
        {R"({"name": "X", "children": [{"name": "G", "walkableAreas": [{"waypoints": []}]}]})",
         "children[0].walkableAreas[0].name"},
        {R"({"name": "X", "children": [{"name": "G", "walkableAreas": [{"name": "A"}]},
                                       {"name": "H", "walkableAreas": [{"name": "A"}]}]})",
         "children[1].walkableAreas[0].name"},
        {R"({"name": "X", "children": [{"name": "G", "walkableAreas": [{"name": "A", "waypoints": [
             {}, {"links": [{"path": "B", "waypoint": 0}]}]}]}]})",
         "children[0].walkableAreas[0].waypoints[1].links[0].path"},
        {R"({"name": "X", "children": [{"name": "G", "walkableAreas": [{"name": "A", "waypoints": [
             {"links": [{"path": "A", "waypoint": 1}]}]}]}]})",
         "children[0].walkableAreas[0].waypoints[0].links[0].waypoint"},
        {R"({"name": "X", "children": [{"name": "G", "vehiclePaths": [{"keyPoints": [{}]}]}]})",
         "children[0].vehiclePaths[0].keyPoints"},
        {R"({"name": "X", "children": [{"name": "G", "vehiclePaths": [{"maxVehicles": 3, "keyPoints": [{}, {}]}]}]})",
         "children[0].vehiclePaths[0].maxVehicles"},
        {R"({"name": "X", "children": [{"name": "G", "vehiclePaths": [{"loop": 1, "keyPoints": [{}, {}]}]}]})",
         "children[0].vehiclePaths[0].loop"},
    };
    for (const BadLevel& bad : cases) {
        // A new capture for each case, so that the count of errors below is not raised by the
        // cases before it.
        engine::testing::LogCapture logs;
        EXPECT_FALSE(LevelFileReader::Parse(bad.text, "Broken").has_value()) << bad.text;
        const std::vector<std::string> errors = Tests::ErrorMessages(logs);
        if (GRVNLogger::LogsEnabled()) {
            // A refused level logs a single error. Being fatal, this also protects the access to
            // errors[0].
            ASSERT_EQ(errors.size(), 1u) << bad.text;
            // The message carries the name passed to Parse, not the X written in the text.
            EXPECT_THAT(errors[0], ::testing::HasSubstr("Level 'Broken' was refused")) << bad.text;
            if (std::string(bad.place) != "JSON") {
                EXPECT_THAT(errors[0], ::testing::HasSubstr(bad.place)) << bad.text;
            }
        }
    }
}

TEST(LevelFileTest, AMissingLevelFileIsRefused) {
    engine::testing::LogCapture logs;
    EXPECT_FALSE(LevelFileReader().Read("NoSuchLevel").has_value());
    if (GRVNLogger::LogsEnabled()) {
        // ElementsAre allows no further errors beside the one that names the level.
        EXPECT_THAT(Tests::ErrorMessages(logs), ::testing::ElementsAre(::testing::HasSubstr("'NoSuchLevel'")));
    }
}

TEST(LevelFileTest, ARefusedLevelFileLeavesTheSceneWithoutALevel) {
    // The process id keeps test processes that run at the same time out of each other's directory.
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("grvn-levels-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the reader opens it.
    std::ofstream(root / "Broken.json") << R"({"name": "Broken", "children": [{"name": "WalkablePaths",
        "walkableAreas": [{"name": "A", "waypoints": [{"links": [{"path": "Nowhere", "waypoint": 0}]}]}]}]})";
    engine::testing::World world;
    auto physics = std::make_shared<engine::physics::PhysicsWorld>(world.App());
    auto render = std::make_shared<engine::render::RenderSystem>(world.App());
    engine::testing::LogCapture logs;

    const engine::Ref<GameLevel> level =
        LevelBuilder(physics, render).Load(LevelFileReader(root), "Broken", world.ActiveScene());

    EXPECT_FALSE(level);
    // The bad link sits deep in the file, yet no object is left behind, not even the level's root.
    EXPECT_EQ(world.ActiveScene().RootCount(), 0u);
    Tests::ExpectErrors(logs, {"[LevelFileReader] Level 'Broken' was refused: "
                               "children[0].walkableAreas[0].waypoints[0].links[0].path: no walking path 'Nowhere' "
                               "in the level"});
    // With an error code the removal does not throw, so a failed clean-up cannot fail the test.
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
}

TEST(LevelFileTest, TheBuiltArenaIsSolidWhereItsFileSays) {
    engine::testing::World world;
    auto physics = std::make_shared<engine::physics::PhysicsWorld>(world.App());
    auto render = std::make_shared<engine::render::RenderSystem>(world.App());
    const std::optional<Data::LevelFile> arena = LevelFileReader().Read("Arena");
    ASSERT_TRUE(arena.has_value());

    engine::Ref<engine::GameObject> root = LevelBuilder(physics, render).Build(*arena, world.ActiveScene());
    ASSERT_TRUE(root);
    EXPECT_EQ(root->GetTransform().ChildCount(), 2u);

    // Straight down onto the ground, and sideways into the first building on its layer only.
    engine::physics::RaycastHit hit;
    ASSERT_TRUE(physics->Raycast(engine::math::Ray({0.0f, 10.0f, 0.0f}, {0.0f, -1.0f, 0.0f}), 100.0f, hit));
    // The ground's upper face lies at y = 0, with a small tolerance for rounding.
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-4f);

    const Data::LevelBox& building = arena->children[1].boxes[0];
    // Starts 20 units before the building's middle and looks 40 units along z, so the middle lies
    // halfway along the ray. The position from the file is used as a world position, which holds
    // as long as the level's root and groups stay at the origin.
    const glm::vec3 from = building.position + glm::vec3(0.0f, 0.0f, -20.0f);
    engine::physics::QueryFilter buildingsOnly;
    // The mask has one bit for each layer, so with only this bit set the ray passes through the
    // ground and everything else that is not a building.
    buildingsOnly.layerMask = 1u << k::Layers::BUILDING;
    ASSERT_TRUE(physics->Raycast(engine::math::Ray(from, {0.0f, 0.0f, 1.0f}), 40.0f, hit, buildingsOnly));
    EXPECT_EQ(hit.collider->GetGameObject().Name(), building.name);
    EXPECT_EQ(hit.collider->GetGameObject().Layer(), k::Layers::BUILDING);
}

}  // namespace
}  // namespace GRVN::Game::Level
