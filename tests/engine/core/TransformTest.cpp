/*
 * Checks cached world poses against poses rebuilt from the local ones, so a cache that was not
 * refreshed shows as a numeric mismatch. The fixture builds a small hierarchy and reads it once,
 * because a change can only expose a missed refresh when the cache was current before it. The
 * tests then change poses or parents through the setters and either compare each read with the
 * rebuilt value or watch the version numbers. The rebuilding helpers use nothing but local values
 * and parent links, which keeps the two sides of a comparison independent.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/math/MathUtils.h"
#include "engine/testing/World.h"

namespace {

using engine::Transform;

// An absolute bound. The coordinates here are mostly below ten or so, where a float resolves about
// 1e-6, which leaves room for rounding to build up along a chain of twenty matrices.
constexpr float TOLERANCE = 1e-4f;

// The world matrix rebuilt from the local poses up the chain, ignoring every cache.
glm::mat4 RecomputedMatrix(const Transform& transform) {
    // Applied right to left to a column vector: scale, then rotation, then translation. Another
    // order would scale or rotate the offset from the parent as well.
    const glm::mat4 local = glm::translate(glm::mat4(1.0f), transform.LocalPosition()) *
                            glm::mat4_cast(transform.LocalRotation()) *
                            glm::scale(glm::mat4(1.0f), transform.LocalScale());
    // The parent goes on the left and the recursion ends at a transform without one. In the
    // fixture, middle at (0, 0, 2) under an unrotated root at (1, 2, 3) comes out at (1, 2, 5).
    return transform.Parent() ? RecomputedMatrix(*transform.Parent()) * local : local;
}

// Multiplies the quaternions themselves instead of extracting a rotation from the matrix, since
// uneven scale above a rotated child shears the matrix and no clean rotation could be read back
// from it.
glm::quat RecomputedRotation(const Transform& transform) {
    return transform.Parent() ? RecomputedRotation(*transform.Parent()) * transform.LocalRotation()
                              : transform.LocalRotation();
}

// A product per component that ignores rotations between the levels. A child scaled (3, 3, 3)
// under `other`, scaled (2, 1, 0.5), gives (6, 3, 1.5).
glm::vec3 RecomputedScale(const Transform& transform) {
    return transform.Parent() ? RecomputedScale(*transform.Parent()) * transform.LocalScale() : transform.LocalScale();
}

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, const std::string& what) {
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(actual[axis], expected[axis], TOLERANCE) << what << " axis " << axis;
    }
}

// Needs unit quaternions: their dot product is the cosine of half the angle between them, so equal
// rotations give 1 or -1. A tolerance of 1e-4 on that cosine corresponds to roughly 1.6 degrees.
void ExpectSameRotation(const glm::quat& actual, const glm::quat& expected, const std::string& what) {
    // q and -q are the same rotation.
    EXPECT_NEAR(std::abs(glm::dot(actual, expected)), 1.0f, TOLERANCE) << what;
}

// Reads a transform through its world-space getters and holds each result against the rebuilt one.
// The checks are non-fatal, so one failing step still reports which of the reads went wrong;
// `what` names the step and the object.
void ExpectMatchesRecomputation(const Transform& transform, const std::string& what) {
    const glm::mat4 expected = RecomputedMatrix(transform);
    const glm::mat4& cached = transform.LocalToWorldMatrix();
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            EXPECT_NEAR(cached[column][row], expected[column][row], TOLERANCE) << what << " matrix";
        }
    }
    // glm stores matrices by column, so the fourth column holds the translation.
    ExpectNear(transform.Position(), glm::vec3(expected[3]), what + " position");
    ExpectSameRotation(transform.Rotation(), RecomputedRotation(transform), what + " rotation");
    ExpectNear(transform.LossyScale(), RecomputedScale(transform), what + " scale");
    // Built from the rotation alone, so a scaled ancestor must not change the length of the
    // forward vector.
    ExpectNear(transform.Forward(), RecomputedRotation(transform) * engine::math::FORWARD, what + " forward");
    // Three different non-zero components, two signs: swapped axes or a lost sign would change the
    // result. The w of 1 below makes the translation count.
    const glm::vec3 point(0.5f, -2.0f, 3.0f);
    ExpectNear(transform.TransformPoint(point), glm::vec3(expected * glm::vec4(point, 1.0f)), what + " point");
    // The round trip uses the world-to-local direction, which no other check here reads. It needs
    // a scale without a zero component, so new steps must keep that.
    ExpectNear(transform.InverseTransformPoint(transform.TransformPoint(point)), point, what + " inverse point");
}

// root -> middle -> leaf, and a second root `other`, all read once so their caches are current.
// Public: the tables of steps below reach the fixture through a reference to it.
class TransformTest : public ::testing::Test {
public:
    // Parents are created before their children because each child takes its parent on creation.
    // The poses are set afterwards, and the closing read brings the caches up to date with them.
    TransformTest() {
        root = &world.CreateGameObject("root")->GetTransform();
        middle = &world.ActiveScene().CreateGameObject("middle", root)->GetTransform();
        leaf = &world.ActiveScene().CreateGameObject("leaf", middle)->GetTransform();
        other = &world.CreateGameObject("other")->GetTransform();
        root->SetLocalPosition({1.0f, 2.0f, 3.0f});
        middle->SetLocalRotation(engine::math::YawRotation(90.0f));
        middle->SetLocalPosition({0.0f, 0.0f, 2.0f});
        leaf->SetLocalPosition({1.0f, 0.0f, 0.0f});
        other->SetLocalPosition({-5.0f, 0.0f, 0.0f});
        // Uneven on purpose: moving an object under `other` then has to change its local scale if
        // the world scale is to stay.
        other->SetLocalScale({2.0f, 1.0f, 0.5f});
        ReadAll();
    }

    std::vector<Transform*> All() const { return {root, middle, leaf, other}; }

    // Reads a value from each direction, local to world and world to local, so neither is left
    // stale. The results are dropped; only the refresh matters.
    void ReadAll() const {
        for (const Transform* transform : All()) {
            (void)transform->Position();
            (void)transform->WorldToLocalMatrix();
        }
    }

    // The raw pointers below refer to transforms of objects living in this world. No test destroys
    // these four objects, so the pointers hold for the whole test.
    engine::testing::World world;
    Transform* root = nullptr;
    Transform* middle = nullptr;
    Transform* leaf = nullptr;
    Transform* other = nullptr;
};

// The steps build on one another: each starts from the hierarchy the previous one left. Reordering
// or removing one changes what the later ones cover.
TEST_F(TransformTest, CachedReadsMatchARecomputationAfterEveryKindOfChange) {
    struct Step {
        std::string name;
        std::function<void(TransformTest&)> apply;
    };
    const std::vector<Step> steps = {
        {"move root",
         [](TransformTest& t) {
             t.root->SetLocalPosition({4.0f, 0.0f, -1.0f});
         }},
        {"rotate root", [](TransformTest& t) { t.root->SetLocalRotation(engine::math::YawRotation(-30.0f)); }},
        {"scale root unevenly",
         [](TransformTest& t) {
             // Once middle is turned about x in the next step, this uneven scale shears its world
             // matrix. A cache put together from world position, rotation and scale would then no
             // longer match the matrix product.
             t.root->SetLocalScale({2.0f, 3.0f, 0.5f});
         }},
        {"rotate middle about x",
         [](TransformTest& t) { t.middle->SetLocalRotation(glm::angleAxis(0.7f, engine::math::RIGHT)); }},
        {"leaf world position",
         [](TransformTest& t) {
             // The setter has to turn a world position into a local one through middle and root.
             // The check that follows compares the caches with the local pose it derived.
             t.leaf->SetPosition({7.0f, 1.0f, 2.0f});
         }},
        {"middle world pose",
         [](TransformTest& t) {
             t.middle->SetPositionAndRotation({0.0f, 5.0f, 0.0f}, engine::math::YawRotation(45.0f));
         }},
        {"leaf looks at other", [](TransformTest& t) { t.leaf->LookAt(t.other->Position()); }},
        {"leaf under other, world stays", [](TransformTest& t) { t.leaf->SetParent(t.other, true); }},
        {"middle under other, local stays", [](TransformTest& t) { t.middle->SetParent(t.other, false); }},
        {"leaf to the roots", [](TransformTest& t) { t.leaf->SetParent(nullptr); }},
        {"leaf back under middle", [](TransformTest& t) { t.leaf->SetParent(t.middle, false); }},
        {"move other",
         [](TransformTest& t) {
             // By now the chain is other, middle, leaf, and root stands alone. The move therefore
             // has to reach two levels that were under root at the start.
             t.other->SetLocalPosition({0.0f, -3.0f, 9.0f});
         }},
        {"reorder children", [](TransformTest& t) { t.leaf->SetAsFirstSibling(); }},
    };
    for (const Step& step : steps) {
        step.apply(*this);
        for (const Transform* transform : All()) {
            ExpectMatchesRecomputation(*transform, step.name + ": " + transform->GetGameObject().Name());
        }
        // Leaves the caches current before the next step. A step that fails to mark a transform
        // stale could otherwise pass because the transform was stale already.
        ReadAll();
    }
}

// Each pass creates its own child of middle, moves it under `other` and compares it with values
// copied before the move. One pass expects the world values to survive, the other the local ones.
TEST_F(TransformTest, ReparentingKeepsTheWorldPoseOrTheLocalPoseAsAsked) {
    for (const bool worldPositionStays : {true, false}) {
        SCOPED_TRACE(worldPositionStays ? "world pose stays" : "local pose stays");
        Transform& moved = world.ActiveScene().CreateGameObject("moved", middle)->GetTransform();
        moved.SetLocalPosition({0.0f, 1.0f, 2.0f});
        moved.SetLocalRotation(engine::math::YawRotation(10.0f));
        // Keeping this world scale under `other`, scaled (2, 1, 0.5), takes a local scale of (1.5,
        // 3, 6).
        moved.SetLocalScale({3.0f, 3.0f, 3.0f});
        const glm::vec3 worldPosition = moved.Position();
        const glm::quat worldRotation = moved.Rotation();
        const glm::vec3 worldScale = moved.LossyScale();
        const glm::vec3 localPosition = moved.LocalPosition();

        moved.SetParent(other, worldPositionStays);

        // Fatal, because the pose comparisons below say nothing if the parent did not change.
        ASSERT_EQ(moved.Parent(), other);
        if (worldPositionStays) {
            ExpectNear(moved.Position(), worldPosition, "position");
            ExpectSameRotation(moved.Rotation(), worldRotation, "rotation");
            ExpectNear(moved.LossyScale(), worldScale, "scale");
        } else {
            ExpectNear(moved.LocalPosition(), localPosition, "local position");
            // The kept local position (0, 1, 2) is now read in the space of `other`: scaled to (0,
            // 1, 1) and moved by (-5, 0, 0), it lands at (-5, 1, 1).
            ExpectNear(moved.Position(), other->TransformPoint(localPosition), "position");
        }
        ExpectMatchesRecomputation(moved, "after re-parent");
    }
}

// Twenty levels, with changes at the top and in the middle, show that staleness travels down the
// whole chain and that a refresh climbs far enough up.
TEST_F(TransformTest, DeepChainsFollowChangesAtAnyLevel) {
    std::vector<Transform*> chain{root};
    // Adds 19 levels below root, so the indices run from 0 to 19 and the tip has turned 19 times
    // 5, or 95 degrees.
    for (int level = 1; level < 20; ++level) {
        Transform& next = world.ActiveScene().CreateGameObject("level", chain.back())->GetTransform();
        next.SetLocalPosition({0.0f, 0.0f, 1.0f});
        next.SetLocalRotation(engine::math::YawRotation(5.0f));
        chain.push_back(&next);
    }
    Transform& tip = *chain.back();
    ExpectMatchesRecomputation(tip, "built");

    const uint64_t before = tip.Version();
    chain[0]->SetLocalPosition({10.0f, 0.0f, 0.0f});
    ExpectMatchesRecomputation(tip, "root moved");
    // No read happens between this change and the next. Level 15 already lies below a stale level
    // when its own rotation is set, and the tip must still pick up both.
    chain[10]->SetLocalScale({1.0f, 2.0f, 1.0f});
    chain[15]->SetLocalRotation(glm::angleAxis(0.3f, engine::math::RIGHT));
    ExpectMatchesRecomputation(tip, "middle levels changed");
    // Level 12 is below the scaled level 10 but above the rotated level 15, so it has to follow
    // the first change and not the second.
    ExpectMatchesRecomputation(*chain[12], "a level between the changes");
    EXPECT_GT(tip.Version(), before);
}

TEST_F(TransformTest, VersionRisesOnlyWhenTheWorldPoseChanges) {
    struct Case {
        std::string name;
        std::function<void(TransformTest&)> apply;
        // Pointers to members, so the static table can name fixture transforms before it has a
        // fixture. Those not listed must keep their version.
        std::vector<Transform * TransformTest::*> rise;
    };
    // The cases run on one fixture and keep their effects. After the re-parenting case, for
    // instance, middle and leaf hang under `other` and root has no child.
    const std::vector<Case> cases = {
        {"own local position",
         [](TransformTest& t) {
             t.leaf->SetLocalPosition({0.0f, 9.0f, 0.0f});
         },
         {&TransformTest::leaf}},
        {"parent rotates",
         [](TransformTest& t) { t.middle->SetLocalRotation(engine::math::YawRotation(1.0f)); },
         {&TransformTest::middle, &TransformTest::leaf}},
        {"grandparent scales",
         [](TransformTest& t) {
             t.root->SetLocalScale({2.0f, 2.0f, 2.0f});
         },
         {&TransformTest::root, &TransformTest::middle, &TransformTest::leaf}},
        {"world setter on leaf",
         [](TransformTest& t) {
             t.leaf->SetPosition({1.0f, 1.0f, 1.0f});
         },
         {&TransformTest::leaf}},
        {"unrelated object moves",
         [](TransformTest& t) {
             // A real change, from (-5, 0, 0) to the origin. `other` has no children yet at this
             // point, so it alone rises.
             t.other->SetLocalPosition({0.0f, 0.0f, 0.0f});
         },
         {&TransformTest::other}},
        {"middle re-parented",
         [](TransformTest& t) { t.middle->SetParent(t.other); },
         {&TransformTest::middle, &TransformTest::leaf}},
        {"reads only",
         [](TransformTest& t) {
             (void)t.leaf->LocalToWorldMatrix();
             (void)t.leaf->InverseTransformPoint({1.0f, 2.0f, 3.0f});
             (void)t.middle->Forward();
         },
         {}},
        {"same value set again", [](TransformTest& t) { t.root->SetLocalPosition(t.root->LocalPosition()); }, {}},
        {"sibling order", [](TransformTest& t) { t.middle->SetAsLastSibling(); }, {}},
    };
    const std::vector<Transform* TransformTest::*> members = {&TransformTest::root, &TransformTest::middle,
                                                              &TransformTest::leaf, &TransformTest::other};
    for (const Case& c : cases) {
        std::vector<uint64_t> before;
        for (auto member : members) {
            // Taken afresh for each case, in the order of `members`, so index i means the same
            // transform in both lists.
            before.push_back((this->*member)->Version());
        }
        c.apply(*this);
        for (std::size_t i = 0; i < members.size(); ++i) {
            const Transform* transform = this->*members[i];
            const bool shouldRise = std::find(c.rise.begin(), c.rise.end(), members[i]) != c.rise.end();
            const uint64_t after = transform->Version();
            // Comparing the two booleans catches a missing rise as well as a needless one.
            EXPECT_EQ(after > before[i], shouldRise) << c.name << ": " << transform->GetGameObject().Name();
            // Catches a version that falls. Going from 5 to 4 where no rise is expected would pass
            // the line above, since 4 > 5 is false as well.
            EXPECT_GE(after, before[i]) << c.name;
        }
    }
}

// A caller that stores a version next to data derived from a pose can rely on this: an equal
// number means an equal pose, with no need to compare matrices.
TEST_F(TransformTest, AVersionSeenIsNeverSeenAgainWithADifferentPose) {
    // Two ancestor moves with the version read between them, but no pose read: the subtree is
    // still stale after the first move, and the second must not reuse the version seen.
    root->SetLocalPosition({0.0f, 0.0f, 0.0f});
    const uint64_t afterFirst = leaf->Version();
    root->SetLocalPosition({1.0f, 0.0f, 0.0f});
    EXPECT_GT(leaf->Version(), afterFirst);

    // Changes made while nobody looks may share one step, but still rise past the last one seen.
    const uint64_t seen = leaf->Version();
    root->SetLocalPosition({2.0f, 0.0f, 0.0f});
    middle->SetLocalPosition({0.0f, 4.0f, 0.0f});
    leaf->SetLocalPosition({0.0f, 0.0f, 4.0f});
    EXPECT_GT(leaf->Version(), seen);
    ExpectMatchesRecomputation(*leaf, "after unobserved changes");
}

TEST_F(TransformTest, ReleasingADestroyedChildLeavesItsParentAndSiblingAlone) {
    // At the end of the frame a destroyed child of a live parent is unlinked directly.
    engine::GameObject& doomed = *world.ActiveScene().CreateGameObject("doomed", middle);
    // Taken after the child was added, so only its removal can affect the comparison.
    const uint64_t middleVersion = middle->Version();
    const uint64_t leafVersion = leaf->Version();
    world.App().Scenes().Destroy(doomed);
    world.StepFrames(1);
    // Middle had two children, leaf and the doomed one; the unlinking must take out just the
    // latter.
    EXPECT_EQ(middle->ChildCount(), 1u);
    // Losing a child does not move the parent, so its version must stay, and likewise the
    // sibling's.
    EXPECT_EQ(middle->Version(), middleVersion);
    EXPECT_EQ(leaf->Version(), leafVersion);
    ExpectMatchesRecomputation(*leaf, "sibling");
}

}  // namespace
