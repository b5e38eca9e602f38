/*
 * Drives the vehicles spawner by hand, with fakes standing in for the level, its config, the
 * assets and the factory, so that a test decides when each load ends. Roads are laid first; Start
 * then sets the wanted amount and initializes the spawner, whose calls to Create pile up as held
 * requests. A test completes a request through Finish or Fail and compares the spawner's counts,
 * free keys and vehicle list before and after. The results are read without stepping a frame, so a
 * spawn has to carry on inside the completing call. Frames are stepped only where a vehicle has to
 * drive or be destroyed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Game/Level/IGameLevel.h"
#include "Game/Level/Paths/PredefinedPath.h"
#include "Game/Level/Paths/WalkingWaypoint.h"
#include "Game/Scene/IGameSceneProviders.h"
#include "Game/Vehicles/VehicleOnPredefinedPath.h"
#include "Game/Vehicles/VehiclesFactory.h"
#include "Game/Vehicles/VehiclesSpawner.h"
#include "Services/Assets/IAssetReferenceService.h"
#include "Services/Levels/ILevelsConfigService.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/testing/World.h"

namespace GRVN::Game::Vehicles {
namespace {

using Level::Paths::PredefinedPath;

// The level's vehicle paths, as the level component would list them.
class RoadsLevel : public engine::Component, public Level::IGameLevel {
public:
    std::vector<engine::Ref<PredefinedPath>> paths;

    const std::vector<engine::Ref<Level::Paths::WalkableArea>>& WalkableAreas() const override { return m_none; }
    const std::vector<engine::Ref<Level::Paths::WalkableArea>>& BriefcaseCarrierWalkableAreas() const override {
        return m_none;
    }
    // Hands out the live list, so a road pushed by the fixture after this component was made is
    // still seen.
    const std::vector<engine::Ref<PredefinedPath>>& VehiclePredefinedPaths() const override { return paths; }
    engine::Ref<Level::Paths::WalkingWaypoint> GetClosestWaypointFromPosition(
        const glm::vec3& /*position*/, const engine::Ref<Level::Paths::WalkingWaypoint>& /*last*/) const override {
        return {};
    }

private:
    std::vector<engine::Ref<Level::Paths::WalkableArea>> m_none;
};

// The level info is a public field that the fixture edits; CurrentLevel returns a copy, so an edit
// shows only to calls made after it.
class FixedLevels : public Services::Levels::ILevelsConfigService {
public:
    const LevelsById& Levels() const override { return m_levels; }
    Services::Levels::Data::LevelInfo CurrentLevel() const override { return level; }

    Services::Levels::Data::LevelInfo level;

private:
    LevelsById m_levels;
};

// Keeps the references it was asked to release.
class ReleasingAssets : public Services::Assets::IAssetReferenceService {
public:
    std::vector<std::string> released;

    // Leaves no trace in the released list, so the tests that compare that list accept only
    // releases made reference by reference.
    void UnloadAllAssetReferences() override {}
    void UnloadAssetReference(const engine::assets::AssetReference& assetReference) override {
        released.push_back(assetReference.id);
    }

protected:
    engine::Task<std::shared_ptr<void>> LoadAsset(engine::assets::AssetReference /*reference*/,
                                                  std::type_index /*kind*/) override {
        // Already complete and holding null: no asset is loaded here, since the vehicles come from
        // the held factory.
        return engine::Task<std::shared_ptr<void>>::FromResult(nullptr);
    }
    std::shared_ptr<void> LoadAssetSync(const engine::assets::AssetReference& /*reference*/,
                                        std::type_index /*kind*/) override {
        return nullptr;
    }
};

