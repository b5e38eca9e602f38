/*
 * Exercises two sides of the character controls: the turn slots that spread updates over frames,
 * and the ragdoll knock from its impulse until the character gets up, is restored, dies or is
 * destroyed. The recording controls count the ragdoll hooks in a shared counter, while the
 * recording animation logs the impulse strengths and ragdoll switches it is asked for. The knock
 * tests build one root with a hips body and then move time forward in steps, so what they see
 * depends on when a knock, a restore or a change of the body falls between those steps.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/Characters/Animations/ICharacterAnimation.h"
#include "Game/Characters/Controls/CharacterControls.h"
#include "Game/Characters/Controls/CountedCharacterControls.h"
#include "Game/Characters/Health/CharacterHealth.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "src/Game/Characters/Templates/CharacterTestWorld.h"

namespace GRVN::Game::Characters::Controls {
namespace {

using Testing::CharacterTestWorld;

struct KnockCounts {
    int32_t entered = 0;
    int32_t updated = 0;
    int32_t exited = 0;
};

// Counts the knock's hooks where the test can read them after the character is gone.
template <typename Self>
class RecordingControls : public CountedCharacterControls<Self> {
public:
    Data::CharacterType CharacterType() const override { return Data::CharacterType::Police; }

    // The fixture takes a copy of this pointer, so the counter outlives the component that fills
    // it.
    std::shared_ptr<KnockCounts> counts = std::make_shared<KnockCounts>();

protected:
    void EnterRagdollState() override { ++counts->entered; }
    void UpdateRagdollState() override { ++counts->updated; }
    void ExitRagdollState() override { ++counts->exited; }
};

// Passing itself as Self gives the class its own CountedCharacterControls instantiation. That
// keeps the tallies apart: six police already exist when the first civilian appears, and it still
// gets slot 0.
class PoliceControls : public RecordingControls<PoliceControls> {};
class CivilianControls : public RecordingControls<CivilianControls> {
public:
    Data::CharacterType CharacterType() const override { return Data::CharacterType::Civilian; }
};
class KnockedControls : public RecordingControls<KnockedControls> {};

// What the knock asks of the animation, over a real impulse body.
class RecordingAnimation : public engine::Component, public Animations::ICharacterAnimation {
public:
    engine::Ref<engine::physics::Rigidbody> RagdollImpulseRigidBody() const override { return impulseBody; }
    void Init(std::shared_ptr<QModules::EventsManager::IEventBus>, engine::TransformRef, std::string) override {}
    void Restore() override {}
    void SetWeaponType(Services::Weapons::Data::WeaponType) override {}
    void SetMovementType(Animations::MovementType) override {}
    void SetTryingToShoot(bool, bool) override {}
    void ExecuteDodge(float) override {}
    void ThrowGrenade(float) override {}
    void CancelThrowingGrenade() override {}
    // The strength is logged and no force reaches the body, so the hips stay at rest until a test
    // gives them a velocity. The direction is dropped.
    void ApplyImpulse(const glm::vec3&, float ragdollImpulse) override { impulses.push_back(ragdollImpulse); }
    // The order of the switches matters to the tests: two trues in a row mean that nothing
    // switched the ragdoll off between two knocks.
    void EnableRagdoll(bool enable) override { ragdoll.push_back(enable); }
    void ApplyBriefcase() override {}

    engine::Ref<engine::physics::Rigidbody> impulseBody;
    std::vector<float> impulses;
    std::vector<bool> ragdoll;
};

TEST(CharacterControlsTest, EachClassHandsOutTurnSlotsOfItsOwnAndTheGateOpensOnItsFrames) {
    CharacterTestWorld characters;
    std::vector<engine::Ref<PoliceControls>> police;
    std::vector<int32_t> slots;
    // Six officers share five slots, so the sixth wraps round to slot 0. The slot is handed out by
    // UpdateExecutionHandler, not by AddComponent.
    for (int i = 0; i < 6; ++i) {
        police.push_back(characters.world.CreateGameObject("Police")->AddComponent<PoliceControls>());
        police.back()->UpdateExecutionHandler();
        slots.push_back(police.back()->CurrentInstanceCounter());
    }
    EXPECT_EQ(slots, (std::vector<int32_t>{0, 1, 2, 3, 4, 0}));
    const auto civilian = characters.world.CreateGameObject("Civilian")->AddComponent<CivilianControls>();
    // A slot of -1 means that the handler has not been asked for yet.
    EXPECT_EQ(civilian->CurrentInstanceCounter(), -1);
    civilian->UpdateExecutionHandler();
    EXPECT_EQ(civilian->CurrentInstanceCounter(), 0);
    EXPECT_EQ(civilian->InstanceCounter(), 1);
    // The instance counter is a tally for the whole class: the first officer reads 6 although it
    // was the first to be counted.
    EXPECT_EQ(police[0]->InstanceCounter(), 6);
    // The slot and the gate stay the character's own on later reads.
    EXPECT_EQ(police[2]->UpdateExecutionHandler(), police[2]->UpdateExecutionHandler());
    EXPECT_EQ(police[2]->CurrentInstanceCounter(), 2);

    const engine::Time& time = characters.world.App().GetTime();
    // Ten frames are two full rounds of the five slots, so each officer's gate is seen open twice
    // and closed eight times.
    for (int frame = 0; frame < 10; ++frame) {
        characters.world.StepFrames(1);
        for (const auto& officer : police) {
            // The gate is open when the frame number modulo 5 equals the slot. On frame 12 that is
            // slot 2 alone, while on frame 15 both officers with slot 0 run.
            EXPECT_EQ(officer->UpdateExecutionHandler()->ExecuteUpdate(),
                      time.FrameCount() % 5 == officer->CurrentInstanceCounter())
                << "frame " << time.FrameCount();
        }
    }
}

// A knocked character: controls, the recording animation and, for the death case, its health,
// over an impulse body that floats without gravity until the test moves it.
class CharacterKnockTest : public ::testing::Test {
protected:
    CharacterKnockTest() {
        engine::Ref<engine::GameObject> root = characters.world.CreateGameObject("Knocked");
        root->GetTransform().SetPosition(glm::vec3(0.0f, 0.0f, 0.0f));
        engine::Ref<engine::GameObject> hips =
            characters.world.ActiveScene().CreateGameObject("Hips", &root->GetTransform());
        // This height is the offset between hips and root that getting up has to preserve: hips
        // resting at y 0.2 put the root at y -0.8.
        hips->GetTransform().SetLocalPosition(glm::vec3(0.0f, 1.0f, 0.0f));
        characters.AddPhysics<engine::physics::SphereCollider>(*hips)->SetRadius(0.2f);
        body = characters.AddPhysics<engine::physics::Rigidbody>(*hips);
        // With gravity the hips would pick up speed and a knock would go on waiting for them to
        // rest. Without it the one-second wait alone decides the end, unless a test sets a
        // velocity.
        body->SetUseGravity(false);
        health = root->AddComponent<Health::CharacterHealth>();
        health->Setup(100.0f);
        animation = root->AddComponent<RecordingAnimation>();
        animation->impulseBody = body;
        controls = root->AddComponent<KnockedControls>();
        counts = controls->counts;
    }

    void Knock(float impulse = 1.0f) { controls->ApplyImpulseToRagdoll(glm::vec3(1.0f, 0.0f, 0.0f), impulse); }

    // Declared first, so it is built before the references into it and destroyed after them.
    CharacterTestWorld characters;
    engine::Ref<engine::physics::Rigidbody> body;
    engine::Ref<Health::CharacterHealth> health;
    engine::Ref<RecordingAnimation> animation;
    engine::Ref<KnockedControls> controls;
    std::shared_ptr<KnockCounts> counts;
};

// The knocks come at 0 and 0.2 seconds, so their own seconds end at 1.0 and 1.2. The checks fall
// at 1.1, when one request is left, at 1.3, when the second is held up by the moving body, and at
// 1.4, after the body has stopped.
TEST_F(CharacterKnockTest, OverlappingKnocksEnterOnceEachWaitsItsOwnSecondAndTheLastGetsTheCharacterUp) {
    Knock(2.0f);
    EXPECT_EQ(counts->entered, 1);
    EXPECT_TRUE(controls->IsRagdollEnabled());
    characters.StepSeconds(0.2);
    Knock(3.0f);
    EXPECT_EQ(counts->entered, 1);
    EXPECT_EQ(controls->RunOverRequestsPendingToResolve(), 2);
    // Both impulses reach the animation, although the ragdoll state was entered once.
    EXPECT_EQ(animation->impulses, (std::vector<float>{2.0f, 3.0f}));

    // The first request's second passes: it ends, the second holds the ragdoll.
    characters.StepSeconds(0.9);
    EXPECT_EQ(controls->RunOverRequestsPendingToResolve(), 1);
    EXPECT_EQ(counts->exited, 0);
    const int32_t updatesOfTheFirst = counts->updated;
    // About 50 updates in one second. If the second request updated as well, its 0.9 seconds so
    // far would add some 45 more.
    EXPECT_GE(updatesOfTheFirst, 49);
    EXPECT_LE(updatesOfTheFirst, 51);

    // The body lies elsewhere, still moving: the second request waits for it to rest.
    body->GetTransform().SetPosition(glm::vec3(3.0f, 0.2f, 1.0f));
    // This speed holds the second request past the end of its own second at 1.2.
    body->SetVelocity(glm::vec3(0.5f, 0.0f, 0.0f));
    characters.StepSeconds(0.2);
    EXPECT_EQ(counts->exited, 0);
    body->SetVelocity(glm::vec3(0.0f));
    // Read after the stop and not taken from the position set above, because the body has drifted
    // along x in the meantime.
    const glm::vec3 restingAt = body->GetTransform().Position();
    characters.StepSeconds(0.1);
    EXPECT_EQ(counts->exited, 1);
    // The second request went through its whole wait without an UpdateRagdollState call; the
    // updates belong to the request that entered the state.
    EXPECT_EQ(counts->updated, updatesOfTheFirst);
    EXPECT_FALSE(controls->IsRagdollEnabled());
    EXPECT_EQ(controls->RunOverRequestsPendingToResolve(), 0);
    EXPECT_EQ(animation->ragdoll, (std::vector<bool>{true, false}));
    // The root stands where the body came to rest, keeping the offset it had at the knock.
    const glm::vec3 root = controls->GetTransform().Position();
    EXPECT_NEAR(root.x, restingAt.x, 1e-3f);
    EXPECT_NEAR(root.y, restingAt.y - 1.0f, 1e-3f);
    EXPECT_NEAR(root.z, restingAt.z, 1e-3f);
}

TEST_F(CharacterKnockTest, RestoreDuringAKnockLeavesNothingPendingAndTheNextKnockEntersAgain) {
    Knock();
    characters.StepSeconds(0.5);
    controls->Restore();
    EXPECT_FALSE(controls->IsRagdollEnabled());
    EXPECT_EQ(controls->RunOverRequestsPendingToResolve(), 0);
    // Runs to 1.5 seconds, past the moment at 1.0 when the cancelled request would have ended.
    characters.StepSeconds(1.0);
    // The cancelled request neither gets up nor counts down past zero.
    EXPECT_EQ(counts->exited, 0);
    EXPECT_EQ(controls->RunOverRequestsPendingToResolve(), 0);

    Knock();
    EXPECT_EQ(counts->entered, 2);
    EXPECT_EQ(controls->RunOverRequestsPendingToResolve(), 1);
    // One second for the wait and a small margin; the body is at rest, so nothing holds the
    // character down any longer.
    characters.StepSeconds(1.1);
    EXPECT_EQ(counts->exited, 1);
    EXPECT_EQ(controls->RunOverRequestsPendingToResolve(), 0);
    // Restore sends no false to the animation, so the second knock's true follows the first one
    // directly.
    EXPECT_EQ(animation->ragdoll, (std::vector<bool>{true, true, false}));
}

TEST_F(CharacterKnockTest, AKnockEndsWithoutGettingUpWhenTheCharacterIsDestroyedOrHasDied) {
    Knock();
    characters.StepSeconds(0.3);
    // The death comes at 0.3 seconds, in the middle of the wait. The request still has to leave
    // the pending count, but without the exit hook.
    health->Kill(Data::ShooterInformation());
    characters.StepSeconds(1.0);
    EXPECT_EQ(counts->exited, 0);
    // No false follows: a dead character stays a ragdoll.
    EXPECT_EQ(animation->ragdoll, (std::vector<bool>{true}));
    EXPECT_EQ(controls->RunOverRequestsPendingToResolve(), 0);

    // Health and controls are restored separately, and both are needed before the same character
    // can be knocked again as a living one.
    health->Restore(false);
    controls->Restore();
    Knock();
    characters.StepSeconds(0.3);
    characters.world.App().Scenes().Destroy(controls->GetGameObject());
    // Destruction is given one frame to take effect before the reference is expected to read as
    // empty.
    characters.world.StepFrames(1);
    EXPECT_FALSE(controls);
    // Read through the shared counter, as the controls themselves are gone by now.
    const int32_t updates = counts->updated;
    characters.StepSeconds(1.5);
    // Nothing of the destroyed character ran after it went.
    EXPECT_EQ(counts->updated, updates);
    EXPECT_EQ(counts->exited, 0);
    EXPECT_EQ(counts->entered, 2);
}

}  // namespace
}  // namespace GRVN::Game::Characters::Controls
