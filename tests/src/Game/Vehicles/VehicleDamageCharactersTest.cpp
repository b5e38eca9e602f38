/*
 * Checks how a vehicle's speed and a character's health decide between damage, death and a
 * knock-down. The rules are first tested alone with a table of cases, then through physics, with a
 * box driven into a standing character. In the physics tests the health callback and the recording
 * controls fill lists during the drive, and the assertions read them afterwards. The driven
 * vehicle uses the same settings as most of the table's cases, so their numbers carry over: 10 x 6
 * = 60 damage.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <vector>

#include "Auto-generated/Layers.h"
#include "Game/Characters/Controls/ICharacterControls.h"
#include "Game/Characters/Data/ShooterInformation.h"
#include "Game/Characters/Health/CharacterHealth.h"
#include "Game/Vehicles/VehicleDamageCharacters.h"
#include "Game/Vehicles/VehicleHitRules.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "src/Game/Characters/Templates/CharacterTestWorld.h"
#include "src/Support/GlmPrinters.h"

namespace GRVN::Game::Vehicles {
namespace {

// One row of the table. The outcome lists, in order: damages, damage, kills, recordImpulse,
// ragdolls, ragdollImpulse.
struct HitCase {
    const char* name;
    VehicleHitSettings settings;
    float speed;
    float health;
    VehicleHitOutcome expected;
};

// Thresholds as the packaged settings have them (damage 3 below ragdoll 5), and the other way
// round, so a hit can knock down without hurting.
constexpr VehicleHitSettings DAMAGE_FIRST{3.0f, 5.0f, 1.5f, 6.0f};
// Speeds from 3 up to 5 only knock down; from 5 on, both thresholds are met.
constexpr VehicleHitSettings RAGDOLL_FIRST{5.0f, 3.0f, 1.5f, 6.0f};

// A speed equal to a threshold counts as reaching it: 3.0 knocks down with 3.0 x 1.5 = 4.5. Damage
// is speed times 6, so 4 gives 24 and 10 gives 60. Against 100 health that leaves 40 and the
// character survives; against 60 it leaves nothing and kills, with 10 x 1.5 = 15 in the record and
// no separate knock-down.
const std::vector<HitCase> HIT_CASES = {
    {"BelowBothDoesNothing", RAGDOLL_FIRST, 2.9f, 100.0f, {}},
    {"RagdollSpeedOnlyKnocksDownWithSpeedTimesMultiplier",
     RAGDOLL_FIRST,
     3.0f,
     100.0f,
     {false, 0.0f, false, 0.0f, true, 4.5f}},
    {"DamageSpeedOnlyHurtsWithoutKnockingDown", DAMAGE_FIRST, 4.0f, 100.0f, {true, 24.0f, false, 0.0f, false, 0.0f}},
    // Kept as the game has it: the knock-down takes the record's impulse, 0.
    {"BothThatLeavesHealthKnocksDownWithImpulseZero",
     RAGDOLL_FIRST,
     10.0f,
     100.0f,
     {true, 60.0f, false, 0.0f, true, 0.0f}},
    {"DamageEqualToHealthKillsAndTheRecordCarriesTheImpulse",
     RAGDOLL_FIRST,
     10.0f,
     60.0f,
     {true, 60.0f, true, 15.0f, false, 0.0f}},
};

class VehicleHitRulesTest : public ::testing::TestWithParam<HitCase> {};

TEST_P(VehicleHitRulesTest, ResolvesTheHit) {
    const HitCase& test = GetParam();
    const VehicleHitOutcome outcome = VehicleHitRules::Resolve(test.speed, test.health, test.settings);
    EXPECT_EQ(outcome.damages, test.expected.damages);
    EXPECT_FLOAT_EQ(outcome.damage, test.expected.damage);
    EXPECT_EQ(outcome.kills, test.expected.kills);
    EXPECT_FLOAT_EQ(outcome.recordImpulse, test.expected.recordImpulse);
    EXPECT_EQ(outcome.ragdolls, test.expected.ragdolls);
    EXPECT_FLOAT_EQ(outcome.ragdollImpulse, test.expected.ragdollImpulse);
}

// The case's name becomes the end of the test's name, so GoogleTest needs it to be unique and made
// of letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Cases, VehicleHitRulesTest, ::testing::ValuesIn(HIT_CASES),
                         [](const ::testing::TestParamInfo<HitCase>& testInfo) { return testInfo.param.name; });

// A character's controls that keep every knock-down asked of them.
class RecordingControls : public engine::Component, public Characters::Controls::ICharacterControls {
public:
    struct KnockDown {
        glm::vec3 direction;
        float impulse;
    };
    std::vector<KnockDown> knockDowns;

    // Only records the request and moves nothing, so a knock-down has no physical effect of its
    // own here.
    void ApplyImpulseToRagdoll(const glm::vec3& impulseDirection, float ragdollImpulse) override {
        knockDowns.push_back({impulseDirection, ragdollImpulse});
    }
};

// A kinematic box `length` long on the vehicle layer, driven by its body at `speed` along +z
// from 8 behind the character into it, with the hits' component on it.
struct HitScene {
    static constexpr float SPEED = 10.0f;

    explicit HitScene(float health, float length = 4.0f) {
        Characters::Templates::CharacterBodySettings settings;
        // Left lying, so the test can read how it died.
        settings.autoDestroyWhenDead = false;
        // The callback gets the character's root while SpawnCharacter runs, and the controls are
        // attached there.
        character = characters.SpawnCharacter(settings, glm::vec3(0.0f), [this](engine::GameObject& root) {
            controls = root.AddComponent<RecordingControls>();
        });
        character.parts.health->Setup(health);
        // The callback captures this, so a scene has to stay where it was constructed and must not
        // be copied or moved. Both lists grow together: the same index is the same hit.
        character.parts.health->DamageTaken().Add(Characters::Health::ICharacterHealth::DamageCallback(
            [this](float dealt, const Characters::Data::ShooterInformation& record) {
                damages.push_back(dealt);
                records.push_back(record);
            }));
        vehicle = characters.world.CreateGameObject("Car_0");
        vehicle->SetLayer(k::Layers::VEHICLE);
        vehicle->GetTransform().SetPosition(glm::vec3(0.0f, 0.0f, -8.0f));
        // The box is centred on the vehicle, so at the default length of 4 its front starts at z =
        // -6.
        characters.AddPhysics<engine::physics::BoxCollider>(*vehicle)->SetSize(glm::vec3(1.8f, 1.5f, length));
        body = characters.AddPhysics<engine::physics::Rigidbody>(*vehicle);
        // Kinematic and without gravity, the body goes only where Move sends it, and hitting the
        // character does not slow it down.
        body->SetIsKinematic(true);
        body->SetUseGravity(false);
        damage = vehicle->AddComponent<VehicleDamageCharacters>();
        // Two layers are let through because the character meets the car with both its mover and
        // its bullet body.
        damage->SetCharacterLayerMask((1u << k::Layers::CHARACTER) | (1u << k::Layers::CHARACTER_BULLET_BODY));
        // The damage threshold comes before the ragdoll one. All four are floats, so the compiler
        // would not notice a swap.
        damage->Configure(RAGDOLL_FIRST.minSpeedToDamage, RAGDOLL_FIRST.minSpeedToRagdoll,
                          RAGDOLL_FIRST.radgollImpulseMultiplier, RAGDOLL_FIRST.damageMultiplier);
    }

    // Drives on until `frames` steps have passed.
    void Drive(int32_t frames) {
        for (int32_t frame = 0; frame < frames; ++frame) {
            // One step covers 10 x 0.02 = 0.2, so 40 steps move the vehicle by 8, from -8 to the
            // character's place at 0. Each step needs its own Move, as the target is worked out
            // from the current position.
            const glm::vec3 next = vehicle->GetTransform().Position() + glm::vec3(0.0f, 0.0f, SPEED * 0.02f);
            body->Move(next, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
            characters.world.StepFrames(1);
        }
    }

    Characters::Testing::CharacterTestWorld characters;
    Characters::Testing::CharacterTestWorld::Character character;
    engine::Ref<RecordingControls> controls;
    engine::Ref<engine::GameObject> vehicle;
    engine::Ref<engine::physics::Rigidbody> body;
    engine::Ref<VehicleDamageCharacters> damage;
    std::vector<float> damages;
    std::vector<Characters::Data::ShooterInformation> records;
};

TEST(VehicleDamageCharactersTest, ARunOverCharacterIsHurtOnceAndKnockedDownWithTheVehiclesRecord) {
    HitScene scene(100.0f);
    scene.Drive(40);
    // 10 x 6 once, though its mover and its bullet body both met the car.
    ASSERT_EQ(scene.damages.size(), 1u);
    // Compared with a tolerance because the speed comes out of the simulated movement and is not
    // handed in as an exact 10.
    EXPECT_NEAR(scene.damages[0], 60.0f, 0.1f);
    EXPECT_NEAR(scene.character.parts.health->CurrentValue(), 40.0f, 0.1f);
    const Characters::Data::ShooterInformation& record = scene.records[0];
    // The record names no character as the source; the vehicle is known only by its transform.
    EXPECT_EQ(record.CharacterType(), Characters::Data::CharacterType::Unknown);
    EXPECT_FALSE(record.CharacterId().has_value());
    EXPECT_TRUE(record.IsCollision());
    // The record's whole part of it.
    EXPECT_EQ(record.Damage(), static_cast<int32_t>(scene.damages[0]));
    EXPECT_FLOAT_EQ(record.RagdollImpulse(), 0.0f);
    EXPECT_TRUE(record.ShooterTransform() == engine::TransformRef(&scene.vehicle->GetTransform()));
    // The reason is already set although the character is alive with about 40 health: the
    // knock-down sets it, not a death.
    EXPECT_EQ(scene.character.parts.health->DeathReason(), Characters::Health::DeathReason::RagDoll);
    ASSERT_EQ(scene.controls->knockDowns.size(), 1u);
    EXPECT_FLOAT_EQ(scene.controls->knockDowns[0].impulse, 0.0f);
    // Away from the car, which came from behind.
    EXPECT_GT(glm::dot(scene.controls->knockDowns[0].direction, glm::vec3(0.0f, 0.0f, 1.0f)), 0.9f);
}

TEST(VehicleDamageCharactersTest, ALethalHitKillsWithTheImpulseInTheRecordAndNoKnockDown) {
    // 60 damage exceeds 50 health, so this is the lethal case, and the impulse travels in the
    // record: 10 x 1.5 = 15.
    HitScene scene(50.0f);
    scene.Drive(40);
    EXPECT_TRUE(scene.character.parts.health->IsDead());
    ASSERT_EQ(scene.records.size(), 1u);
    EXPECT_NEAR(scene.records[0].RagdollImpulse(), 15.0f, 0.05f);
    EXPECT_TRUE(scene.controls->knockDowns.empty());
}

// The contact is more than 3.5 from the long vehicle's origin.
TEST(VehicleDamageCharactersTest, ACharacterFarFromTheVehiclesOriginAtContactIsNotHarmed) {
    // At length 10 the front is 5 ahead of the origin, so at first contact the origin is still
    // about 5 away from the character.
    HitScene scene(100.0f, 10.0f);
    scene.vehicle->GetTransform().SetPosition(glm::vec3(0.0f, 0.0f, -12.0f));
    // 50 steps cover 10, taking the origin from -12 to -2 and the front from -7 to 3. The box thus
    // sweeps past the character's place, and the empty lists do not come from stopping short.
    scene.Drive(50);
    EXPECT_TRUE(scene.damages.empty());
    EXPECT_TRUE(scene.controls->knockDowns.empty());
}

}  // namespace
}  // namespace GRVN::Game::Vehicles
