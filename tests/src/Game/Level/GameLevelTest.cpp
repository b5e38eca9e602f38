/*
 * Builds a small town from JSON text and checks the level object made from it: its path lists, the
 * search for the closest waypoint, the event sent by Initialize and the dead zone that kills
 * characters. The fixture shares one built town; the two tests outside it make their own worlds,
 * one to bind a level through the dependency container and one to move a full character with its
 * controller. Events are counted by listeners that must be added before Initialize runs. Deaths
 * are provoked by moving bodies down into the pit frame by frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game/Characters/Health/CharacterHealth.h"
#include "Game/Level/Events/LevelInitializedEvent.h"
#include "Game/Level/GameLevel.h"
#include "Game/Level/Paths/PredefinedPath.h"
#include "QModules/EventsManager/EventBus.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/di/Kernel.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "src/Game/Characters/Templates/CharacterTestWorld.h"
#include "src/Game/Level/LevelTestWorld.h"
#include "src/Support/LogLines.h"

namespace GRVN::Game::Level {
namespace {

using Paths::WalkableArea;
using Paths::WalkingWaypoint;

// Two walking paths around the origin (listed after an empty one), a carrier path whose waypoint
// lies on the first one's, two vehicle paths and a dead zone below the ground.
constexpr const char* LEVEL = R"({"name": "Town", "children": [
    {"name": "Road", "boxes": [{"name": "Ground", "position": {"y": -0.5}, "size": {"x": 100, "y": 1, "z": 100}}]},
    {"name": "WalkablePaths", "walkableAreas": [
        {"name": "Nowhere", "waypoints": []},
        {"name": "North", "waypoints": [{"position": {"x": 0, "z": 10}}, {"position": {"x": 10, "z": 10}}]},
        {"name": "South", "waypoints": [{"position": {"x": 0, "z": -10}}, {"position": {"x": 10, "z": -10}}]}]},
    {"name": "BriefCaseCarrierPaths", "walkableAreas": [
        {"name": "Carry", "waypoints": [{"position": {"x": 0, "z": 10}}, {"position": {"x": 0, "z": 30}}]}]},
    {"name": "Vehicles", "vehiclePaths": [
        {"name": "Loop", "loop": true, "maxVehicles": 2,
         "keyPoints": [{"x": -20, "z": -20}, {"x": 20, "z": -20}, {"x": 20, "z": 20}]},
        {"name": "Line", "maxVehicles": 1, "keyPoints": [{"x": -40}, {"x": 40}]}]},
    {"name": "Limits", "deadZones": [{"name": "Pit", "position": {"y": -10}, "size": {"x": 100, "y": 4, "z": 100}}]}]})";

class GameLevelTest : public ::testing::Test {
protected:
    // The level is built in the initializer list, which works because m_world is declared, and so
    // constructed, before m_level.
    GameLevelTest() : m_level(m_world.Build(LEVEL)) {}

    // Uses at() for both lookups, so a list shorter than expected throws and fails the test
    // instead of reading past the end.
    engine::Ref<WalkingWaypoint> Point(const std::vector<engine::Ref<WalkableArea>>& areas, std::size_t area,
                                       std::size_t index) const {
        return areas.at(area)->WalkingWayPoints().at(index);
    }

    engine::testing::LogCapture m_logs;
    Tests::LevelTestWorld m_world;
    engine::Ref<GameLevel> m_level;
};

TEST_F(GameLevelTest, TheListsHoldTheNamedChildrensPathsInOrderAndTheStreetPathsAreNumbered) {
    ASSERT_TRUE(m_level);
    EXPECT_EQ(m_level->GetGameObject().Name(), "Town");
    EXPECT_EQ(m_level->Road()->GetGameObject().Name(), GameLevel::ROAD);
    // The town has no child named Buildings, and the level answers with an empty reference.
    EXPECT_FALSE(m_level->Buildings());

    std::vector<std::string> names;
    for (const engine::Ref<WalkableArea>& area : m_level->WalkableAreas()) {
        names.push_back(area->GetGameObject().Name());
    }
    // The empty path is left out, with a warning, and the numbers follow the list.
    EXPECT_EQ(names, (std::vector<std::string>{"WalkableArea_0", "WalkableArea_1"}));
    // South is third in the file but has index 1, because Nowhere was dropped before the paths
    // were numbered. Configuration that refers to paths by index has to count this way.
    EXPECT_EQ(Point(m_level->WalkableAreas(), 1, 0)->Position(), glm::vec3(0.0f, 0.0f, -10.0f));
    // The message can only be expected when logging is enabled; the lists above are checked either
    // way.
    if (GRVNLogger::LogsEnabled()) {
        EXPECT_TRUE(m_logs.Contains(engine::LogLevel::Warning,
                                    "[GameLevel] Walking path 'Nowhere' has no waypoints and is left out"));
    }

    ASSERT_EQ(m_level->BriefcaseCarrierWalkableAreas().size(), 1u);
    // Carrier paths keep the name from the file, unlike the street paths, which are renamed by
    // number.
    EXPECT_EQ(m_level->BriefcaseCarrierWalkableAreas()[0]->GetGameObject().Name(), "Carry");

    const std::vector<engine::Ref<Paths::PredefinedPath>>& roads = m_level->VehiclePredefinedPaths();
    ASSERT_EQ(roads.size(), 2u);
    EXPECT_TRUE(roads[0]->Loop());
    EXPECT_EQ(roads[0]->MaxVehiclesInPath(), 2);
    ASSERT_EQ(roads[0]->KeyPoints().size(), 3u);
    // Key points become objects named P and their index, so the third is P2. A coordinate left out
    // of the file is 0, which gives y here.
    EXPECT_EQ(roads[0]->KeyPoints()[2]->GetGameObject().Name(), "P2");
    EXPECT_EQ(roads[0]->KeyPoints()[2]->Position(), glm::vec3(20.0f, 0.0f, 20.0f));
    // Line has no loop entry in the file, and a path without one is open.
    EXPECT_FALSE(roads[1]->Loop());
    EXPECT_EQ(roads[1]->KeyPoints().size(), 2u);
}

TEST_F(GameLevelTest, TheClosestWaypointIsSearchedOnThePathOfTheLastOneOnly) {
    const std::vector<engine::Ref<WalkableArea>>& street = m_level->WalkableAreas();
    // An empty expected reference means that no waypoint is to be found.
    struct Case {
        const char* what;
        glm::vec3 position;
        engine::Ref<WalkingWaypoint> last;
        engine::Ref<WalkingWaypoint> expected;
    };
    // In the first case the point is about 1.4 from (10, 10) and 9.1 from (0, 10), so the second
    // waypoint wins. In the second, South's waypoint is 1.4 away, but the search stays on North,
    // where (10, 10) at 19.0 beats (0, 10) at 21.0. In the third both are 5 away and the lower
    // index wins, even though the last waypoint was the other one.
    const Case cases[] = {
        {"on the last one's path", {9.0f, 0.0f, 9.0f}, Point(street, 0, 0), Point(street, 0, 1)},
        {"nearer to another path: still its own", {9.0f, 0.0f, -9.0f}, Point(street, 0, 0), Point(street, 0, 1)},
        {"equally near: the earlier", {5.0f, 0.0f, -10.0f}, Point(street, 1, 1), Point(street, 1, 0)},
        {"a carrier path's waypoint, though it lies on a street path's",
         {0.0f, 0.0f, 10.0f},
         Point(m_level->BriefcaseCarrierWalkableAreas(), 0, 0),
         {}},
        {"no last waypoint", {0.0f, 0.0f, 10.0f}, {}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(m_level->GetClosestWaypointFromPosition(c.position, c.last) == c.expected) << c.what;
    }
}

TEST_F(GameLevelTest, InitializeAnnouncesTheLevelOnceOnItsBus) {
    auto bus = std::make_shared<QModules::EventsManager::EventBus>();
    int32_t announced = 0;
    // Added before Initialize, since the event is sent during that call and a later listener would
    // miss it.
    bus->AddListener<Events::LevelInitializedEvent>([&](const Events::LevelInitializedEvent&) { ++announced; });
    m_level->Construct(bus);
    m_level->Initialize();
    EXPECT_EQ(announced, 1);
}

// A kinematic body lowered into the pit; its collider is on a child, as a character's are.
engine::Ref<engine::GameObject> Faller(Tests::LevelTestWorld& world, const std::string& name) {
    engine::Ref<engine::GameObject> root = world.world.CreateGameObject(name);
    root->GetTransform().SetPosition({0.0f, 5.0f, 0.0f});
    // Kinematic, so gravity does not move it and its height is exactly what the test sets.
    root->AddComponent<engine::physics::Rigidbody>()->SetIsKinematic(true);
    root->GetComponent<engine::physics::Rigidbody>()->Construct(world.physics);
    // As a child the part follows the root. The zone meets the part's collider, so it has to find
    // its way from there to the health on the root.
    engine::Ref<engine::GameObject> part = world.world.ActiveScene().CreateGameObject("Part", &root->GetTransform());
    engine::Ref<engine::physics::BoxCollider> collider = part->AddComponent<engine::physics::BoxCollider>();
    collider->SetSize(glm::vec3(0.6f, 1.8f, 0.6f));
    collider->Construct(world.physics);
    return root;
}

TEST_F(GameLevelTest, TheDeadZoneKillsWhatHasAHealthOutOfBoundsWithoutAKillerAndIgnoresTheRest) {
    engine::Ref<engine::GameObject> character = Faller(m_world, "Civilian");
    engine::Ref<Characters::Health::CharacterHealth> health =
        character->AddComponent<Characters::Health::CharacterHealth>();
    // Keeps the dead character in the scene, so its health can still be read after the fall.
    health->SetAutoDestroyWhenDead(false);
    health->Setup(40.0f);
    std::vector<Characters::Data::ShooterInformation> deaths;
    health->Died() += [&](bool, const Characters::Data::ShooterInformation& record) { deaths.push_back(record); };
    engine::Ref<engine::GameObject> prop = Faller(m_world, "Crate");
    // The pit reaches from y = -12 to -8 and the box is 1.8 high, so it first overlaps at y = -7.5
    // and is still inside at the last height, -11.5. Steps of 0.5 cannot jump over a zone 4 units
    // deep.
    for (float y = 5.0f; y > -12.0f; y -= 0.5f) {
        character->GetTransform().SetPosition({0.0f, y, 0.0f});
        prop->GetTransform().SetPosition({5.0f, y, 0.0f});
        m_world.world.StepFrames(1);
    }

    // One death, although the body stays in the zone for several more frames.
    ASSERT_EQ(deaths.size(), 1u);
    // A record with an unknown type, no id and no transform is how a death without a killer looks.
    EXPECT_EQ(deaths[0].CharacterType(), Characters::Data::CharacterType::Unknown);
    EXPECT_FALSE(deaths[0].CharacterId().has_value());
    EXPECT_FALSE(deaths[0].ShooterTransform());
    EXPECT_TRUE(health->IsDead());
    EXPECT_EQ(health->DeathReason(), Characters::Health::DeathReason::OutOfBounds);
    // The crate went through the same zone and still exists: without a health it is left alone.
    EXPECT_TRUE(prop);
}

TEST(GameLevelBindingTest, TheSceneBindsTheBuiltLevelFromItsHierarchyAndItsInitializeAnnouncesIt) {
    Tests::LevelTestWorld world;
    const engine::Ref<GameLevel> built =
        world.Builder().Load(LevelFileReader(), "CMMapForTeams", world.world.ActiveScene());
    ASSERT_TRUE(built);
    auto bus = std::make_shared<QModules::EventsManager::EventBus>();
    int32_t announced = 0;
    bus->AddListener<Events::LevelInitializedEvent>([&](const Events::LevelInitializedEvent&) { ++announced; });
    std::shared_ptr<engine::di::Container> container = engine::di::Container::Create();
    // The hierarchy has to be set for the FromComponentInHierarchy binding below, which looks for
    // the level in this scene.
    container->SetHierarchy(world.world.ActiveScene());
    container->Bind<QModules::EventsManager::IEventBus>().FromInstance(bus);
    container->Bind<engine::physics::PhysicsWorld>().FromInstance(world.physics);
    container->Bind<engine::render::RenderSystem>().FromInstance(world.render);
    // Binds the level under its interfaces and takes the component already built in the scene, so
    // resolving IGameLevel gives the same object as built.
    container->BindInterfacesTo<GameLevel>().FromComponentInHierarchy().AsSingle();
    // As the scene's set-up does after its installers: inject the hierarchy, then initialise.
    container->InjectGameObject(built->GetGameObject());

    engine::di::Kernel kernel;
    // Initialize is not called on the level directly; the kernel reaches it through the bindings,
    // and the count shows that this happens once.
    kernel.Initialize(*container);

    EXPECT_EQ(announced, 1);
    EXPECT_TRUE(container->ResolveComponent<IGameLevel>() == built);
    EXPECT_EQ(container->ResolveComponent<IGameLevel>()->WalkableAreas().size(), built->WalkableAreas().size());
    container->Release();
}

TEST(GameLevelDeadZoneTest, ACharacterOfTheBodyBuilderMovedByItsControllerIntoTheZoneDies) {
    Characters::Testing::CharacterTestWorld characters;
    const std::optional<Data::LevelFile> town = LevelFileReader::Parse(LEVEL, "Town");
    ASSERT_TRUE(town.has_value());
    // Builder and character share one physics world. With separate ones the zone and the
    // character's collider would never meet.
    LevelBuilder(characters.services->Physics(), characters.services->Rendering())
        .Build(*town, characters.world.ActiveScene());
    Characters::Templates::CharacterBodySettings settings;
    settings.autoDestroyWhenDead = false;
    // Under the ground, where nothing holds it up.
    const Characters::Testing::CharacterTestWorld::Character character =
        characters.SpawnCharacter(settings, {0.0f, -3.0f, 0.0f});
    // Twenty moves of 0.5 cover 10 units, from y = -3 to -13, while the pit starts at -8. The loop
    // ends at the death, or gives up after the last move and lets the checks below fail.
    for (int32_t frame = 0; frame < 20 && !character.parts.health->IsDead(); ++frame) {
        character.parts.characterController->Move({0.0f, -0.5f, 0.0f});
        characters.world.StepFrames(1);
    }
    EXPECT_TRUE(character.parts.health->IsDead());
    EXPECT_EQ(character.parts.health->DeathReason(), Characters::Health::DeathReason::OutOfBounds);
}

}  // namespace
}  // namespace GRVN::Game::Level
