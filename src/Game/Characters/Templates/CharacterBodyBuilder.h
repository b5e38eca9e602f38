#pragma once

#include <vector>

#include "Game/Characters/Animations/CharacterAnimationSettings.h"
#include "Game/Characters/Health/HealVFXTemplate.h"
#include "engine/assets/AssetReference.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}
namespace engine::animation {
class Animator;
}
namespace engine::physics {
class CapsuleCollider;
class CharacterController;
class Rigidbody;
}  // namespace engine::physics
namespace engine::render {
class Renderer;
}
namespace GRVN::Game::Characters::Animations {
class CharacterAnimation;
}
namespace GRVN::Game::Characters::Health {
class CharacterHealth;
}

namespace GRVN::Game::Characters::Templates {

// What a template of an armed character sets on the body it builds.
struct CharacterBodySettings {
    Animations::CharacterAnimationSettings animation;
    bool autoDestroyWhenDead = true;
    engine::assets::AssetReference healVFX{Health::HealVFXTemplate::ASSET};
    // The player's kind of mover; computer-controlled characters bring their own.
    bool withCharacterController = true;
};

// The parts Build made, for the template to wire its other components to.
struct CharacterBodyParts {
    engine::Ref<engine::GameObject> body;
    engine::Ref<engine::animation::Animator> animator;
    engine::Ref<engine::render::Renderer> renderer;
    engine::Ref<engine::physics::CapsuleCollider> bulletCollider;
    std::vector<engine::Ref<engine::physics::Rigidbody>> ragdollBodies;
    engine::Ref<engine::physics::Rigidbody> impulseBody;
    engine::Ref<engine::physics::CharacterController> characterController;
    engine::Ref<Health::CharacterHealth> health;
    engine::Ref<Animations::CharacterAnimation> animation;
};

// Builds the shared body of an armed character's template on its root, standing on the root's
// origin about 1.9 units tall:
// - the child "Body" with the animator (the characters' controller, bound when the object comes
//   through the container) and a renderer whose box covers the character;
// - the child "BulletBody" of the root, on k::Layers::CHARACTER_BULLET_BODY, with the capsule
//   that projectiles hit: its parent object, the root, carries the ICharacterHealth;
// - under the body, the ragdoll: hips (the impulse body), chest, head and two legs on
//   k::Layers::CHARACTER_RAGDOLL_BODY, jointed to the hips or the chest, kinematic while alive;
// - optionally a CharacterController on the root, which then goes on k::Layers::CHARACTER;
// - on the root, a CharacterHealth and a CharacterAnimation wired to all of these;
// - under the root, its blob shadow (WorldEffects::BlobShadow).
// Layers 8 and 9 are expected not to collide with each other in the scene's collision matrix,
// so a ragdoll that falls is not pushed by its own standing character's bullet capsule.
class CharacterBodyBuilder {
public:
    static constexpr const char* BODY_NAME = "Body";
    static constexpr const char* BULLET_BODY_NAME = "BulletBody";
    static constexpr float HEIGHT = 1.9f;
    static constexpr float RADIUS = 0.35f;

    static CharacterBodyParts Build(engine::GameObject& root, const CharacterBodySettings& settings = {});
};

}  // namespace GRVN::Game::Characters::Templates
