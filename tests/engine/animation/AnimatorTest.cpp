#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorHash.h"
#include "engine/animation/AnimatorSystem.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/testing/World.h"

namespace {

using engine::LogLevel;
using engine::Ref;
using engine::animation::Animator;
using engine::animation::AnimatorController;
using engine::animation::AnimatorHash;
using engine::animation::AnimatorSystem;

constexpr uint32_t GO = AnimatorHash("Go");
constexpr uint32_t FAST = AnimatorHash("Fast");
constexpr uint32_t LEVEL = AnimatorHash("Level");
constexpr uint32_t A = AnimatorHash("A");
constexpr uint32_t B = AnimatorHash("B");
constexpr uint32_t C = AnimatorHash("C");
constexpr uint32_t D = AnimatorHash("D");

// Layer 0: A (looping, events "Start" at 0 and "Half" at 0.5) goes to B on Go over 0.5 s and to
// C on Fast at once; B goes to C at its end; C goes back to A once Fast is cleared and on to D at
// Level 1; any state goes to C at Level 3. Layer 1 ("Upper", weight 0) has one state of length 0
// with an event.
const char* const TEST_CONTROLLER = R"({
  "parameters": [{"name": "Go", "type": "Trigger"}, {"name": "Fast", "type": "Bool"},
                 {"name": "Level", "type": "Int"}, {"name": "Blend", "type": "Float", "default": 0.5}],
  "layers": [
    {"name": "Base", "states": [
       {"name": "A", "length": 1, "loop": true, "events": [{"time": 0, "function": "Start"}, {"time": 0.5, "function": "Half"}]},
       {"name": "B", "length": 1}, {"name": "C", "length": 1}, {"name": "D", "length": 1}],
     "transitions": [
       {"from": "AnyState", "to": "C", "conditions": [{"parameter": "Level", "mode": "Equals", "threshold": 3}]},
       {"from": "A", "to": "B", "duration": 0.5, "conditions": [{"parameter": "Go", "mode": "If"}]},
       {"from": "A", "to": "C", "conditions": [{"parameter": "Fast", "mode": "If"}]},
       {"from": "B", "to": "C", "exitTime": 1},
       {"from": "C", "to": "A", "conditions": [{"parameter": "Fast", "mode": "IfNot"}]},
       {"from": "C", "to": "D", "conditions": [{"parameter": "Level", "mode": "Equals", "threshold": 1}]}]},
    {"name": "Upper", "weight": 0, "states": [{"name": "Pose", "length": 0, "events": [{"time": 1, "function": "Posed"}]}]}]
})";

class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() : controller(AnimatorController::Parse(TEST_CONTROLLER, "Test")) {}

    Ref<Animator> Make(const std::string& name = "body") {
        const Ref<engine::GameObject> object = world.CreateGameObject(name);
        Ref<Animator> animator = object->AddComponent<Animator>();
        animator->Construct(system);
        animator->SetController(controller);
        return animator;
    }

    // Records each clip event as "<function>@<layer>".
    void Record(Animator& animator) {
        animator.ClipEventFired.Add([this](const Animator::ClipEventInfo& info) {
            events.push_back(std::string(info.function) + "@" + std::to_string(info.layer));
        });
    }

    engine::testing::World world;
    AnimatorSystem system{world.App()};
    std::shared_ptr<const AnimatorController> controller;
    std::vector<std::string> events;
};