// Holds every request until the test finishes it, with a vehicle made as the real factory
// makes one or with none.
class HeldFactory : public VehiclesFactory {
public:
    struct Request {
        std::string model;
        engine::Ref<PredefinedPath> path;
        engine::TransformRef keyPoint;
        glm::quat orientation;
        // Shared, because the request in the list and the local in Create both hold it. Dropping
        // the last holder without a result is what cancels the waiting spawn.
        std::shared_ptr<engine::TaskCompletionSource<SpawnedVehicle>> completion;
    };

    explicit HeldFactory(engine::testing::World& world) : m_world(world) {}

    // Records the arguments and returns a task that stays pending, so the caller is suspended
    // until Finish or Fail. Requests are numbered by the order of these calls. The parent is
    // ignored: Finish makes its object at the top of the world.
    engine::Task<SpawnedVehicle> Create(std::string vehicleModel, engine::Ref<PredefinedPath> path,
                                        engine::TransformRef spawnKeyPoint, glm::quat spawnOrientation,
                                        engine::TransformRef /*parent*/) override {
        auto completion = std::make_shared<engine::TaskCompletionSource<SpawnedVehicle>>();
        requests.push_back({std::move(vehicleModel), std::move(path), spawnKeyPoint, spawnOrientation, completion});
        return completion->GetTask();
    }

    // Completes the request with that index; at() throws if the spawner never asked for it. The
    // index also goes into the object's name, so request 2 becomes Car_2 and a test can tell which
    // load a listed vehicle came from.
    engine::Ref<VehicleOnPredefinedPath> Finish(std::size_t index, float speed = 10.0f) {
        Request& request = requests.at(index);
        engine::Ref<engine::GameObject> object = m_world.CreateGameObject("Car_" + std::to_string(index));
        object->GetTransform().SetPosition(request.keyPoint->Position());
        engine::Ref<VehicleOnPredefinedPath> vehicle = object->AddComponent<VehicleOnPredefinedPath>();
        // Path, key point and orientation have to be in place before Configure, which picks the
        // starting point on the path from them.
        vehicle->SetPath(request.path);
        vehicle->SetSpawnKeyPoint(request.keyPoint);
        vehicle->SetSpawnOrientation(request.orientation);
        // An acceleration of 1000 adds 20 per step of 0.02 seconds, so the default speed of 10 is
        // reached in the first step and 50 in the third.
        vehicle->Configure(speed, 1000.0f, 6.0f, 4.0f, 0.25f);
        // Comes last because the waiting spawn resumes in here and must find a fully configured
        // vehicle.
        request.completion->TrySetResult(SpawnedVehicle{vehicle, {"Vehicles/Car"}});
        return vehicle;
    }

    // Completes the load with an empty vehicle but with the asset reference still filled in, so
    // the spawner has something to release although nothing was spawned.
    void Fail(std::size_t index) { requests.at(index).completion->TrySetResult(SpawnedVehicle{{}, {"Vehicles/Car"}}); }

    std::vector<Request> requests;

private:
    engine::testing::World& m_world;
};

class VehiclesSpawnerTest : public ::testing::Test {
protected:
    VehiclesSpawnerTest() {
        world.StepFrames(1);
        engine::Ref<engine::GameObject> levelObject = world.CreateGameObject("Level");
        level = levelObject->AddComponent<RoadsLevel>();
        levels->level.VehiclesAvailable = {"sedan", "van"};
    }

    // Disposes the spawner before the requests are dropped, so the spawns ended by that find it
    // already disposed. A test that never called Start has no spawner, and one that disposed it
    // itself is not made to do so twice.
    ~VehiclesSpawnerTest() override {
        if (spawner && !spawner->IsDisposed()) {
            spawner->Dispose();
        }
        // Requests never finished are cancelled, ending the spawns that wait on them.
        factory->requests.clear();
    }

