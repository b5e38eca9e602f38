/*
 * Assembles a character under a given root from code: a visible body, a bullet collider, ragdoll
 * bones and the components that drive them. The bones are children of the body object, while the
 * bullet collider hangs directly under the root, each on its own layer. References to what is made
 * are gathered in the parts struct, which wires the animation component at the end and is then
 * returned. The character controller is optional, and the steps after it work with or without one.
 */
#include "Game/Characters/Templates/CharacterBodyBuilder.h"

#include <glm/glm.hpp>
#include <string>

#include "Auto-generated/Layers.h"
#include "Game/Characters/Animations/CharacterAnimation.h"
#include "Game/Characters/Health/CharacterHealth.h"
#include "Game/Characters/Templates/CharacterAnimatorBinding.h"
#include "Game/WorldEffects/BlobShadow.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Bounds.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace GRVN::Game::Characters::Templates {

namespace {

// Each of the five bones gets this mass, so a whole ragdoll weighs 40.
constexpr float BONE_MASS = 8.0f;

// A capsule bone, placed relative to the body object. The head is a sphere with no height, so it
// has constants of its own.
struct Bone {
    const char* name;
    glm::vec3 position;
    float radius;
    float height;
};

constexpr Bone HIPS{"Hips", {0.0f, 1.0f, 0.0f}, 0.16f, 0.45f};
constexpr Bone CHEST{"Chest", {0.0f, 1.4f, 0.0f}, 0.18f, 0.5f};
constexpr Bone LEFT_LEG{"LeftLeg", {-0.12f, 0.45f, 0.0f}, 0.08f, 0.85f};
constexpr Bone RIGHT_LEG{"RightLeg", {0.12f, 0.45f, 0.0f}, 0.08f, 0.85f};
constexpr const char* HEAD_NAME = "Head";
constexpr glm::vec3 HEAD_POSITION{0.0f, 1.77f, 0.0f};
constexpr float HEAD_RADIUS = 0.12f;

engine::Ref<engine::GameObject> BoneObject(engine::GameObject& body, const char* name, const glm::vec3& position) {
    engine::Ref<engine::GameObject> object = body.GetScene().CreateGameObject(name, &body.GetTransform());
    // The layer is set on each bone itself, apart from the layers of the root and the bullet body.
    object->SetLayer(k::Layers::CHARACTER_RAGDOLL_BODY);
    object->GetTransform().SetLocalPosition(position);
    return object;
}

engine::Ref<engine::physics::Rigidbody> AddBody(engine::GameObject& object) {
    engine::Ref<engine::physics::Rigidbody> rigidbody = object.AddComponent<engine::physics::Rigidbody>();
    rigidbody->SetMass(BONE_MASS);
    // A kinematic body is not moved by gravity, forces or joints, so the bones keep their place
    // until the flag is cleared.
    rigidbody->SetIsKinematic(true);
    return rigidbody;
}

engine::Ref<engine::physics::Rigidbody> CapsuleBone(engine::GameObject& body, const Bone& bone) {
    engine::Ref<engine::GameObject> object = BoneObject(body, bone.name, bone.position);
    engine::Ref<engine::physics::CapsuleCollider> capsule = object->AddComponent<engine::physics::CapsuleCollider>();
    capsule->SetRadius(bone.radius);
    capsule->SetHeight(bone.height);
    return AddBody(*object);
}

// Joins `child` to `parent` at the point `worldAnchor` of the standing pose.
void Join(const engine::Ref<engine::physics::Rigidbody>& child, const engine::Ref<engine::physics::Rigidbody>& parent,
          const glm::vec3& anchorInBody) {
    engine::Ref<engine::physics::Joint> joint = child->GetGameObject().AddComponent<engine::physics::Joint>();
    // Moves the anchor from the body's space into the child's. Subtraction is enough because bones
    // are direct children of the body and are created without rotation or scale. For the chest,
    // 1.18 - 1.4 puts the joint 0.22 below its centre; for the head, 1.65 - 1.77 gives 0.12 below,
    // the bottom of its sphere.
    joint->SetAnchor(anchorInBody - child->GetTransform().LocalPosition());
    joint->SetConnectedBody(parent);
}

// Shared by every character; a team or the local player lays its own colour over it.
const std::shared_ptr<const engine::render::Material>& CharacterMaterial() {
    // Made on the first call and then shared, so it is const: a change here would show on every
    // character.
    static const auto MATERIAL =
        std::make_shared<const engine::render::Material>("Character", glm::vec4(0.78f, 0.72f, 0.64f, 1.0f));
    return MATERIAL;
}

}  // namespace

