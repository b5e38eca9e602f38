/*
 * Creates vehicles from the packaged templates through the factory and checks their numbering,
 * their configuration and what comes back when creation fails. The fixture registers the
 * templates, then loads the reference table from the same catalog and lays out a road. Each test
 * wraps a table of its choice in a new factory and waits for the asynchronous creation by stepping
 * the world's frames. The returned pair of vehicle and asset reference shows how far a failed
 * creation got.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "Game/Level/Paths/PredefinedPath.h"
#include "Game/Vehicles/TemplateVehiclesFactory.h"
#include "Game/Vehicles/VehicleDamageCharacters.h"
#include "Game/Vehicles/VehicleOnPredefinedPath.h"
#include "Game/Vehicles/VehicleTemplates.h"
#include "Utils/Settings/AssetReferenceTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/testing/LogCapture.h"
#include "src/Game/Characters/Templates/CharacterTestWorld.h"
#include "src/Support/ConfigRows.h"
#include "src/Support/LoadedConfig.h"
#include "src/Support/LogLines.h"

namespace GRVN::Game::Vehicles {
namespace {

using Level::Paths::PredefinedPath;

// The four hit values (3, 5, 1.5 and 6) all differ, so a setting that lands in the wrong field of
// the hit settings fails the first test.
QModules::GameConfiguration::ConfigLoader::ConfigData VehicleSettings() {
    QModules::GameConfiguration::ConfigLoader::ConfigData data = Tests::MinimalConfigData();
    auto& settings = data.settings["main"];
    settings.vehiclesSpeed = 9.0f;
    settings.vehiclesAcceleration = 4.0f;
    settings.vehiclesBrakeForce = 12.0f;
    settings.vehiclesCurveRadius = 4.0f;
    settings.vehiclesCurveStep = 0.5f;
    settings.vehiclesMinSpeedToDamage = 3.0f;
    settings.vehiclesMinSpeedToRagdoll = 5.0f;
    settings.vehiclesRadgollImpulseMultiplier = 1.5f;
    settings.vehiclesDamageMultiplier = 6.0f;
    return data;
}

// The packaged vehicle templates and table in a scene's container, a road through the scene
// and the factory over them.
class TemplateVehiclesFactoryTest : public ::testing::Test {
protected:
    TemplateVehiclesFactoryTest() {
        VehicleTemplates::Register(characters.world.App().Templates(), *characters.services->Catalog());
        // The lookup comes after Register, which is handed the same catalog. The cast is not
        // checked at run time, so the id has to name an AssetReferenceTable.
        table = std::static_pointer_cast<const Utils::AssetReferenceTable>(
            characters.services->Catalog()->Find(std::string(VehicleTemplates::VEHICLES_TABLE_ID))->load());
        // An L: 40 along +z, then 40 along +x. A vehicle starting at the first key therefore
        // drives off towards +z.
        road = Road({{0, 0, 0}, {0, 0, 40}, {40, 0, 40}});
    }

    // Builds a path whose key points are child objects in the order given. At least one key is
    // needed, because Make reads KeyPoints()[0] as the spawn point.
    engine::Ref<PredefinedPath> Road(const std::vector<glm::vec3>& keys) {
        engine::Ref<engine::GameObject> object = characters.world.CreateGameObject("Road");
        for (const glm::vec3& position : keys) {
            engine::Ref<engine::GameObject> key = characters.world.CreateGameObject("Key");
            key->GetTransform().SetParent(&object->GetTransform(), false);
            // Set after parenting, so the parent change cannot disturb the position.
            key->GetTransform().SetPosition(position);
        }
        engine::Ref<PredefinedPath> path = object->AddComponent<PredefinedPath>();
        path->UpgradeReferences();
        return path;
    }

    // Each call gives a new factory with its own vehicle count, while the random source is shared
    // by all factories of a test.
    std::shared_ptr<TemplateVehiclesFactory> Factory(std::shared_ptr<const Utils::AssetReferenceTable> vehicles) {
        return std::make_shared<TemplateVehiclesFactory>(characters.container, characters.assets, std::move(vehicles),
                                                         config.Config(), random);
    }

    SpawnedVehicle Make(TemplateVehiclesFactory& factory, const std::string& model,
                        const engine::Ref<PredefinedPath>& path) {
        // The quaternion takes w first, so this is the identity rotation, and the empty
        // TransformRef passes no parent.
        engine::Task<SpawnedVehicle> task = factory.Create(model, path, path->KeyPoints()[0],
                                                           glm::quat(1.0f, 0.0f, 0.0f, 0.0f), engine::TransformRef());
        // Creation may need frames to finish, so the world is stepped up to ten times. A task that
        // is already complete costs no frame.
        for (int32_t frame = 0; frame < 10 && !task.IsCompleted(); ++frame) {
            characters.world.StepFrames(1);
        }
        return task.Result();
    }

    Characters::Testing::CharacterTestWorld characters;
    Tests::LoadedConfig config{VehicleSettings()};
    // A fixed seed, so whatever the factory draws is the same in every run.
    std::shared_ptr<engine::Random> random = std::make_shared<engine::Random>(3);
    std::shared_ptr<const Utils::AssetReferenceTable> table;
    engine::Ref<PredefinedPath> road;
};

TEST_F(TemplateVehiclesFactoryTest, NumbersEveryVehicleOfTheSceneAndConfiguresItFromTheSettings) {
    std::shared_ptr<TemplateVehiclesFactory> factory = Factory(table);
    const SpawnedVehicle sedan = Make(*factory, "sedan", road);
    const SpawnedVehicle van = Make(*factory, "van", road);
    const SpawnedVehicle any = Make(*factory, "", road);
    ASSERT_TRUE(sedan.vehicle && van.vehicle && any.vehicle);
    EXPECT_EQ(sedan.vehicle->GetGameObject().Name(), "Sedan_0");
    EXPECT_EQ(van.vehicle->GetGameObject().Name(), "Van_1");
    // Only the number is checked for the third vehicle, not which model it is. The count runs
    // across models: 0, 1, 2.
    EXPECT_TRUE(any.vehicle->GetGameObject().Name().ends_with("_2"));
    EXPECT_EQ(sedan.assetReference.id, "Vehicles/Sedan");
    EXPECT_EQ(van.assetReference.id, "Vehicles/Van");
    EXPECT_EQ(factory->SpawnedVehicles(), 3);

    VehicleOnPredefinedPath& vehicle = *sedan.vehicle;
    EXPECT_TRUE(vehicle.Path() == road);
    EXPECT_TRUE(vehicle.SpawnKeyPoint() == road->KeyPoints()[0]);
    EXPECT_FLOAT_EQ(vehicle.Speed(), 9.0f);
    // Aligned at the road's start with the settings' radius, no retry.
    EXPECT_FLOAT_EQ(vehicle.SpawnOrientationTolerance(), 4.0f);
    EXPECT_FLOAT_EQ(road->CurveStep(), 0.5f);
    EXPECT_EQ(vehicle.PointIndex(), 0);
    const VehicleHitSettings& hits = sedan.vehicle->GetGameObject().GetComponent<VehicleDamageCharacters>()->Settings();
    EXPECT_FLOAT_EQ(hits.minSpeedToDamage, 3.0f);
    EXPECT_FLOAT_EQ(hits.minSpeedToRagdoll, 5.0f);
    EXPECT_FLOAT_EQ(hits.radgollImpulseMultiplier, 1.5f);
    EXPECT_FLOAT_EQ(hits.damageMultiplier, 6.0f);

    // It drives off.
    characters.world.StepFrames(25);
    EXPECT_GT(vehicle.GetTransform().Position().z, 0.5f);
}

TEST_F(TemplateVehiclesFactoryTest, AModelWithoutATemplateOrATemplateThatDoesNotLoadYieldsNoVehicle) {
    // Has to exist before the first creation, or the earliest error would be missed.
    engine::testing::LogCapture capture;
    // The temporary factory lives until the end of the full expression, so it outlasts the frames
    // that Make steps.
    const SpawnedVehicle unknown = Make(*Factory(table), "bus", road);
    EXPECT_FALSE(unknown.vehicle);
    EXPECT_FALSE(unknown.assetReference.IsValid());

    const SpawnedVehicle fromNothing = Make(*Factory(std::make_shared<const Utils::AssetReferenceTable>()), "", road);
    EXPECT_FALSE(fromNothing.vehicle);

    // The table knows this model, but no template is registered under the id it points to. That is
    // why the reference comes back filled in below, unlike for the bus, which fails at the table
    // lookup.
    auto ghostTable = std::make_shared<const Utils::AssetReferenceTable>(
        std::vector<Utils::AssetIdRef>{{"ghost", engine::assets::AssetReference{"Vehicles/Ghost"}}});
    const SpawnedVehicle ghost = Make(*Factory(ghostTable), "ghost", road);
    EXPECT_FALSE(ghost.vehicle);
    EXPECT_EQ(ghost.assetReference.id, "Vehicles/Ghost");

    const std::vector<std::string> errors = Tests::ErrorMessages(capture);
    // The messages are compared only when logging is on. Taking the first two and the last leaves
    // room for other errors logged in between while the template fails to load.
    if (GRVNLogger::LogsEnabled()) {
        EXPECT_EQ(errors.front(), "[GameInstaller] CreateVehicle: asset reference is null for vehicleModel: bus");
        EXPECT_EQ(errors[1], "[GameInstaller] CreateVehicle: asset reference is null for vehicleModel: ");
        EXPECT_EQ(errors.back(), "[GameInstaller] CreateVehicle: task.Result is null for vehicleModel: ghost");
    }
}

// Its road heads nowhere: the vehicle made is taken away again and only its template is handed
// back; it still took its number.
TEST_F(TemplateVehiclesFactoryTest, AVehicleThatFindsNoPlaceOnItsRoadIsRemoved) {
    std::shared_ptr<TemplateVehiclesFactory> factory = Factory(table);
    // All three keys lie at (3, 0, 3), so the step from each key to the next is zero and gives no
    // direction to align the vehicle with.
    const SpawnedVehicle lost = Make(*factory, "taxi", Road({{3, 0, 3}, {3, 0, 3}, {3, 0, 3}}));
    EXPECT_FALSE(lost.vehicle);
    EXPECT_EQ(lost.assetReference.id, "Vehicles/Taxi");
    EXPECT_EQ(factory->SpawnedVehicles(), 1);
    // One frame passes before the scene is searched, so a removal that takes effect at the end of
    // a frame is counted too.
    characters.world.StepFrames(1);
    EXPECT_FALSE(characters.world.ActiveScene().FindComponent<VehicleOnPredefinedPath>(true));
}

}  // namespace
}  // namespace GRVN::Game::Vehicles