    // Lays a road with its keys as children, in the order given, and lists it in the level. Call
    // it before Start, because the initial vehicles are asked for there.
    engine::Ref<PredefinedPath> Road(const std::string& name, const std::vector<glm::vec3>& keys, bool loop,
                                     int32_t maxVehicles) {
        engine::Ref<engine::GameObject> object = world.CreateGameObject(name);
        for (const glm::vec3& position : keys) {
            engine::Ref<engine::GameObject> key = world.CreateGameObject("Key");
            key->GetTransform().SetParent(&object->GetTransform(), false);
            key->GetTransform().SetPosition(position);
        }
        engine::Ref<PredefinedPath> path = object->AddComponent<PredefinedPath>();
        path->SetLoop(loop);
        path->SetMaxVehiclesInPath(maxVehicles);
        // Runs after the children exist, as the path collects its key points from them. They are
        // created as "Key", but the tests look them up as P0, P1 and so on, by their place in the
        // road.
        path->UpgradeReferences();
        level->paths.push_back(path);
        return path;
    }

    // Writes the amount before the spawner is built and initialized, so the initial spawns already
    // count with it. On return the requests of those spawns are in the factory.
    void Start(int32_t vehiclesAmount) {
        levels->level.VehiclesAmount = vehiclesAmount;
        spawner = std::make_shared<VehiclesSpawner>(levels, level->GetGameObject().GetComponent<Level::IGameLevel>(),
                                                    engine::Ref<Scene::IGameSceneProviders>(), factory, assets, random);
        spawner->Initialize();
    }

    // A set, so that comparisons do not depend on the order in which the spawner lists its free
    // keys.
    static std::set<std::string> Names(const std::vector<engine::TransformRef>& keys) {
        std::set<std::string> names;
        for (const engine::TransformRef& key : keys) {
            names.insert(key->GetGameObject().Name());
        }
        return names;
    }

    // Declared first because the factory's initializer below takes it by reference; members are
    // destroyed in reverse, so the world also outlives the factory and the spawner.
    engine::testing::World world{engine::physics::PhysicsWorld::FIXED_DELTA};
    engine::Ref<RoadsLevel> level;
    std::shared_ptr<FixedLevels> levels = std::make_shared<FixedLevels>();
    std::shared_ptr<HeldFactory> factory = std::make_shared<HeldFactory>(world);
    std::shared_ptr<ReleasingAssets> assets = std::make_shared<ReleasingAssets>();
    // A fixed seed makes the random choices of path, key and model repeat from run to run.
    std::shared_ptr<engine::Random> random = std::make_shared<engine::Random>(7);
    std::shared_ptr<VehiclesSpawner> spawner;
};