TEST_F(AnimatorTest, TriggerStaysSetUntilATransitionTakesItAndInStateAnswersTheSourceMeanwhile) {
    ASSERT_NE(controller, nullptr);
    const Ref<Animator> animator = Make();
    animator->SetBool(FAST, true);
    animator->Evaluate(0.1f);
    ASSERT_TRUE(animator->IsInState(0, C));

    // No transition out of C tests Go: it stays set however many evaluations pass.
    animator->SetTrigger(GO);
    for (int i = 0; i < 5; ++i) {
        animator->Evaluate(0.1f);
    }
    EXPECT_TRUE(animator->GetBool(GO));
    EXPECT_TRUE(animator->IsInState(0, C));

    animator->SetBool(FAST, false);
    animator->Evaluate(0.1f);
    ASSERT_TRUE(animator->IsInState(0, A));
    EXPECT_TRUE(animator->GetBool(GO));

    // A -> B takes the trigger; for its 0.5 s the layer still answers A.
    animator->Evaluate(0.1f);
    EXPECT_FALSE(animator->GetBool(GO));
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->IsInState(0, A));
    EXPECT_FALSE(animator->IsInState(0, B));
    EXPECT_EQ(animator->GetNextStateInfo(0).nameHash, B);

    animator->Evaluate(0.25f);
    EXPECT_TRUE(animator->IsInState(0, A));
    EXPECT_FLOAT_EQ(animator->GetNextStateInfo(0).normalizedTime, 0.25f);
    animator->Evaluate(0.25f);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->IsInState(0, B));
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo(0).normalizedTime, 0.5f);

    // B's exit time is its end: C once B reaches normalised time 1, not before.
    animator->Evaluate(0.4f);
    EXPECT_TRUE(animator->IsInState(0, B));
    animator->Evaluate(0.1f);
    EXPECT_TRUE(animator->IsInState(0, C));
}

TEST_F(AnimatorTest, AnyStateFirstThenListOrderAndOneTransitionPerEvaluation) {
    {
        // Both of A's transitions hold: the first listed wins.
        const Ref<Animator> animator = Make();
        animator->SetTrigger(GO);
        animator->SetBool(FAST, true);
        animator->Evaluate(0.1f);
        EXPECT_EQ(animator->GetNextStateInfo(0).nameHash, B);
    }
    {
        // The any-state transition goes before the state's own, whose trigger stays set.
        const Ref<Animator> animator = Make();
        animator->SetTrigger(GO);
        animator->SetBool(FAST, true);
        animator->SetInt(LEVEL, 3);
        animator->Evaluate(0.1f);
        EXPECT_TRUE(animator->IsInState(0, C));
        EXPECT_TRUE(animator->GetBool(GO));
        // ... and does not restart C, the state it leads to.
        animator->Evaluate(0.3f);
        EXPECT_FALSE(animator->IsInTransition(0));
        EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo(0).normalizedTime, 0.3f);
    }
    {
        // A -> C and C -> D both hold at once: one step per evaluation.
        const Ref<Animator> animator = Make();
        animator->SetBool(FAST, true);
        animator->SetInt(LEVEL, 1);
        animator->Evaluate(0.1f);
        EXPECT_TRUE(animator->IsInState(0, C));
        animator->Evaluate(0.1f);
        EXPECT_TRUE(animator->IsInState(0, D));
    }
}

TEST_F(AnimatorTest, UnknownIdsAreLoggedOncePerAnimatorAndIdAndIgnored) {
    const Ref<Animator> animator = Make("hero");
    auto& logs = world.Logs();
    logs.Clear();
    const uint32_t nope = AnimatorHash("Nope");

    animator->SetFloat(nope, 1.0f);
    animator->SetFloat(nope, 2.0f);
    EXPECT_EQ(animator->GetFloat(nope), 0.0f);
    EXPECT_EQ(logs.Count(LogLevel::Error), 1);
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "Animator on 'hero' (controller 'Test')"));

    // A parameter of another type counts as unknown to the call: nothing changes.
    animator->SetFloat(GO, 1.0f);
    EXPECT_FALSE(animator->GetBool(GO));
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "parameter 'Go' is a trigger, not a float"));
    animator->SetLayerWeight(7, 1.0f);
    EXPECT_EQ(animator->GetLayerWeight(7), 0.0f);
    EXPECT_FALSE(animator->IsInState(0, AnimatorHash("Zed")));
    EXPECT_FALSE(animator->IsInState(0, AnimatorHash("Zed")));
    EXPECT_EQ(logs.Count(LogLevel::Error), 4);

    // Another animator reports the same id again, once.
    const Ref<Animator> other = Make("villain");
    other->SetFloat(nope, 1.0f);
    other->SetFloat(nope, 1.0f);
    EXPECT_EQ(logs.Count(LogLevel::Error), 5);

    // Without a controller every id is unknown.
    const Ref<Animator> bare = world.CreateGameObject("bare")->AddComponent<Animator>();
    bare->SetBool(FAST, true);
    EXPECT_FALSE(bare->IsInState(0, A));
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "Animator on 'bare' (no controller)"));
    bare->Evaluate(1.0f);
}

