/*
 * Checks which contact hooks are called as the physics world steps, on which objects, in what
 * order and with what data. ContactRecorder logs each hook as its kind plus the other side's
 * object name, and Runs folds repeats so that a test need not know how many Stay frames occur. The
 * scenes cover a landing, triggers, an ignored pair, a moved kinematic body, and hooks that
 * disable or destroy the other side during delivery. Logs compared without Runs also check that
 * nothing was repeated.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsFixture.h"
#include "engine/physics/Rigidbody.h"

namespace engine::physics {
namespace {

using testing::PhysicsFixture;

// Records every contact hook with the other side's object name.
class ContactRecorder : public Behaviour {
public:
    std::vector<std::string> events;
    // Overwritten by every collision hook, Stay and Exit included, and left alone by the trigger
    // hooks.
    Collision lastCollision;
    // Run on the first Enter this recorder sees.
    std::function<void()> onFirstEnter;

protected:
    void OnCollisionEnter(const Collision& collision) override {
        // Recorded before the callback runs, so the callback can already read this contact from
        // lastCollision.
        Record("CollisionEnter", collision);
        if (onFirstEnter) {
            // The member is emptied before the call, so the callback runs once even if it leads to
            // another Enter.
            std::exchange(onFirstEnter, nullptr)();
        }
    }
    void OnCollisionStay(const Collision& collision) override { Record("CollisionStay", collision); }
    void OnCollisionExit(const Collision& collision) override { Record("CollisionExit", collision); }
    void OnTriggerEnter(Collider& other) override { events.push_back("TriggerEnter " + other.GetGameObject().Name()); }
    void OnTriggerStay(Collider& other) override { events.push_back("TriggerStay " + other.GetGameObject().Name()); }
    void OnTriggerExit(Collider& other) override { events.push_back("TriggerExit " + other.GetGameObject().Name()); }

private:
    void Record(const char* kind, const Collision& collision) {
        events.push_back(std::string(kind) + " " + collision.gameObject->Name());
        lastCollision = collision;
    }
};

// Collapses runs of the same event, so a sequence reads "Enter, Stay, Exit".
std::vector<std::string> Runs(const std::vector<std::string>& events) {
    std::vector<std::string> runs;
    for (const std::string& event : events) {
        // Compares with the last kept entry only, so an event that returns after a different one
        // is listed again: Enter, Stay, Stay, Exit, Enter becomes Enter, Stay, Exit, Enter.
        if (runs.empty() || runs.back() != event) {
            runs.push_back(event);
        }
    }
    return runs;
}

TEST(ContactEventTest, LandingReportsEnterStayExitToBothSidesWithNormalAndRelativeVelocity) {
    PhysicsFixture fixture;
    Ref<GameObject> ground = fixture.Ground();
    Ref<ContactRecorder> groundRecorder = ground->AddComponent<ContactRecorder>();
    // The 1 m box starts with its bottom 0.1 m above the ground, a fall of roughly 0.14 s, so the
    // 30 frames (0.6 s) hold both the landing and some time at rest.
    Ref<Rigidbody> body = fixture.FallingBox("Crate", glm::vec3(0.0f, 0.6f, 0.0f));
    Ref<ContactRecorder> crateRecorder = body->GetGameObject().AddComponent<ContactRecorder>();
    Collision firstContact;
    // Copies the contact during Enter, because the Stay hooks that follow replace lastCollision
    // with values from a body already stopped.
    crateRecorder->onFirstEnter = [&] { firstContact = crateRecorder->lastCollision; };
    fixture.GetWorld().StepFrames(30);
    ASSERT_FALSE(crateRecorder->events.empty());
    EXPECT_EQ(crateRecorder->events.front(), "CollisionEnter Ground");
    EXPECT_EQ(groundRecorder->events.front(), "CollisionEnter Crate");
    // The ground pushes the crate up; the ground's view is the opposite.
    ASSERT_GT(firstContact.contactCount, 0);
    EXPECT_NEAR(firstContact.contacts[0].normal.y, 1.0f, 1e-3f);
    EXPECT_NEAR(groundRecorder->lastCollision.contacts[0].normal.y, -1.0f, 1e-3f);
    // The static ground minus the falling crate: upwards.
    EXPECT_GT(firstContact.relativeVelocity.y, 0.0f);
    // The ground has no Rigidbody, so the crate is given null, while the ground is given the
    // crate's body.
    EXPECT_TRUE(firstContact.rigidbody == nullptr);
    EXPECT_TRUE(groundRecorder->lastCollision.rigidbody == body);

    // Made kinematic before being lifted, so that gravity does not pull it back and the only
    // change left to report is the Exit.
    body->SetIsKinematic(true);
    body->GetTransform().SetPosition(glm::vec3(0.0f, 5.0f, 0.0f));
    fixture.GetWorld().StepFrames(2);
    EXPECT_EQ(Runs(crateRecorder->events),
              (std::vector<std::string>{"CollisionEnter Ground", "CollisionStay Ground", "CollisionExit Ground"}));
    EXPECT_EQ(Runs(groundRecorder->events),
              (std::vector<std::string>{"CollisionEnter Crate", "CollisionStay Crate", "CollisionExit Crate"}));
}

TEST(ContactEventTest, KinematicBodyThroughStaticTriggerReportsToBothSidesAndTheBodysObject) {
    PhysicsFixture fixture;
    Ref<GameObject> zone = fixture.Box("Zone", glm::vec3(0.0f), glm::vec3(2.0f));
    // Set before the first step with the zone in it, so the pair is never reported as a solid
    // collision.
    zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
    Ref<ContactRecorder> zoneRecorder = zone->AddComponent<ContactRecorder>();
    // The mover's collider is on a child: its body's object hears too.
    Ref<GameObject> mover = fixture.GetWorld().CreateGameObject("Mover");
    mover->GetTransform().SetPosition(glm::vec3(-3.0f, 0.0f, 0.0f));
    fixture.Add<Rigidbody>(*mover)->SetIsKinematic(true);
    Ref<ContactRecorder> moverRecorder = mover->AddComponent<ContactRecorder>();
    Ref<GameObject> part = fixture.GetWorld().CreateGameObject("Part");
    part->GetTransform().SetParent(&mover->GetTransform(), false);
    fixture.Add<BoxCollider>(*part)->SetSize(glm::vec3(0.5f));
    Ref<ContactRecorder> partRecorder = part->AddComponent<ContactRecorder>();
    // Moves x from -3 to 2.9 in steps of 0.1. The zone spans -1 to 1 and the part is 0.25 to each
    // side, so they overlap only between about -1.25 and 1.25, and the run starts and ends clear
    // of the zone.
    for (int frame = 0; frame < 60; ++frame) {
        mover->GetTransform().SetPosition(glm::vec3(-3.0f + 0.1f * static_cast<float>(frame), 0.0f, 0.0f));
        fixture.GetWorld().StepFrames(1);
    }
    const std::vector<std::string> expected{"TriggerEnter Zone", "TriggerStay Zone", "TriggerExit Zone"};
    // The mover has no collider of its own; what it hears comes from the part's collider through
    // the body.
    EXPECT_EQ(Runs(moverRecorder->events), expected);
    EXPECT_EQ(Runs(partRecorder->events), expected);
    // The zone is told of the collider's object, Part, and not of Mover, which holds the body.
    EXPECT_EQ(Runs(zoneRecorder->events),
              (std::vector<std::string>{"TriggerEnter Part", "TriggerStay Part", "TriggerExit Part"}));
}

// Neither side moves, so only the ignore list itself can part the pair and bring it back.
TEST(ContactEventTest, IgnoringAPairThatTouchesPartsItAndLettingItGoMeetsAgainWithoutAMove) {
    PhysicsFixture fixture;
    Ref<GameObject> zone = fixture.Box("Zone", glm::vec3(0.0f), glm::vec3(2.0f));
    zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
    Ref<ContactRecorder> zoneRecorder = zone->AddComponent<ContactRecorder>();
    Ref<Rigidbody> resting = fixture.FallingBox("Resting", glm::vec3(0.0f));
    // Kinematic, so it stays in the middle of the zone instead of falling out of it.
    resting->SetIsKinematic(true);
    Collider& restingCollider = *resting->GetGameObject().GetComponent<BoxCollider>();
    fixture.GetWorld().StepFrames(2);
    EXPECT_EQ(Runs(zoneRecorder->events), (std::vector<std::string>{"TriggerEnter Resting", "TriggerStay Resting"}));

    zoneRecorder->events.clear();
    fixture.Physics().IgnoreCollision(*zone->GetComponent<BoxCollider>(), restingCollider);
    fixture.GetWorld().StepFrames(3);
    // Compared without Runs: three steps after the pair is ignored there must be exactly one Exit
    // and no further Stay.
    EXPECT_EQ(zoneRecorder->events, (std::vector<std::string>{"TriggerExit Resting"}));

    zoneRecorder->events.clear();
    // The false argument takes the pair off the ignore list again.
    fixture.Physics().IgnoreCollision(*zone->GetComponent<BoxCollider>(), restingCollider, false);
    fixture.GetWorld().StepFrames(2);
    EXPECT_EQ(Runs(zoneRecorder->events), (std::vector<std::string>{"TriggerEnter Resting", "TriggerStay Resting"}));
}

TEST(ContactEventTest, KinematicAgainstStaticIsReportedWithTheMoversVelocity) {
    PhysicsFixture fixture;
    Ref<GameObject> wall = fixture.Box("Wall", glm::vec3(0.0f));
    Ref<ContactRecorder> wallRecorder = wall->AddComponent<ContactRecorder>();
    Ref<Rigidbody> mover = fixture.FallingBox("Mover", glm::vec3(-2.0f, 0.0f, 0.0f));
    mover->SetIsKinematic(true);
    // Both boxes are 1 m wide, so they touch when the mover reaches x = -1, at frame 10, and the
    // limit of 12 leaves a little slack. Ending at the first event keeps that Enter's data in
    // lastCollision.
    for (int frame = 1; frame <= 12 && wallRecorder->events.empty(); ++frame) {
        mover->GetTransform().SetPosition(glm::vec3(-2.0f + 0.1f * static_cast<float>(frame), 0.0f, 0.0f));
        fixture.GetWorld().StepFrames(1);
    }
    ASSERT_FALSE(wallRecorder->events.empty());
    EXPECT_EQ(wallRecorder->events.front(), "CollisionEnter Mover");
    // 0.1 m in a step of 0.02 s is 5 m/s. It is positive because the wall's view is the mover's
    // velocity minus its own, which is zero.
    EXPECT_NEAR(wallRecorder->lastCollision.relativeVelocity.x, 0.1f / PhysicsWorld::FIXED_DELTA, 1e-2f);
}

TEST(ContactEventTest, AnEventWhoseColliderAnEarlierHookDisabledIsSkipped) {
    PhysicsFixture fixture;
    Ref<GameObject> ground = fixture.Ground();
    Ref<ContactRecorder> groundRecorder = ground->AddComponent<ContactRecorder>();
    // Both boxes start at the same height, 0.05 m above the ground, so they land in the same step,
    // and they are 4 m apart, so they never touch each other.
    Ref<Rigidbody> first = fixture.FallingBox("First", glm::vec3(-2.0f, 0.55f, 0.0f));
    Ref<Rigidbody> second = fixture.FallingBox("Second", glm::vec3(2.0f, 0.55f, 0.0f));
    Ref<ContactRecorder> secondRecorder = second->GetGameObject().AddComponent<ContactRecorder>();
    // Both land in the same step; the ground hears First's pair first and disables Second.
    groundRecorder->onFirstEnter = [&] { second->GetGameObject().GetComponent<BoxCollider>()->SetEnabled(false); };
    fixture.GetWorld().StepFrames(10);
    EXPECT_EQ(Runs(groundRecorder->events), (std::vector<std::string>{"CollisionEnter First", "CollisionStay First"}));
    // Second's Enter was already due in that step, yet neither side hears of it: the ground's log
    // above lacks it too.
    EXPECT_TRUE(secondRecorder->events.empty());
}

TEST(ContactEventTest, AHookThatDestroysTheOtherObjectIsSafe) {
    PhysicsFixture fixture;
    Ref<GameObject> ground = fixture.Ground();
    Ref<ContactRecorder> groundRecorder = ground->AddComponent<ContactRecorder>();
    Ref<Rigidbody> body = fixture.FallingBox("Shell", glm::vec3(0.0f, 0.55f, 0.0f));
    // Destroys the crate's object while the step's contact events are still being delivered.
    groundRecorder->onFirstEnter = [&] { fixture.GetWorld().App().Scenes().Destroy(body->GetGameObject()); };
    fixture.GetWorld().StepFrames(10);
    // The Ref tests false once its object has been destroyed, although the test still holds it.
    EXPECT_FALSE(body);
    // Compared without Runs: after the destruction the ground hears neither a Stay nor an Exit for
    // the lost object.
    EXPECT_EQ(groundRecorder->events, (std::vector<std::string>{"CollisionEnter Shell"}));
}

}  // namespace
}  // namespace engine::physics