CharacterBodyParts CharacterBodyBuilder::Build(engine::GameObject& root, const CharacterBodySettings& settings) {
    engine::Scene& scene = root.GetScene();
    CharacterBodyParts parts;

    parts.body = scene.CreateGameObject(BODY_NAME, &root.GetTransform());
    engine::GameObject& body = *parts.body;
    parts.animator = body.AddComponent<engine::animation::Animator>();
    // The binding takes the animator's reference in its constructor, so the animator has to be
    // added first.
    body.AddComponent<CharacterAnimatorBinding>(parts.animator);
    parts.renderer = body.AddComponent<engine::render::Renderer>();
    // The centre is at half the height, so the bounds run from 0 at the root's feet up to HEIGHT.
    // The bullet collider and the character controller are centred the same way and must change
    // together with it.
    parts.renderer->SetLocalBounds(
        engine::math::Bounds(glm::vec3(0.0f, HEIGHT * 0.5f, 0.0f), glm::vec3(2.0f * RADIUS, HEIGHT, 2.0f * RADIUS)));
    parts.renderer->SetShape(engine::render::PrimitiveShape::Capsule);
    parts.renderer->SetSharedMaterials({CharacterMaterial()});

    engine::Ref<engine::GameObject> bulletBody = scene.CreateGameObject(BULLET_BODY_NAME, &root.GetTransform());
    bulletBody->SetLayer(k::Layers::CHARACTER_BULLET_BODY);
    parts.bulletCollider = bulletBody->AddComponent<engine::physics::CapsuleCollider>();
    parts.bulletCollider->SetRadius(RADIUS);
    parts.bulletCollider->SetHeight(HEIGHT);
    parts.bulletCollider->SetCenter(glm::vec3(0.0f, HEIGHT * 0.5f, 0.0f));

    const engine::Ref<engine::physics::Rigidbody> hips = CapsuleBone(body, HIPS);
    const engine::Ref<engine::physics::Rigidbody> chest = CapsuleBone(body, CHEST);
    const engine::Ref<engine::physics::Rigidbody> leftLeg = CapsuleBone(body, LEFT_LEG);
    const engine::Ref<engine::physics::Rigidbody> rightLeg = CapsuleBone(body, RIGHT_LEG);
    engine::Ref<engine::GameObject> headObject = BoneObject(body, HEAD_NAME, HEAD_POSITION);
    headObject->AddComponent<engine::physics::SphereCollider>()->SetRadius(HEAD_RADIUS);
    const engine::Ref<engine::physics::Rigidbody> head = AddBody(*headObject);
    Join(chest, hips, glm::vec3(0.0f, 1.18f, 0.0f));
    Join(head, chest, glm::vec3(0.0f, 1.65f, 0.0f));
    // Using the leg's own x keeps the joint straight above it: the local anchor is 0 across and
    // 0.88 - 0.45 = 0.43 up.
    Join(leftLeg, hips, glm::vec3(LEFT_LEG.position.x, 0.88f, 0.0f));
    Join(rightLeg, hips, glm::vec3(RIGHT_LEG.position.x, 0.88f, 0.0f));
    parts.ragdollBodies = {hips, chest, head, leftLeg, rightLeg};
    // The hips are the root of the joint tree: chest and legs join to them, the head joins to the
    // chest, and the hips carry no joint of their own.
    parts.impulseBody = hips;

    // Without a controller the root's layer is left untouched and parts.characterController stays
    // empty, which is also what the animation receives below.
    if (settings.withCharacterController) {
        root.SetLayer(k::Layers::CHARACTER);
        parts.characterController = root.AddComponent<engine::physics::CharacterController>();
        parts.characterController->SetRadius(RADIUS);
        parts.characterController->SetHeight(HEIGHT);
        parts.characterController->SetCenter(glm::vec3(0.0f, HEIGHT * 0.5f, 0.0f));
    }

    parts.health = root.AddComponent<Health::CharacterHealth>();
    WorldEffects::BlobShadow::AddTo(root);
    parts.health->SetAutoDestroyWhenDead(settings.autoDestroyWhenDead);
    parts.health->SetAssetHealVFX(settings.healVFX);

    // Comes last because it is handed the animator, controller and ragdoll bodies gathered above.
    parts.animation = root.AddComponent<Animations::CharacterAnimation>(settings.animation);
    parts.animation->SetAnimator(parts.animator);
    parts.animation->SetCharacterController(parts.characterController);
    parts.animation->SetRagdollRigidbodies(parts.ragdollBodies);
    parts.animation->SetRagdollDeathImpulseRigidBody(parts.impulseBody);
    return parts;
}

}  // namespace GRVN::Game::Characters::Templates