TEST_F(AnimatorTest, DisabledAnimatorKeepsEverythingAndResumesWhenEnabledAgain) {
    const Ref<Animator> animator = Make();
    animator->SetInt(LEVEL, 2);
    animator->SetLayerWeight(1, 0.75f);
    system.Update(0.25f);
    ASSERT_EQ(system.Count(), 1);

    animator->SetEnabled(false);
    EXPECT_EQ(system.Count(), 0);
    system.Update(1.0f);
    EXPECT_EQ(animator->GetInt(LEVEL), 2);
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo(0).normalizedTime, 0.25f);

    animator->SetEnabled(true);
    EXPECT_EQ(animator->GetInt(LEVEL), 2);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0.75f);
    system.Update(0.25f);
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo(0).normalizedTime, 0.5f);

    // Setting the controller again starts over from its defaults.
    animator->SetController(animator->Controller());
    EXPECT_EQ(animator->GetInt(LEVEL), 0);
    EXPECT_FLOAT_EQ(animator->GetFloat(AnimatorHash("Blend")), 0.5f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0.0f);
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo(0).normalizedTime, 0.0f);
}

TEST_F(AnimatorTest, PlaybackSpeedScalesEveryLayerAndWeightsStayInRange) {
    const Ref<Animator> animator = Make();
    animator->SetSpeed(2.0f);
    animator->Evaluate(0.25f);
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo(0).normalizedTime, 0.5f);
    // A looping state counts its loops.
    animator->Evaluate(0.5f);
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo(0).normalizedTime, 1.5f);
    animator->SetSpeed(-1.0f);
    EXPECT_EQ(animator->Speed(), 0.0f);
    animator->Evaluate(1.0f);
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo(0).normalizedTime, 1.5f);

    EXPECT_EQ(animator->GetLayerWeight(0), 1.0f);
    animator->SetLayerWeight(0, 1.5f);
    EXPECT_EQ(animator->GetLayerWeight(0), 1.0f);
    animator->SetLayerWeight(0, std::nanf(""));
    EXPECT_EQ(animator->GetLayerWeight(0), 0.0f);
}

TEST_F(AnimatorTest, ClipEventsFireAsPlaybackReachesThemOnEveryLoopAndEveryLayer) {
    const Ref<Animator> animator = Make();
    Record(*animator);
    animator->Evaluate(0.25f);
    EXPECT_EQ(events, (std::vector<std::string>{"Start@0", "Posed@1"}));
    events.clear();
    animator->Evaluate(0.25f);
    EXPECT_EQ(events, (std::vector<std::string>{"Half@0"}));
    events.clear();
    // 0.5 -> 1.75: the end of the first loop and the first half of the second.
    animator->Evaluate(1.25f);
    EXPECT_EQ(events, (std::vector<std::string>{"Start@0", "Half@0"}));
    events.clear();
    animator->Evaluate(0.1f);
    EXPECT_TRUE(events.empty());
}

TEST_F(AnimatorTest, ListenersMayDisableDestroyOrReplaceDuringADispatch) {
    {
        // Disabled by the first event: the rest of the evaluation's events are dropped.
        const Ref<Animator> animator = Make();
        Record(*animator);
        animator->ClipEventFired.Add([animator](const Animator::ClipEventInfo&) { animator->SetEnabled(false); });
        animator->Evaluate(0.25f);
        EXPECT_EQ(events, (std::vector<std::string>{"Start@0"}));
    }
    events.clear();
    {
        // A new controller mid-dispatch: the old one's names stay valid for the call, nothing more.
        const Ref<Animator> animator = Make();
        animator->ClipEventFired.Add([this, animator](const Animator::ClipEventInfo& info) {
            events.push_back(std::string(info.function));
            animator->SetController(nullptr);
            animator->SetController(controller);
        });
        animator->Evaluate(0.25f);
        EXPECT_EQ(events, (std::vector<std::string>{"Start"}));
        EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo(0).normalizedTime, 0.0f);
        animator->SetEnabled(false);
    }
    events.clear();
    {
        // The object destroyed from a listener: the animator leaves the system's list.
        const Ref<Animator> animator = Make();
        Record(*animator);
        animator->ClipEventFired.Add([this, animator](const Animator::ClipEventInfo&) {
            world.App().Scenes().Destroy(animator->GetGameObject());
        });
        world.StepFrames(2);
        EXPECT_EQ(events, (std::vector<std::string>{"Start@0"}));
        EXPECT_FALSE(animator);
        EXPECT_EQ(system.Count(), 0);
    }
}

