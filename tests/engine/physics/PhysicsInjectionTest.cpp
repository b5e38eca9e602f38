/*
 * Checks how physics components get hold of their PhysicsWorld, either injected by the container
 * or passed by hand to Construct. Components start without a world, stay out of queries and
 * simulation until one arrives, and then join it. Raycasts and body positions serve as the
 * evidence of membership, since a collider that no world holds cannot be hit and a body outside it
 * does not fall. The last test puts two worlds over one application and destroys one of them
 * before its collider.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/di/ConcreteBinder.h"
#include "engine/di/Container.h"
#include "engine/di/ContractBinder.h"
#include "engine/math/Ray.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsFixture.h"
#include "engine/physics/Rigidbody.h"

namespace engine::physics {
namespace {

using testing::PhysicsFixture;

const glm::vec3 FORWARD(0.0f, 0.0f, 1.0f);

TEST(PhysicsInjectionTest, TheContainerGivesCollidersBodiesAndControllersTheirWorldBeforeTheyWake) {
    PhysicsFixture fixture;
    auto container = di::Container::Create();
    container->Bind<PhysicsWorld>().FromInstance(fixture.PhysicsPtr());

    Ref<GameObject> root = fixture.GetWorld().CreateGameObject("Level");
    // The root must be inactive before components are added below it, so that they do not wake
    // until injection has given them a world.
    root->SetActive(false);
    Ref<GameObject> crate = fixture.GetWorld().CreateGameObject("Crate");
    crate->GetTransform().SetParent(&root->GetTransform(), false);
    crate->GetTransform().SetLocalPosition(glm::vec3(0.0f, 0.0f, 5.0f));
    Ref<Rigidbody> body = crate->AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
    Ref<BoxCollider> box = crate->AddComponent<BoxCollider>();
    Ref<GameObject> hero = fixture.GetWorld().CreateGameObject("Hero");
    hero->GetTransform().SetParent(&root->GetTransform(), false);
    hero->GetTransform().SetLocalPosition(glm::vec3(3.0f, 0.0f, 0.0f));
    Ref<CharacterController> controller = hero->AddComponent<CharacterController>();
    // Injecting the root alone has to reach the components on its children, crate and hero. It
    // comes before SetActive(true), because waking is when they use their world.
    container->InjectGameObject(*root);
    root->SetActive(true);

    EXPECT_TRUE(body->IsInWorld());
    EXPECT_TRUE(box->AttachedRigidbody() == body);
    RaycastHit hit;
    ASSERT_TRUE(fixture.Physics().Raycast(math::Ray(glm::vec3(0.0f), FORWARD), 100.0f, hit));
    EXPECT_TRUE(hit.collider == box);
    // A return of 0 means the move met nothing: the crate is five units away along z, while the
    // hero goes along x from 3 to 4.
    EXPECT_EQ(controller->Move(glm::vec3(1.0f, 0.0f, 0.0f)), 0u);
    EXPECT_NEAR(hero->GetTransform().Position().x, 4.0f, 1e-4f);
    EXPECT_TRUE(fixture.GetWorld().Logs().Lines(LogLevel::Error).empty());
}

TEST(PhysicsInjectionTest, ComponentsWithoutAWorldTakePartOnceGivenOne) {
    PhysicsFixture fixture;
    // Plain AddComponent is used here instead of the fixture's helpers, which leaves the
    // components without a world.
    Ref<GameObject> crate = fixture.GetWorld().CreateGameObject("Crate");
    crate->GetTransform().SetPosition(glm::vec3(0.0f, 0.0f, 5.0f));
    Ref<BoxCollider> box = crate->AddComponent<BoxCollider>();
    Ref<Rigidbody> body = crate->AddComponent<Rigidbody>();
    Ref<CharacterController> controller =
        fixture.GetWorld().CreateGameObject("Hero")->AddComponent<CharacterController>();
    fixture.GetWorld().StepFrames(5);

    const math::Ray ray(glm::vec3(0.0f), FORWARD);
    RaycastHit hit;
    // The crate lies straight on the ray, so a miss shows that its collider is in no world.
    EXPECT_FALSE(fixture.Physics().Raycast(ray, 100.0f, hit));
    EXPECT_FALSE(body->IsInWorld());
    EXPECT_EQ(crate->GetTransform().Position().y, 0.0f);
    // Without a world, Move reports no contact and leaves the transform where it was, so x stays
    // 0.
    EXPECT_EQ(controller->Move(glm::vec3(1.0f, 0.0f, 0.0f)), 0u);
    EXPECT_EQ(controller->GetTransform().Position().x, 0.0f);

    // Given by hand while enabled, they join at once, the body taking the collider in.
    box->Construct(fixture.PhysicsPtr());
    body->Construct(fixture.PhysicsPtr());
    // No frame is stepped between Construct and this query, so joining cannot wait for the next
    // step.
    ASSERT_TRUE(fixture.Physics().Raycast(ray, 100.0f, hit));
    EXPECT_TRUE(box->AttachedRigidbody() == body);
    fixture.GetWorld().StepFrames(5);
    EXPECT_LT(crate->GetTransform().Position().y, 0.0f);
}

TEST(PhysicsInjectionTest, TwoWorldsOverOneApplicationKeepTheirOwnColliders) {
    PhysicsFixture fixture;
    // Both worlds share the application and its scenes, so the only thing separating the colliders
    // is which world each was given.
    auto other = std::make_shared<PhysicsWorld>(fixture.GetWorld().App());
    fixture.Box("Near", glm::vec3(0.0f, 0.0f, 3.0f));
    Ref<GameObject> far = fixture.GetWorld().CreateGameObject("Far");
    far->GetTransform().SetPosition(glm::vec3(0.0f, 0.0f, 8.0f));
    far->AddComponent<BoxCollider>()->Construct(other);

    const math::Ray ray(glm::vec3(0.0f), FORWARD);
    RaycastHit hit;
    // The same ray gives a different answer in each world: Near at z = 3 here, and Far at z = 8 in
    // the other, where Near would otherwise block it.
    ASSERT_TRUE(fixture.Physics().Raycast(ray, 100.0f, hit));
    EXPECT_EQ(hit.collider->GetGameObject().Name(), "Near");
    ASSERT_TRUE(other->Raycast(ray, 100.0f, hit));
    EXPECT_EQ(hit.collider->GetGameObject().Name(), "Far");

    // The world going first lets go of its colliders; they are then simply out of it.
    other.reset();
    // Resizing and then destroying the collider both happen after its world is gone, so neither
    // may reach back into it.
    far->GetComponent<BoxCollider>()->SetSize(glm::vec3(2.0f));
    fixture.GetWorld().App().Scenes().Destroy(*far);
    fixture.GetWorld().StepFrames(2);
    EXPECT_FALSE(far);
}

}  // namespace
}  // namespace engine::physics
