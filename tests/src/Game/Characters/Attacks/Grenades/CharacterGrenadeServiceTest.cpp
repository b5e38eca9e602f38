/*
 * Tests the grenade service, which runs a timed throw, spends a grenade when the throw completes
 * and then runs a cooldown if grenades are left. The fixture notes the service's six events by
 * name in one recorder and steps fixed frames, so each test can check both the order of the calls
 * and the exact progress. Throwing and cooling down share the same pattern: the first pass runs at
 * once and each later frame adds one more. Tests stock up through GiveGrenades and then drive the
 * service with Throw, CancelThrow or Dispose.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/Characters/Attacks/Grenades/CharacterGrenadeService.h"
#include "engine/testing/World.h"
#include "src/Support/CallRecorder.h"

namespace GRVN::Game::Characters::Attacks::Grenades {
namespace {

using Services::Weapons::Data::WeaponInfo;
using ::testing::ElementsAre;

// The service reads the length of the throw from SecondsToActivate and that of the cooldown from
// ReloadTime.
WeaponInfo Grenade(float throwSeconds, float cooldownSeconds) {
    WeaponInfo info;
    info.Id = "grenade";
    info.SecondsToActivate = throwSeconds;
    info.ReloadTime = cooldownSeconds;
    return info;
}

// Frames of 1/8 s, two already run so that the frame time is set; a throw of 0.5 s (a quarter
// per frame) and a cooldown of 1 s (an eighth per frame).
class CharacterGrenadeServiceTest : public ::testing::Test {
protected:
    CharacterGrenadeServiceTest() {
        m_world.StepFrames(2);
        m_service->Initialize();
        m_service->Setup(Grenade(0.5f, 1.0f));
        // Attached after Setup, so the recorder holds only what the tests themselves cause.
        m_service->AmountChanged().Add(m_calls.Note("AmountChanged"));
        m_service->ThrowingStarted().Add(m_calls.Note("ThrowingStarted"));
        m_service->Thrown().Add(m_calls.Note("Thrown"));
        m_service->ThrowingFinished().Add(m_calls.Note("ThrowingFinished"));
        m_service->CooldownStarted().Add(m_calls.Note("CooldownStarted"));
        m_service->CooldownFinished().Add(m_calls.Note("CooldownFinished"));
    }

    void GiveGrenades(int32_t amount) {
        m_service->Increase(amount);
        // Drops the calls made by the increase, so that a test's first comparison starts with its
        // throw.
        m_calls.Take();
    }

    engine::testing::World m_world{0.125};
    std::unique_ptr<CharacterGrenadeService> m_service =
        std::make_unique<CharacterGrenadeService>(m_world.App().GetTime());
    Tests::CallRecorder m_calls;
};

TEST_F(CharacterGrenadeServiceTest, AThrowTakesItsTimeThenTheCooldownRunsWhileGrenadesAreLeft) {
    GiveGrenades(2);
    m_service->Throw();
    EXPECT_THAT(m_calls.Take(), ElementsAre("ThrowingStarted"));
    EXPECT_TRUE(m_service->IsThrowing());
    EXPECT_EQ(m_service->ThrowingProgress(), 0.25f) << "the first pass runs within the call";
    m_service->Throw();
    EXPECT_EQ(m_service->ThrowingProgress(), 0.25f) << "a throw while throwing does nothing";

    m_world.StepFrames(2);
    EXPECT_TRUE(m_calls.Take().empty());
    EXPECT_EQ(m_service->ThrowingProgress(), 0.75f);

    m_world.StepFrames(1);
    // The throw goes 0.25, 0.75 after two frames, 1 after the third. The grenade is spent only
    // after ThrowingFinished, and the amount left then decides whether a cooldown starts.
    EXPECT_THAT(m_calls.Take(), ElementsAre("Thrown", "ThrowingFinished", "AmountChanged", "CooldownStarted"));
    EXPECT_EQ(m_service->Amount(), 1);
    EXPECT_FALSE(m_service->IsThrowing());
    EXPECT_EQ(m_service->ThrowingProgress(), 1.0f);
    EXPECT_TRUE(m_service->IsInCooldown());
    // The cooldown's first pass runs in the frame that ends the throw, so it already stands at
    // 0.125; six frames later it is at 0.875.
    EXPECT_EQ(m_service->CooldownProgress(), 0.125f);

    m_service->Throw();
    m_world.StepFrames(6);
    EXPECT_TRUE(m_calls.Take().empty()) << "a throw during the cooldown does nothing";
    EXPECT_EQ(m_service->CooldownProgress(), 0.875f);

    m_world.StepFrames(1);
    EXPECT_THAT(m_calls.Take(), ElementsAre("CooldownFinished"));
    EXPECT_FALSE(m_service->IsInCooldown());
    EXPECT_EQ(m_service->CooldownProgress(), 1.0f);
}

TEST_F(CharacterGrenadeServiceTest, TheLastGrenadeStartsNoCooldown) {
    GiveGrenades(1);
    m_service->Throw();
    // The throw needs only three frames; the other seven would show a cooldown that started late.
    m_world.StepFrames(10);
    EXPECT_THAT(m_calls.Take(), ElementsAre("ThrowingStarted", "Thrown", "ThrowingFinished", "AmountChanged"));
    EXPECT_EQ(m_service->Amount(), 0);
    EXPECT_EQ(m_service->CooldownProgress(), 1.0f);
}

TEST_F(CharacterGrenadeServiceTest, WithoutAGrenadeAThrowChangesNothing) {
    m_service->Throw();
    m_world.StepFrames(10);
    EXPECT_TRUE(m_calls.Take().empty());
    EXPECT_FALSE(m_service->IsThrowing());
    EXPECT_EQ(m_service->ThrowingProgress(), 0.0f);
    // A cooldown that has not run reads as complete, while a throw that has not run reads as 0.
    EXPECT_EQ(m_service->CooldownProgress(), 1.0f);

    m_service->CancelThrow();
    EXPECT_TRUE(m_calls.Take().empty()) << "nothing runs, so there is nothing to cancel";

    GiveGrenades(1);
    m_service->Throw();
    EXPECT_THAT(m_calls.Take(), ElementsAre("ThrowingStarted")) << "a grenade picked up later throws at once";
}

TEST_F(CharacterGrenadeServiceTest, ACancelledThrowKeepsItsGrenadeAndStartsNoCooldown) {
    GiveGrenades(2);
    m_service->Throw();
    m_world.StepFrames(1);
    m_service->CancelThrow();
    m_world.StepFrames(10);
    // ThrowingFinished also comes on a cancel, so only Thrown tells that a grenade really left the
    // hand.
    EXPECT_THAT(m_calls.Take(), ElementsAre("ThrowingStarted", "ThrowingFinished"));
    EXPECT_EQ(m_service->ThrowingProgress(), 0.0f);
    EXPECT_EQ(m_service->Amount(), 2);
    EXPECT_EQ(m_service->CooldownProgress(), 1.0f);
}

TEST_F(CharacterGrenadeServiceTest, AThrowStartedRightAfterACancelTakesItsFullTime) {
    GiveGrenades(2);
    m_service->Throw();
    m_world.StepFrames(1);
    m_service->CancelThrow();
    m_service->Throw();
    m_calls.Take();

    // The cancelled throw had reached 0.5 and would end within these two frames if it were still
    // running. Silence and 0.75 show that only the new one counts, from its own first 0.25.
    m_world.StepFrames(2);
    EXPECT_TRUE(m_calls.Take().empty());
    EXPECT_EQ(m_service->ThrowingProgress(), 0.75f);
    m_world.StepFrames(1);
    EXPECT_THAT(m_calls.Take(), ElementsAre("Thrown", "ThrowingFinished", "AmountChanged", "CooldownStarted"));
}

TEST_F(CharacterGrenadeServiceTest, DurationsOfZeroOrLessCompleteAtOnce) {
    for (const float seconds : {0.0f, -1.0f}) {
        SCOPED_TRACE(seconds);
        m_service->Setup(Grenade(seconds, seconds));
        // Two grenades, so that one is left after the throw and the cooldown has a reason to
        // start. All six calls then come within Throw, before a frame runs.
        GiveGrenades(2);
        m_service->Throw();
        EXPECT_THAT(m_calls.Take(), ElementsAre("ThrowingStarted", "Thrown", "ThrowingFinished", "AmountChanged",
                                                "CooldownStarted", "CooldownFinished"));
        EXPECT_FALSE(m_service->IsThrowing());
        EXPECT_EQ(m_service->CooldownProgress(), 1.0f);
    }
}

TEST_F(CharacterGrenadeServiceTest, DisposalStopsARunningThrowSilently) {
    GiveGrenades(2);
    m_service->Throw();
    m_service->Dispose();
    m_world.StepFrames(10);
    // Unlike CancelThrow, Dispose does not even raise ThrowingFinished, and the grenade is kept.
    EXPECT_THAT(m_calls.Take(), ElementsAre("ThrowingStarted"));
    EXPECT_EQ(m_service->Amount(), 2);
}

TEST_F(CharacterGrenadeServiceTest, ACooldownNeverResumesOnceTheServiceIsGone) {
    GiveGrenades(2);
    m_service->Throw();
    // Three frames end the throw with the cooldown at 0.125 and the fourth takes it to 0.25, so
    // the service is destroyed in mid-cooldown. The calls so far are taken first, which leaves the
    // last check to cover only what follows.
    m_world.StepFrames(4);
    m_calls.Take();
    m_service.reset();
    m_world.StepFrames(10);
    EXPECT_TRUE(m_calls.Take().empty());
}

}  // namespace
}  // namespace GRVN::Game::Characters::Attacks::Grenades
