/*
 * Checks the aim cone: where its rays start and end, whom it takes for an enemy, when auto-shoot
 * triggers, and the mesh and colour it shows. Some tests call GetHitPoints directly and read the
 * points and the enemy flag; others switch aiming on and step frames, since the trigger, the
 * colour and the mesh change during updates. Targets are placed by TargetUnderRay, which repeats
 * the cone's own spread, so its numbers must stay in step with the 40 degrees and 10 units of
 * AimRig.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Game/Characters/Aim/PlayerAim.h"
#include "Game/Characters/Data/ShooterInformation.h"
#include "Game/Characters/Health/CharacterHealth.h"
#include "engine/math/MathUtils.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/testing/LogCapture.h"
#include "src/Game/Characters/Aim/AimTestRig.h"

namespace {

using GRVN::Game::Characters::Aim::PlayerAim;
using GRVN::Game::UI::HUD::AutoShootState;
using GRVN::Services::GameModes::Common::TeamCharacter;
using GRVN::Tests::AimRig;

class PlayerAimTest : public ::testing::Test {
protected:
    // A character whose bullet capsule stands `distance` ahead along the cone's ray `ray` of 5.
    GRVN::Game::Characters::Testing::CharacterTestWorld::Character TargetUnderRay(int32_t ray, float distance,
                                                                                  std::optional<int32_t> team) {
        // For ray 1 of 0 to 4, t is 0.25, which gives a yaw of -10 degrees and a start shifted by
        // -0.125 in x. Ray 2 is the middle one, straight ahead with no shift.
        const float t = static_cast<float>(ray) / 4.0f;
        const glm::vec3 direction = engine::math::YawRotation(t * 40.0f - 20.0f) * glm::vec3(0, 0, 1);
        const glm::vec3 start((t - 0.5f) * 0.5f, 0.0f, 0.0f);
        auto character = world.SpawnCharacter({}, start + direction * distance, [team](engine::GameObject& root) {
            // With no team given the component is left out altogether, which is a different case
            // from being on team 0.
            if (team) {
                root.AddComponent<TeamCharacter>()->SetTeamId(*team);
            }
        });
        return character;
    }

    void Frames(int32_t count) { world.world.StepFrames(count); }

    GRVN::Game::Characters::Testing::CharacterTestWorld world;
    // Has to be declared after world, because members are initialised in order of declaration and
    // the rig builds its objects in that world.
    AimRig rig{world};
};

TEST_F(PlayerAimTest, FiveRaysFanEvenlyFromSpawnPointsSpreadAcrossTheRightVector) {
    PlayerAim::HitPoints points;
    const glm::vec3 start(0.0f, 1.0f, 0.0f);
    rig.aim->GetHitPoints(start, glm::vec3(0, 0, 1), 5, points);
    ASSERT_EQ(points.startPoints.size(), 5u);
    // The starts span 0.5 in total: ray i is shifted by (i / 4 - 0.5) * 0.5, so ray 0 is at -0.25
    // and ray 4 at 0.25.
    const float offsets[] = {-0.25f, -0.125f, 0.0f, 0.125f, 0.25f};
    const float yaws[] = {-20.0f, -10.0f, 0.0f, 10.0f, 20.0f};
    for (int32_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(points.startPoints[i].x, offsets[i], 1e-6f) << i;
        // A miss ends a full length from the unshifted start.
        const glm::vec3 expected = start + engine::math::YawRotation(yaws[i]) * glm::vec3(0, 0, 10);
        EXPECT_NEAR(glm::distance(points.endPoints[i], expected), 0.0f, 1e-4f) << i;
    }
    EXPECT_FALSE(points.enemy);
}

TEST_F(PlayerAimTest, TheLastRayOverALivingCharacterDecidesTheEnemyFlag) {
    struct Case {
        const char* name;
        std::optional<int32_t> teamUnderRay1;
        std::optional<int32_t> teamUnderRay3;
        bool enemy;
    };
    // The player is of team 0.
    const std::vector<Case> cases = {
        {"enemy then mate", 1, 0, false},
        {"mate then enemy", 0, 1, true},
        {"no team counts as enemy", 0, std::nullopt, true},
    };
    for (const Case& c : cases) {
        auto first = TargetUnderRay(1, 5.0f, c.teamUnderRay1);
        auto second = TargetUnderRay(3, 5.0f, c.teamUnderRay3);
        Frames(1);
        PlayerAim::HitPoints points;
        rig.aim->GetHitPoints(glm::vec3(0, 1, 0), glm::vec3(0, 0, 1), 5, points);
        EXPECT_EQ(points.enemy, c.enemy) << c.name;
        // A miss along this ray would end at z = 9.85, ten units at 10 degrees to the side, so an
        // end below 5 shows that the capsule stopped it.
        EXPECT_LT(points.endPoints[1].z, 5.0f) << c.name << ": the ray ends on the capsule";
        // Both targets are removed, and a frame run, so that they do not stand under the rays of
        // the next case.
        world.world.App().Scenes().Destroy(*first.root);
        world.world.App().Scenes().Destroy(*second.root);
        Frames(1);
    }
}

TEST_F(PlayerAimTest, ADeadCharacterUnderARayCountsAsNothing) {
    auto enemy = TargetUnderRay(1, 5.0f, 1);
    // The dead character is under the later ray on purpose: if it cleared the flag, the enemy
    // found by ray 1 would be lost.
    auto dead = TargetUnderRay(3, 5.0f, 1);
    dead.parts.health->Kill(GRVN::Game::Characters::Data::ShooterInformation());
    Frames(1);
    PlayerAim::HitPoints points;
    rig.aim->GetHitPoints(glm::vec3(0, 1, 0), glm::vec3(0, 0, 1), 5, points);
    EXPECT_TRUE(points.enemy) << "the dead one under the later ray does not overwrite the flag";
}

TEST_F(PlayerAimTest, AutoShootTriggersAfterTheAimTimeForgivingOneMissedUpdate) {
    rig.aim->SetIsAiming(true);
    auto enemy = TargetUnderRay(2, 5.0f, 1);
    const glm::vec3 inCone = enemy.root->GetTransform().Position();
    // Thirty units to the side is well outside a cone that is 10 long.
    const glm::vec3 aside = inCone + glm::vec3(30.0f, 0.0f, 0.0f);
    // Frames of 0.02 s: in the cone for 8 updates (0.14 s after the first), gone for one, back.
    Frames(8);
    EXPECT_FALSE(rig.aim->IsAutoshootTriggered());
    enemy.root->GetTransform().SetPosition(aside);
    Frames(1);
    enemy.root->GetTransform().SetPosition(inCone);
    Frames(1);
    EXPECT_FALSE(rig.aim->IsAutoshootTriggered()) << "0.18 s after it entered";
    Frames(1);
    EXPECT_TRUE(rig.aim->IsAutoshootTriggered()) << "0.2 s after it first entered";
    EXPECT_EQ(rig.renderer->GetMaterial()->Color(), AimRig::TRIGGERED_COLOR);

    // Two updates in a row without it lose the aim; the timing starts again.
    enemy.root->GetTransform().SetPosition(aside);
    Frames(2);
    EXPECT_FALSE(rig.aim->IsAutoshootTriggered());
    EXPECT_EQ(rig.renderer->GetMaterial()->Color(), AimRig::DEFAULT_COLOR);
    enemy.root->GetTransform().SetPosition(inCone);
    // The first of these ten updates starts the clock at 0, so the tenth is at 0.18 s, still
    // short. The one after it reaches 0.2 s and triggers.
    Frames(10);
    EXPECT_FALSE(rig.aim->IsAutoshootTriggered());
    Frames(1);
    EXPECT_TRUE(rig.aim->IsAutoshootTriggered());
}

TEST_F(PlayerAimTest, WithManualShootingOnlyItNeverTriggersAndTakesTheTriggeredColourOnlyWhileFiring) {
    // One press takes the toggle from OnlyAutoShoot to OnlyManualShoot.
    rig.toggle->Press();
    ASSERT_EQ(rig.toggle->AutoShootState(), AutoShootState::OnlyManualShoot);
    rig.aim->SetIsAiming(true);
    auto enemy = TargetUnderRay(2, 5.0f, 1);
    // Twenty updates last 0.38 s from the first, well past the 0.2 s that would trigger
    // auto-shoot.
    Frames(20);
    EXPECT_FALSE(rig.aim->IsAutoshootTriggered());
    EXPECT_EQ(rig.renderer->GetMaterial()->Color(), AimRig::DEFAULT_COLOR);
    rig.aim->SetFireTriggered(true);
    Frames(1);
    EXPECT_EQ(rig.renderer->GetMaterial()->Color(), AimRig::TRIGGERED_COLOR);
}

TEST_F(PlayerAimTest, TheConeIsAStripInItsLocalSpaceAndIsClearedWhenNotAiming) {
    // Moved off the origin so that local and world positions differ: a vertex written in world
    // space would have x = 3 here and not 0.
    rig.root->GetTransform().SetPosition(glm::vec3(3.0f, 0.0f, 0.0f));
    rig.aim->SetIsAiming(true);
    Frames(1);
    const auto& mesh = *rig.aim->ConeMesh();
    ASSERT_EQ(mesh.Vertices().size(), 10u);
    EXPECT_NEAR(mesh.Vertices()[2].x, 0.0f, 1e-5f) << "the middle start point is at the cone's origin in x";
    // Vertices 0 to 4 are the start points and 5 to 9 the end points. Each gap between
    // neighbouring rays i and i + 1 makes two triangles, (i, i + 5, i + 6) and (i, i + 6, i + 1),
    // so five rays give eight.
    EXPECT_EQ(mesh.Triangles(),
              (std::vector<int32_t>{0, 5, 6, 0, 6, 1, 1, 6, 7, 1, 7, 2, 2, 7, 8, 2, 8, 3, 3, 8, 9, 3, 9, 4}));
    EXPECT_EQ(mesh.Normals().size(), 10u);

    rig.aim->SetIsAiming(false);
    Frames(1);
    EXPECT_TRUE(rig.aim->ConeMesh()->Vertices().empty());
}

TEST_F(PlayerAimTest, ALoneRayIsTheMiddleOneAndLeavesTheMeshAsItWasWithAWarning) {
    rig.aim->SetIsAiming(true);
    Frames(1);
    // The version shows whether the mesh was written at all; equal vertices alone could not tell
    // an untouched mesh from one filled again with the same points.
    const uint64_t version = rig.aim->ConeMesh()->Version();
    rig.aim->SetRays(1);
    engine::testing::LogCapture log;
    Frames(1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, PlayerAim::MISMATCHED_POINTS_WARNING));
    EXPECT_EQ(rig.aim->ConeMesh()->Version(), version);

    PlayerAim::HitPoints points;
    // With a single ray there is no spread to divide up, so it gets neither shift nor yaw and runs
    // straight ahead for the full 10 units.
    rig.aim->GetHitPoints(glm::vec3(0.0f), glm::vec3(0, 0, 1), 1, points);
    ASSERT_EQ(points.startPoints.size(), 1u);
    EXPECT_EQ(points.startPoints[0], glm::vec3(0.0f));
    EXPECT_NEAR(glm::distance(points.endPoints[0], glm::vec3(0, 0, 10)), 0.0f, 1e-5f);
}

TEST_F(PlayerAimTest, AHiddenConeDoesNoWorkAndKeepsItsState) {
    rig.aim->SetIsAiming(true);
    auto enemy = TargetUnderRay(2, 5.0f, 1);
    Frames(12);
    ASSERT_TRUE(rig.aim->IsAutoshootTriggered());
    rig.aim->SetActive(false);
    enemy.root->SetActive(false);
    // Five updates without the enemy would lose the aim, as two in a row are enough. The trigger
    // stays on because the hidden cone does not count them.
    Frames(5);
    EXPECT_TRUE(rig.aim->IsAutoshootTriggered());
    rig.aim->SetActive(true);
    enemy.root->SetActive(true);
    Frames(1);
    EXPECT_TRUE(rig.aim->IsAutoshootTriggered());
}

}  // namespace
