#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Auto-generated/Layers.h"
#include "Game/Characters/Animations/Events/NotVisibleCharacterDestroyedEvent.h"
#include "Game/Characters/Health/ICharacterHealth.h"
#include "Game/Characters/Templates/CharacterBodyBuilder.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "src/Game/Characters/Templates/CharacterTestWorld.h"

namespace GRVN::Game::Characters::Templates {
namespace {

using Testing::CharacterTestWorld;

// An armed character of the builder, standing on the ground, killed by an explosion: its body
// falls as a ragdoll pushed along the blast, outlives the character's object and goes once no
// camera sees it.
TEST(CharacterBodyBuilderTest, ABuiltCharacterStandsOnItsBodiesAndDiesIntoARagdollThatFalls) {
    CharacterTestWorld characters;
    characters.Ground();
    std::vector<std::string> removed;
    characters.bus->AddListener<Animations::Events::NotVisibleCharacterDestroyedEvent>(
        [&removed](Animations::Events::NotVisibleCharacterDestroyedEvent event) {
            removed.push_back(event.characterObjectName);
        });
    CharacterTestWorld::Character character = characters.SpawnCharacter({}, glm::vec3(2.0f, 0.0f, 0.0f));
    const CharacterBodyParts& parts = character.parts;

    // What projectiles hit: the bullet capsule, whose parent object holds the health.
    ASSERT_TRUE(parts.bulletCollider);
    EXPECT_EQ(parts.bulletCollider->GetGameObject().Layer(), k::Layers::CHARACTER_BULLET_BODY);
    engine::Transform* hitParent = parts.bulletCollider->GetTransform().Parent();
    ASSERT_NE(hitParent, nullptr);
    EXPECT_TRUE(hitParent->GetGameObject().GetComponent<Health::ICharacterHealth>());
    ASSERT_EQ(parts.ragdollBodies.size(), 5u);
    for (const auto& bone : parts.ragdollBodies) {
        EXPECT_EQ(bone->GetGameObject().Layer(), k::Layers::CHARACTER_RAGDOLL_BODY);
    }
    // The animator came through the container with the characters' controller.
    ASSERT_NE(parts.animator->Controller(), nullptr);
    EXPECT_EQ(parts.animator->LayerCount(), 7);

    // Alive, the ragdoll holds its pose.
    characters.StepSeconds(0.5);
    const float standingHips = parts.impulseBody->GetTransform().Position().y;
    EXPECT_NEAR(standingHips, 1.0f, 0.05f);

    parts.renderer->SetVisibilityOverride(true);
    const engine::Ref<engine::GameObject> body = parts.body;
    const engine::Ref<engine::physics::Rigidbody> hips = parts.impulseBody;
    character.parts.health->Kill(Data::ShooterInformation(Data::CharacterType::Player, "0", glm::vec3(0.0f, 0.0f, 4.0f),
                                                          40.0f, 0.0f, 100, {}, false, 0),
                                 Health::DeathReason::RagDoll);
    characters.StepSeconds(2.0);
    EXPECT_FALSE(character.root);
    ASSERT_TRUE(body);
    EXPECT_EQ(body->Name(), "Character_Dead");
    EXPECT_LT(hips->GetTransform().Position().y, 0.5f);
    EXPECT_GT(hips->GetTransform().Position().z, 0.3f);
    EXPECT_GT(hips->GetTransform().Position().y, -0.1f);
    EXPECT_TRUE(removed.empty());

    parts.renderer->SetVisibilityOverride(false);
    characters.world.StepFrames(1);
    EXPECT_FALSE(body);
    EXPECT_EQ(removed, (std::vector<std::string>{"Character"}));
}

}  // namespace
}  // namespace GRVN::Game::Characters::Templates
