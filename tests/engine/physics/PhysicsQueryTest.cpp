/*
 * Pins down what raycasts, sphere casts and sphere overlaps report: which colliders count, at what
 * distance, in what order, and how many when the caller's buffer is small. Scenes are mostly laid
 * out along +z and queried from near the origin, so expected distances follow from positions and
 * half sizes. A parameterized suite covers starts inside, on or against a surface and back faces.
 * The separate tests cover filters, tie-breaking, changes made between queries without a step, and
 * colliders that belong to a body on a parent object.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Ray.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsFixture.h"
#include "engine/physics/SphereCollider.h"

namespace engine::physics {
namespace {

using testing::PhysicsFixture;

const glm::vec3 FORWARD(0.0f, 0.0f, 1.0f);

// One unit quad in the plane z = 5 whose front faces -z (towards a ray coming from the origin).
Ref<GameObject> Quad(PhysicsFixture& fixture) {
    // The two triangles share the diagonal from corner 0 to corner 2, which passes through the
    // middle of the quad. The corner cases' rays along the z axis meet that shared edge exactly,
    // and the quad is still expected once in the results.
    Ref<GameObject> object = fixture.GetWorld().CreateGameObject("Quad");
    object->GetTransform().SetPosition(glm::vec3(0.0f, 0.0f, 5.0f));
    // Counter-clockwise seen from -z.
    fixture.Add<MeshCollider>(*object)->SetMesh(
        {{-1.0f, -1.0f, 0.0f}, {-1.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 0.0f}, {1.0f, -1.0f, 0.0f}}, {0, 1, 2, 0, 2, 3});
    return object;
}

// Ray and Sphere ask for the closest hit only, while the All kinds collect each collider along the
// way.
enum class Query { Ray, RayAll, Sphere, SphereAll };

// The corner rules: each scene is a few colliders along +z; the query runs from `origin`.
struct CornerCase {
    const char* name;
    Query query;
    // For sphere casts this is where the sphere's center starts.
    glm::vec3 origin;
    glm::vec3 direction;
    // Names of the colliders hit, nearest first; distances alongside.
    std::vector<const char*> hits;
    // Must be as long as hits, since the test reads both with the same index. For sphere casts the
    // distance is how far the center travels, so it is shorter than the ray's by the radius of
    // 0.25.
    std::vector<float> distances;
};

// Adds no state of its own; each case builds a new fixture in the test body, so cases cannot
// affect one another.
class CornerRuleTest : public ::testing::TestWithParam<CornerCase> {};

TEST_P(CornerRuleTest, HitsWhatTheRulesSay) {
    const CornerCase& c = GetParam();
    PhysicsFixture fixture;
    // "Near" is a unit box at z = 0 (the origin of most cases lies inside it), "Far" a unit
    // sphere at z = 10, "Quad" a mesh at z = 5.
    fixture.Box("Near", glm::vec3(0.0f));
    fixture.Sphere("Far", glm::vec3(0.0f, 0.0f, 10.0f), 1.0f);
    Quad(fixture);
    const math::Ray ray(c.origin, c.direction);
    // Eight slots for a scene of three colliders, so a wrong extra hit shows up in the count
    // instead of being cut off by the buffer.
    std::array<RaycastHit, 8> hits{};
    std::size_t count = 0;
    switch (c.query) {
        case Query::Ray:
            // The closest-hit queries return a bool and fill one hit. Turning that into a count of
            // 1 or 0 lets all four kinds share the checks below.
            count = fixture.Physics().Raycast(ray, 100.0f, hits[0]) ? 1 : 0;
            break;
        case Query::RayAll:
            count = fixture.Physics().RaycastAll(ray, 100.0f, hits);
            break;
        case Query::Sphere:
            count = fixture.Physics().SphereCast(ray, 0.25f, 100.0f, hits[0]) ? 1 : 0;
            break;
        case Query::SphereAll:
            count = fixture.Physics().SphereCastAll(ray, 0.25f, 100.0f, hits);
            break;
    }
    // Has to be an ASSERT: with a wrong count the loop below would index past the end of the
    // expected lists.
    ASSERT_EQ(count, c.hits.size());
    for (std::size_t i = 0; i < count; ++i) {
        EXPECT_EQ(hits[i].gameObject->Name(), c.hits[i]) << i;
        EXPECT_NEAR(hits[i].distance, c.distances[i], 2e-3f) << i;
    }
}

// Used from z = 8, between the quad and Far, so Far lies behind the start and cannot be hit.
const glm::vec3 BACKWARD(0.0f, 0.0f, -1.0f);

// Distances can be worked out from the scene. In SphereStartOverlap the center starts at z = 0.6,
// so it reaches the quad after 5 - 0.6 - 0.25 = 4.15 and Far, whose near side is at z = 9, after 9
// - 0.6 - 0.25 = 8.15. Case names become test names, so they must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, CornerRuleTest,
    ::testing::Values(
        // Origin inside "Near": it is not hit; the quad's front face is, then "Far".
        CornerCase{"RayFromInside", Query::Ray, glm::vec3(0.0f), FORWARD, {"Quad"}, {5.0f}},
        CornerCase{"RayAllFromInside", Query::RayAll, glm::vec3(0.0f), FORWARD, {"Quad", "Far"}, {5.0f, 9.0f}},
        // On the surface counts as inside.
        CornerCase{
            "RayFromSurface", Query::RayAll, glm::vec3(0.0f, 0.0f, 0.5f), FORWARD, {"Quad", "Far"}, {4.5f, 8.5f}},
        // From behind the quad its back face is not hit.
        CornerCase{"RayAtBackFace", Query::RayAll, glm::vec3(0.0f, 0.0f, 8.0f), BACKWARD, {"Near"}, {7.5f}},
        CornerCase{"RayFromOutside",
                   Query::RayAll,
                   glm::vec3(0.0f, 0.0f, -3.0f),
                   FORWARD,
                   {"Near", "Quad", "Far"},
                   {2.5f, 8.0f, 12.0f}},
        // The sphere overlaps "Near" at the start with its origin outside: distance 0.
        CornerCase{"SphereStartOverlap",
                   Query::SphereAll,
                   glm::vec3(0.0f, 0.0f, 0.6f),
                   FORWARD,
                   {"Near", "Quad", "Far"},
                   {0.0f, 4.15f, 8.15f}},
        CornerCase{"SphereStartOverlapClosest", Query::Sphere, glm::vec3(0.0f, 0.0f, 0.6f), FORWARD, {"Near"}, {0.0f}},
        CornerCase{"SphereFromInside", Query::SphereAll, glm::vec3(0.0f), FORWARD, {"Quad", "Far"}, {4.75f, 8.75f}},
        CornerCase{"SphereAtBackFace", Query::SphereAll, glm::vec3(0.0f, 0.0f, 8.0f), BACKWARD, {"Near"}, {7.25f}}),
    [](const auto& param) { return std::string(param.param.name); });

// The box's face is at z = 0.5 and the sphere's center at z = 0.6, a gap of 0.1 that is less than
// the radius of 0.25, so the cast begins in overlap. There is no travel to derive a contact from,
// and fixed values are reported instead, which is why they are compared exactly.
TEST(PhysicsQueryTest, SphereCastStartOverlapReportsTheOriginAndANormalAgainstTheDirection) {
    PhysicsFixture fixture;
    fixture.Box("Near", glm::vec3(0.0f));
    RaycastHit hit;
    const math::Ray ray(glm::vec3(0.0f, 0.0f, 0.6f), FORWARD);
    ASSERT_TRUE(fixture.Physics().SphereCast(ray, 0.25f, 10.0f, hit));
    EXPECT_EQ(hit.distance, 0.0f);
    EXPECT_EQ(hit.point, ray.Origin());
    EXPECT_EQ(hit.normal, -FORWARD);
}

TEST(PhysicsQueryTest, FilterSkipsLayersTriggersAndAnIgnoredHierarchy) {
    PhysicsFixture fixture;
    Ref<GameObject> shooter = fixture.Box("Shooter", glm::vec3(0.0f, 0.0f, 2.0f));
    Ref<GameObject> shield = fixture.Box("Shield", glm::vec3(0.0f, 0.0f, 3.0f));
    // Makes the shield part of the shooter's hierarchy, so ignoring the shooter has to skip it too
    // although it has its own collider.
    shield->GetTransform().SetParent(&shooter->GetTransform());
    Ref<GameObject> zone = fixture.Box("Zone", glm::vec3(0.0f, 0.0f, 4.0f));
    zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
    // The last argument puts the wall on layer 5, the layer that the mask below leaves out.
    Ref<GameObject> wall = fixture.Box("Wall", glm::vec3(0.0f, 0.0f, 6.0f), glm::vec3(1.0f), 5);
    fixture.Box("Back", glm::vec3(0.0f, 0.0f, 8.0f));

    const math::Ray ray(glm::vec3(0.0f), FORWARD);
    // Returns the name of the closest object that passes the filter, so each expectation removes
    // one obstacle and shows the next one behind it.
    auto first = [&](const QueryFilter& filter) {
        RaycastHit hit;
        return fixture.Physics().Raycast(ray, 100.0f, hit, filter) ? hit.gameObject->Name() : std::string("none");
    };
    EXPECT_EQ(first({}), "Shooter");
    // Skips Shooter and its child Shield, and then Zone as well, because triggers are passed over
    // unless the filter asks for them.
    EXPECT_EQ(first({.ignoreHierarchy = shooter.Get()}), "Wall");
    EXPECT_EQ(first({.hitTriggers = true, .ignoreHierarchy = shooter.Get()}), "Zone");
    // Clearing bit 5 removes Wall from the candidates, which leaves Back at z = 8.
    EXPECT_EQ(first({.layerMask = ~(1u << 5), .ignoreHierarchy = shooter.Get()}), "Back");
    // No box was put on layer 7, so a mask with only that bit set finds nothing.
    EXPECT_EQ(first({.layerMask = 1u << 7}), "none");
    // The mask reads the collider's layer, not the collision matrix.
    fixture.Physics().SetLayerCollision(0, 5, false);
    EXPECT_EQ(first({.ignoreHierarchy = shooter.Get()}), "Wall");
}

TEST(PhysicsQueryTest, QueriesSeeMovedInactiveAndDisabledCollidersAtOnce) {
    PhysicsFixture fixture;
    Ref<GameObject> box = fixture.Box("Box", glm::vec3(0.0f, 0.0f, 5.0f));
    const math::Ray ray(glm::vec3(0.0f), FORWARD);
    RaycastHit hit;
    ASSERT_TRUE(fixture.Physics().Raycast(ray, 100.0f, hit));
    // The box is one unit deep and centered at z = 5, so its near face is at 4.5.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    // Moved without a step.
    box->GetTransform().SetPosition(glm::vec3(0.0f, 0.0f, 7.0f));
    // The query itself must pick up the new position, because no frame runs between the move and
    // this call.
    ASSERT_TRUE(fixture.Physics().Raycast(ray, 100.0f, hit));
    EXPECT_NEAR(hit.distance, 6.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
    // Disabling the component and deactivating its object are separate ways to leave the world.
    // Each is undone before the next check, so a miss has one cause.
    box->GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_FALSE(fixture.Physics().Raycast(ray, 100.0f, hit));
    box->GetComponent<BoxCollider>()->SetEnabled(true);
    box->SetActive(false);
    EXPECT_FALSE(fixture.Physics().Raycast(ray, 100.0f, hit));
    box->SetActive(true);
    EXPECT_TRUE(fixture.Physics().Raycast(ray, 100.0f, hit));
    // The box is active and enabled here, so this miss comes from the maximum distance of zero
    // alone.
    EXPECT_FALSE(fixture.Physics().Raycast(ray, 0.0f, hit));
}

// Queries skip their pose pass while no transform moved; every kind of move must still count.
TEST(PhysicsQueryTest, QueriesSeeEachMoveOfAColliderOrItsAncestorsBetweenThem) {
    PhysicsFixture fixture;
    Ref<GameObject> group = fixture.GetWorld().CreateGameObject("Group");
    Ref<GameObject> box = fixture.Box("Box", glm::vec3(0.0f, 0.0f, 5.0f));
    box->GetTransform().SetParent(&group->GetTransform());
    const math::Ray ray(glm::vec3(0.0f), FORWARD);
    // Runs a new query on each call and gives -1 for a miss, which no real hit distance can equal.
    auto distance = [&] {
        RaycastHit hit;
        return fixture.Physics().Raycast(ray, 100.0f, hit) ? hit.distance : -1.0f;
    };
    EXPECT_NEAR(distance(), 4.5f, 1e-3f);
    // Only the parent moves. The box keeps its local z of 5, ends at world z = 7 and has its near
    // face at 6.5.
    group->GetTransform().SetPosition(glm::vec3(0.0f, 0.0f, 2.0f));
    EXPECT_NEAR(distance(), 6.5f, 1e-3f);
    // Nothing moved since the previous query, so this one can skip the pose pass and must still
    // give the same answer.
    EXPECT_NEAR(distance(), 6.5f, 1e-3f);
    // Two moves between queries, the first leaving the box's pose stale.
    group->GetTransform().SetPosition(glm::vec3(0.0f, 0.0f, 3.0f));
    group->GetTransform().SetPosition(glm::vec3(0.0f, 0.0f, 4.0f));
    // The second move has to count although the first was never read: 4 + 5 - 0.5 = 8.5.
    EXPECT_NEAR(distance(), 8.5f, 1e-3f);
    // Now the child moves within its parent, which still stands at z = 4, so the box is at world z
    // = 5 again.
    box->GetTransform().SetLocalPosition(glm::vec3(0.0f, 0.0f, 1.0f));
    EXPECT_NEAR(distance(), 4.5f, 1e-3f);
    // A step writes a falling body's pose back; the next query finds it where it fell to.
    Ref<Rigidbody> body = fixture.FallingBox("Crate", glm::vec3(0.0f, 3.0f, 2.0f));
    // The crate starts at y = 3, well above the ray at y = 0, so the box behind it is still the
    // closest hit.
    EXPECT_NEAR(distance(), 4.5f, 1e-3f);
    fixture.GetWorld().StepFrames(40);
    EXPECT_LT(body->GetTransform().Position().y, 0.5f);
    // The crate is centered at z = 2, so its near face is at 1.5. The hit also needs it to be
    // within half a unit of y = 0. With no ground here to stop it, the number of frames stepped
    // matters: too many and it would drop past the ray.
    EXPECT_NEAR(distance(), 1.5f, 1e-3f);
}

TEST(PhysicsQueryTest, OneHitPerColliderOrderedByDistanceThenIdAndAFullBufferKeepsTheNearest) {
    PhysicsFixture fixture;
    // Two boxes in the same place: hit at the same distance.
    Ref<GameObject> first = fixture.Box("First", glm::vec3(0.0f, 0.0f, 3.0f));
    // Created after First and therefore expected to have the higher id, which the assertion below
    // confirms before the tie-break is tested.
    Ref<GameObject> second = fixture.Box("Second", glm::vec3(0.0f, 0.0f, 3.0f));
    fixture.Box("Third", glm::vec3(0.0f, 0.0f, 6.0f));
    fixture.Box("Fourth", glm::vec3(0.0f, 0.0f, 9.0f));
    ASSERT_LT(first->GetComponent<BoxCollider>()->Id(), second->GetComponent<BoxCollider>()->Id());
    const math::Ray ray(glm::vec3(0.0f), FORWARD);
    // Room for three of the four boxes, so Fourth, the farthest, is the one that must be dropped.
    std::array<RaycastHit, 3> hits{};
    ASSERT_EQ(fixture.Physics().RaycastAll(ray, 100.0f, hits), 3u);
    EXPECT_EQ(hits[0].gameObject->Name(), "First");
    EXPECT_EQ(hits[1].gameObject->Name(), "Second");
    EXPECT_EQ(hits[2].gameObject->Name(), "Third");
    RaycastHit closest;
    // The closest-hit query has to settle the tie the same way as the list does, by the lower id.
    ASSERT_TRUE(fixture.Physics().Raycast(ray, 100.0f, closest));
    EXPECT_EQ(closest.gameObject->Name(), "First");
    // Two slots are just enough for the tied pair, so the sweep must keep both and put them in id
    // order.
    std::array<RaycastHit, 2> sweeps{};
    ASSERT_EQ(fixture.Physics().SphereCastAll(ray, 0.2f, 100.0f, sweeps), 2u);
    EXPECT_EQ(sweeps[0].gameObject->Name(), "First");
    EXPECT_EQ(sweeps[1].gameObject->Name(), "Second");
}

TEST(PhysicsQueryTest, OverlapCountsTouchingOrdersByIdAndDropsWhatDoesNotFit) {
    PhysicsFixture fixture;
    fixture.Sphere("A", glm::vec3(3.0f, 0.0f, 0.0f), 1.0f);
    fixture.Box("B", glm::vec3(-2.5f, 0.0f, 0.0f));
    fixture.Sphere("C", glm::vec3(0.0f, 0.0f, 2.5f), 0.5f);
    fixture.Sphere("Away", glm::vec3(0.0f, 5.0f, 0.0f), 1.0f);
    // Radius 2 touches A (at x = 2), B (its face at x = -2) and C (at z = 2).
    std::array<Ref<Collider>, 4> found{};
    // Each of the three is exactly 2 away, so touching counts as overlap. Away's nearest point is
    // at y = 4, out of reach. The results follow the ids, here the order of creation, and not
    // distance.
    ASSERT_EQ(fixture.Physics().OverlapSphere(glm::vec3(0.0f), 2.0f, found), 3u);
    EXPECT_EQ(found[0]->GetGameObject().Name(), "A");
    EXPECT_EQ(found[1]->GetGameObject().Name(), "B");
    EXPECT_EQ(found[2]->GetGameObject().Name(), "C");
    // With room for two, the return value is the number written and not the number found; C, with
    // the highest id, is left out.
    std::array<Ref<Collider>, 2> two{};
    ASSERT_EQ(fixture.Physics().OverlapSphere(glm::vec3(0.0f), 2.0f, two), 2u);
    EXPECT_EQ(two[1]->GetGameObject().Name(), "B");
    // At radius 1.9 a gap of 0.1 remains to each of them, which shows that contact at 2 was exact
    // and not the result of a generous margin.
    EXPECT_EQ(fixture.Physics().OverlapSphere(glm::vec3(0.0f), 1.9f, found), 0u);
}

TEST(PhysicsQueryTest, AHitOnABodysChildColliderNamesTheColliderAndTheBodysObject) {
    PhysicsFixture fixture;
    Ref<GameObject> root = fixture.GetWorld().CreateGameObject("Character");
    root->GetTransform().SetPosition(glm::vec3(0.0f, 0.0f, 5.0f));
    // The body sits on the root only. Head has a collider but no body of its own, so it belongs to
    // this one.
    fixture.Add<Rigidbody>(*root)->SetIsKinematic(true);
    fixture.Add<CapsuleCollider>(*root);
    Ref<GameObject> head = fixture.GetWorld().CreateGameObject("Head");
    head->GetTransform().SetParent(&root->GetTransform());
    head->GetTransform().SetPosition(glm::vec3(0.0f, 2.0f, 5.0f));
    fixture.Add<SphereCollider>(*head)->SetRadius(0.3f);
    RaycastHit hit;
    // At y = 2 the ray passes through the head's center, so it enters the sphere at 5 - 0.3 = 4.7.
    ASSERT_TRUE(fixture.Physics().Raycast(math::Ray(glm::vec3(0.0f, 2.0f, 0.0f), FORWARD), 100.0f, hit));
    EXPECT_EQ(hit.collider->GetGameObject().Name(), "Head");
    // hit.gameObject is the object that holds the body, while hit.collider stays the exact part
    // that was struck. Code that needs the body part must read the collider.
    EXPECT_EQ(hit.gameObject->Name(), "Character");
    EXPECT_NEAR(hit.distance, 4.7f, 1e-3f);
    ASSERT_TRUE(fixture.Physics().Raycast(math::Ray(glm::vec3(0.0f, 0.0f, 0.0f), FORWARD), 100.0f, hit));
    EXPECT_TRUE(hit.collider == root->GetComponent<CapsuleCollider>());
    std::array<Ref<Collider>, 4> found{};
    // The overlap lists colliders and not bodies, so one character counts twice, once for its
    // capsule and once for its head.
    EXPECT_EQ(fixture.Physics().OverlapSphere(glm::vec3(0.0f, 1.0f, 5.0f), 1.0f, found), 2u);
}

}  // namespace
}  // namespace engine::physics