// Open: every key but the last is a place to start; the level asks for more than there is room.
TEST_F(VehiclesSpawnerTest, AsksForEveryInitialVehicleAtOnceOnFreeKeysOfTheRoomiestPaths) {
    // The three maxima are 1, 2 and 0, so of the 5 vehicles asked for only 3 find room, and the
    // path with a maximum of 0 gets none.
    engine::Ref<PredefinedPath> avenue = Road("Avenue", {{0, 0, 0}, {0, 0, 30}, {0, 0, 60}}, false, 1);
    engine::Ref<PredefinedPath> ring = Road("Ring", {{0, 0, 0}, {30, 0, 0}, {30, 0, 30}, {0, 0, 30}}, true, 2);
    engine::Ref<PredefinedPath> closed = Road("Closed", {{50, 0, 0}, {60, 0, 0}}, false, 0);
    Start(5);

    // Nothing has loaded yet: every request is out, the counts and keys already taken.
    ASSERT_EQ(factory->requests.size(), 3u);
    EXPECT_EQ(spawner->VehiclesInPath(avenue), 1);
    EXPECT_EQ(spawner->VehiclesInPath(ring), 2);
    EXPECT_EQ(spawner->VehiclesInPath(closed), 0);
    std::set<std::string> ringKeys;
    for (const HeldFactory::Request& request : factory->requests) {
        EXPECT_TRUE(request.model == "sedan" || request.model == "van");
        // Holds only the avenue's requests to a rule: P2 is the last key of that open road, with
        // nothing ahead to drive to.
        EXPECT_NE(request.keyPoint->GetGameObject().Name(), request.path == avenue ? "P2" : "");
        if (request.path == ring) {
            ringKeys.insert(request.keyPoint->GetGameObject().Name());
        }
        // Heading for the next key point.
        const std::vector<engine::TransformRef>& keys = request.path->KeyPoints();
        // The index wraps for the closed ring: from key 3 of 4, (3 + 1) % 4 gives 0, the first
        // key. On the avenue P1 gives 2, and P2 would wrap too but has been ruled out above.
        const auto at = std::find(keys.begin(), keys.end(), request.keyPoint) - keys.begin();
        const glm::vec3 toNext =
            keys[static_cast<std::size_t>((at + 1) % static_cast<std::ptrdiff_t>(keys.size()))]->Position() -
            request.keyPoint->Position();
        // Turns the forward axis +Z by the orientation; the dot product of two unit vectors
        // reaches 1 only when they point the same way.
        EXPECT_NEAR(glm::dot(request.orientation * glm::vec3(0, 0, 1), glm::normalize(toNext)), 1.0f, 1e-5f);
    }
    // Names in a set collapse, so a size of 2 proves that the ring's two vehicles were given
    // different keys while both were still loading.
    EXPECT_EQ(ringKeys.size(), 2u);
    // The avenue has two places to start and one is taken, leaving 1; the ring has four and two
    // are taken, leaving 2.
    EXPECT_EQ(spawner->FreeSpawnPoints(avenue).size(), 1u);
    EXPECT_EQ(spawner->FreeSpawnPoints(ring).size(), 2u);

    // They join as their loads finish, in that order.
    factory->Finish(2);
    // Request 1 stays open, so only two vehicles are listed, and the fixture's destructor ends the
    // third spawn.
    factory->Finish(0);
    ASSERT_EQ(spawner->Vehicles().size(), 2u);
    EXPECT_EQ(spawner->Vehicles()[0]->GetGameObject().Name(), "Car_2");
}

// Maxima 2 and 4 holding 1 and 2: both half free, either may be chosen.
TEST_F(VehiclesSpawnerTest, PathsWithEqualFreeRoomAreChosenAtRandom) {
    engine::Ref<PredefinedPath> small = Road("Small", {{0, 0, 0}, {0, 0, 30}, {0, 0, 60}}, false, 2);
    engine::Ref<PredefinedPath> large =
        Road("Large", {{0, 0, 0}, {30, 0, 0}, {30, 0, 30}, {0, 0, 30}, {-10, 0, 10}}, true, 4);
    // Either path may win the first draw, but comparing free shares leads to the same counts.
    // Starting with Small leaves it 1/2 free, so Large at 4/4 and then 3/4 takes the next two;
    // starting with Large leaves 3/4, Small goes next and Large follows.
    Start(3);
    ASSERT_EQ(spawner->VehiclesInPath(small), 1);
    ASSERT_EQ(spawner->VehiclesInPath(large), 2);
    std::set<std::string> chosen;
    // If the number of free places decided, Large with 2 would beat Small with 1 on each draw and
    // the set would hold one name.
    for (int32_t draw = 0; draw < 40; ++draw) {
        chosen.insert(spawner->SelectPredefinedPath()->GetGameObject().Name());
    }
    EXPECT_EQ(chosen, (std::set<std::string>{"Small", "Large"}));
}

// An open path of two keys has one place to start, fewer than its maximum.
TEST_F(VehiclesSpawnerTest, APathWithNoFreeKeyLeftSpawnsNothing) {
    engine::Ref<PredefinedPath> stub = Road("Stub", {{0, 0, 0}, {0, 0, 30}}, false, 2);
    Start(2);
    // The first spawn takes P0, the only start. The second still has room by the maximum of 2 but
    // finds no key, so it sends no request and must not raise the count either.
    ASSERT_EQ(factory->requests.size(), 1u);
    EXPECT_EQ(spawner->VehiclesInPath(stub), 1);
    EXPECT_TRUE(spawner->FreeSpawnPoints(stub).empty());
}

