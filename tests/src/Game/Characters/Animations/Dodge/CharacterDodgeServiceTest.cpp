/*
 * Tests the dodge service, which announces a dodge and then runs a cooldown that blocks further
 * dodges until it ends. The fixture steps a world with fixed frames and notes the service's three
 * events by name in one recorder, so the tests can compare their order as well as their number.
 * Taking the calls empties the recorder, so each comparison covers only what happened since the
 * one before.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "Game/Characters/Animations/Dodge/CharacterDodgeService.h"
#include "engine/testing/World.h"
#include "src/Support/CallRecorder.h"

namespace GRVN::Game::Characters::Animations::Dodge {
namespace {

using ::testing::ElementsAre;

// Frames of 1/8 s, two already run so that the frame time is set; a cooldown of 1 s.
class CharacterDodgeServiceTest : public ::testing::Test {
protected:
    CharacterDodgeServiceTest() {
        m_world.StepFrames(2);
        m_service->Initialize();
        m_service->Setup(1.0f);
        m_service->DodgeApplied().Add(m_calls.Note("DodgeApplied"));
        m_service->CooldownStarted().Add(m_calls.Note("CooldownStarted"));
        m_service->CooldownFinished().Add(m_calls.Note("CooldownFinished"));
    }

    engine::testing::World m_world{0.125};
    // Built from the world's time, so the world has to be declared first and outlives the service.
    std::unique_ptr<CharacterDodgeService> m_service = std::make_unique<CharacterDodgeService>(m_world.App().GetTime());
    Tests::CallRecorder m_calls;
};

TEST_F(CharacterDodgeServiceTest, ADodgeStartsACooldownDuringWhichNoOtherDodgeHappens) {
    EXPECT_FALSE(m_service->IsInCooldown());
    m_service->ApplyDodge();
    EXPECT_THAT(m_calls.Take(), ElementsAre("DodgeApplied", "CooldownStarted"));
    EXPECT_TRUE(m_service->IsInCooldown());
    EXPECT_EQ(m_service->CooldownProgress(), 0.125f) << "the first pass runs within the call";

    // Refused without a call. The cooldown goes on from 0.125, and six frames of 0.125 bring it to
    // 0.875; the seventh reaches 1 and ends it.
    m_service->ApplyDodge();
    m_world.StepFrames(6);
    EXPECT_TRUE(m_calls.Take().empty());
    EXPECT_EQ(m_service->CooldownProgress(), 0.875f);

    m_world.StepFrames(1);
    EXPECT_THAT(m_calls.Take(), ElementsAre("CooldownFinished"));
    EXPECT_EQ(m_service->CooldownProgress(), 1.0f);
    m_service->ApplyDodge();
    EXPECT_THAT(m_calls.Take(), ElementsAre("DodgeApplied", "CooldownStarted"));
}

TEST_F(CharacterDodgeServiceTest, ACooldownOfZeroOrLessCompletesAtOnce) {
    for (const float seconds : {0.0f, -1.0f}) {
        SCOPED_TRACE(seconds);
        // Setup may be repeated between dodges; the second round can dodge only because the first
        // cooldown ended within its own call.
        m_service->Setup(seconds);
        m_service->ApplyDodge();
        EXPECT_THAT(m_calls.Take(), ElementsAre("DodgeApplied", "CooldownStarted", "CooldownFinished"));
        EXPECT_FALSE(m_service->IsInCooldown());
    }
}

TEST_F(CharacterDodgeServiceTest, DisposalOrDestructionStopsTheCooldownSilently) {
    m_service->ApplyDodge();
    m_world.StepFrames(2);
    m_service->Dispose();
    m_world.StepFrames(10);
    // The pass within the call and two frames make 3 x 0.125 = 0.375. The ten frames after Dispose
    // would have completed a running cooldown, so the kept value shows that it stopped.
    EXPECT_EQ(m_service->CooldownProgress(), 0.375f);

    auto other = std::make_unique<CharacterDodgeService>(m_world.App().GetTime());
    other->Initialize();
    other->Setup(1.0f);
    other->CooldownFinished().Add(m_calls.Note("OtherCooldownFinished"));
    other->ApplyDodge();
    // Destroyed in mid-cooldown without Dispose, so the destructor alone has to stop it.
    other.reset();
    m_world.StepFrames(10);
    // These two calls are from the first service's dodge, not taken until now; neither service
    // adds a finish.
    EXPECT_THAT(m_calls.Take(), ElementsAre("DodgeApplied", "CooldownStarted"));
}

}  // namespace
}  // namespace GRVN::Game::Characters::Animations::Dodge