TEST_F(AnimatorTest, SystemEvaluatesAtTheAnimationPhaseOnTheScaledDelta) {
    const Ref<Animator> first = Make("first");
    const Ref<Animator> second = Make("second");
    world.App().GetTime().SetTimeScale(0.5f);
    double scaled = 0.0;
    for (int i = 0; i < 6; ++i) {
        world.StepFrames(1);
        scaled += world.App().GetTime().DeltaTime();
    }
    ASSERT_GT(scaled, 0.0);
    EXPECT_NEAR(first->GetCurrentStateInfo(0).normalizedTime, scaled, 1e-5);
    EXPECT_NEAR(world.App().GetTime().DeltaTime(), 0.5 * world.App().GetTime().UnscaledDeltaTime(), 1e-6);

    // Disabled by the first animator's listener during the loop: skipped in that loop already.
    first->ClipEventFired.Add([&](const Animator::ClipEventInfo&) { second->SetEnabled(false); });
    const float before = second->GetCurrentStateInfo(0).normalizedTime;
    first->SetController(controller);
    world.StepFrames(3);
    EXPECT_FLOAT_EQ(second->GetCurrentStateInfo(0).normalizedTime, before);
}

TEST_F(AnimatorTest, AnimatorsOutliveASystemThatGoesFirst) {
    Ref<Animator> listed;
    Ref<Animator> unlisted;
    {
        AnimatorSystem shortLived(world.App());
        listed = world.CreateGameObject("listed")->AddComponent<Animator>();
        listed->Construct(shortLived);
        unlisted = world.CreateGameObject("unlisted")->AddComponent<Animator>();
        unlisted->Construct(shortLived);
        unlisted->SetEnabled(false);
        EXPECT_EQ(shortLived.Count(), 1);
    }
    // Neither touches the gone system when it is disabled or destroyed.
    listed->SetEnabled(false);
    listed->SetEnabled(true);
    world.App().Scenes().Destroy(listed->GetGameObject());
    world.App().Scenes().Destroy(unlisted->GetGameObject());
    world.StepFrames(1);
    EXPECT_FALSE(listed);
    EXPECT_FALSE(unlisted);
}

// The characters' controller as the character animation drives it: a dodge of 0.5 s sets the
// playback speed so that the 62-frame clip lasts that long.
TEST_F(AnimatorTest, CharacterDodgeLastsItsDurationAtTheScaledSpeed) {
    const engine::assets::Resources resources;
    const auto character = AnimatorController::Load(resources, "Animators/Character");
    ASSERT_NE(character, nullptr);
    const Ref<Animator> animator = Make();
    animator->SetController(character);
    constexpr int32_t DODGE_LAYER = 2;
    constexpr uint32_t DODGE = AnimatorHash("Dodge");
    animator->SetSpeed((62.0f / 30.0f) / 0.5f);
    animator->SetTrigger(DODGE);
    animator->SetLayerWeight(DODGE_LAYER, 1.0f);
    animator->Evaluate(0.0f);
    EXPECT_TRUE(animator->IsInState(DODGE_LAYER, DODGE));
    animator->Evaluate(0.45f);
    EXPECT_TRUE(animator->IsInState(DODGE_LAYER, DODGE));
    animator->Evaluate(0.06f);
    EXPECT_TRUE(animator->IsInState(DODGE_LAYER, AnimatorHash("Empty")));
    EXPECT_FALSE(animator->GetBool(DODGE));
}

}  // namespace