TEST_F(VehiclesSpawnerTest, ASpawnThatMakesNoVehicleGivesBackItsRoomAndKeyAndKeepsTheReferenceToRelease) {
    engine::Ref<PredefinedPath> avenue = Road("Avenue", {{0, 0, 0}, {0, 0, 30}, {0, 0, 60}}, false, 1);
    Start(1);
    ASSERT_EQ(factory->requests.size(), 1u);
    factory->Fail(0);
    EXPECT_EQ(spawner->VehiclesInPath(avenue), 0);
    // P1 and P0 are both back; P2 is absent because the end of an open road is not a place to
    // start.
    EXPECT_EQ(Names(spawner->FreeSpawnPoints(avenue)), (std::set<std::string>{"P0", "P1"}));
    EXPECT_TRUE(spawner->Vehicles().empty());
    spawner->Dispose();
    // Comparing the whole list also catches a reference released twice.
    EXPECT_EQ(assets->released, (std::vector<std::string>{"Vehicles/Car"}));
}

TEST_F(VehiclesSpawnerTest, ASpawnFinishingAfterDisposeReleasesItsTemplateAndItsVehicle) {
    Road("Ring", {{0, 0, 0}, {30, 0, 0}, {30, 0, 30}, {0, 0, 30}}, true, 2);
    Start(1);
    spawner->Dispose();
    engine::Ref<VehicleOnPredefinedPath> late = factory->Finish(0);
    // The late vehicle's handle reads false only once its object is destroyed, and the frame gives
    // that time to happen.
    world.StepFrames(1);
    EXPECT_FALSE(late);
    EXPECT_EQ(assets->released, (std::vector<std::string>{"Vehicles/Car"}));
    EXPECT_TRUE(spawner->Vehicles().empty());
}

TEST_F(VehiclesSpawnerTest, AVehicleAtTheEndOfAnOpenPathIsReplacedByOneAtItsFirstKey) {
    engine::Ref<PredefinedPath> avenue = Road("Avenue", {{0, 0, 0}, {0, 0, 10}, {0, 0, 20}}, false, 1);
    Start(1);
    engine::Ref<VehicleOnPredefinedPath> first = factory->Finish(0, 50.0f);
    // Ends as soon as the replacement is asked for. At 50 a step covers 1 unit, so the 20 units
    // from P0 take about 21 frames; the limit of 100 only keeps a failure from looping forever.
    for (int32_t frame = 0; frame < 100 && factory->requests.size() == 1; ++frame) {
        world.StepFrames(1);
    }
    ASSERT_EQ(factory->requests.size(), 2u);
    world.StepFrames(1);
    EXPECT_FALSE(first);
    // The old vehicle has left the list and the new one is still loading, yet the path counts 1:
    // the room was given back and taken again at once, which a maximum of 1 requires.
    EXPECT_TRUE(spawner->Vehicles().empty());
    EXPECT_EQ(spawner->VehiclesInPath(avenue), 1);
    const HeldFactory::Request& replacement = factory->requests[1];
    EXPECT_EQ(replacement.keyPoint->GetGameObject().Name(), "P0");
    EXPECT_NEAR(glm::dot(replacement.orientation * glm::vec3(0, 0, 1), glm::vec3(0, 0, 1)), 1.0f, 1e-5f);
    // The first vehicle's key came back, and the new one took P0 again.
    EXPECT_EQ(Names(spawner->FreeSpawnPoints(avenue)), (std::set<std::string>{"P1"}));
    factory->Finish(1);
    EXPECT_EQ(spawner->Vehicles().size(), 1u);
}

}  // namespace
}  // namespace GRVN::Game::Vehicles
