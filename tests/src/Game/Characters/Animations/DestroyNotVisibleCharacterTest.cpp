/*
 * Tests the component that removes a body once none of its renderers is seen. Each test puts a
 * body in the fixture's world, hands the component the fixture's bus and a name through Init, then
 * steps frames and checks whether the Ref to the body has gone empty. The bus listener collects
 * the name from each removal event, so comparing the whole list shows both that the event came
 * once and that it carried the name given to Init.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Characters/Animations/DestroyNotVisibleCharacter.h"
#include "Game/Characters/Animations/Events/NotVisibleCharacterDestroyedEvent.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "src/Game/Characters/Templates/CharacterTestWorld.h"

namespace GRVN::Game::Characters::Animations {
namespace {

using Events::NotVisibleCharacterDestroyedEvent;
using Testing::CharacterTestWorld;

class DestroyNotVisibleCharacterTest : public ::testing::Test {
protected:
    DestroyNotVisibleCharacterTest() {
        characters.bus->AddListener<NotVisibleCharacterDestroyedEvent>(
            [this](NotVisibleCharacterDestroyedEvent event) { removed.push_back(event.characterObjectName); });
    }

    // A dead body with a renderer on itself and one on a child.
    engine::Ref<engine::GameObject> Body(std::vector<engine::Ref<engine::render::Renderer>>& renderers) {
        engine::Ref<engine::GameObject> body = characters.Spawn([](engine::GameObject& root) {
            root.AddComponent<engine::render::Renderer>();
            root.GetScene().CreateGameObject("Arm", &root.GetTransform())->AddComponent<engine::render::Renderer>();
        });
        // Filled from the root and its child, which gives the two entries the test counts before
        // it indexes them.
        body->GetComponentsInChildren(renderers, true);
        return body;
    }

    CharacterTestWorld characters;
    std::vector<std::string> removed;
};

TEST_F(DestroyNotVisibleCharacterTest, ABodyStaysWhileAnyRendererIsSeenAndGoesInTheFirstFrameNoneIs) {
    std::vector<engine::Ref<engine::render::Renderer>> renderers;
    engine::Ref<engine::GameObject> body = Body(renderers);
    ASSERT_EQ(renderers.size(), 2u);
    // Both renderers are hidden first, so surviving the next three frames can only mean that the
    // component does nothing before Init.
    for (const auto& renderer : renderers) {
        renderer->SetVisibilityOverride(false);
    }
    const auto remover = body->AddComponent<DestroyNotVisibleCharacter>();
    // Inert before Init.
    characters.world.StepFrames(3);
    ASSERT_TRUE(body);

    // Set before Init, so that no check made after Init can find both renderers hidden.
    renderers[1]->SetVisibilityOverride(true);
    remover->Init(characters.bus, "Police");
    characters.world.StepFrames(5);
    ASSERT_TRUE(body);
    EXPECT_TRUE(removed.empty());

    renderers[1]->SetVisibilityOverride(false);
    characters.world.StepFrames(1);
    EXPECT_FALSE(body);
    EXPECT_EQ(removed, (std::vector<std::string>{"Police"}));
}

TEST_F(DestroyNotVisibleCharacterTest, InitTakesTheBodysOwnColliderAndBodyAndABodyWithoutRenderersGoesAtOnce) {
    engine::Ref<engine::GameObject> body = characters.world.CreateGameObject("Bare");
    characters.AddPhysics<engine::physics::CapsuleCollider>(*body);
    characters.AddPhysics<engine::physics::Rigidbody>(*body);
    body->AddComponent<DestroyNotVisibleCharacter>()->Init(characters.bus, "Civilian");
    // Checked before a frame runs: both are gone by the time Init returns. Asking for the base
    // type Collider covers the capsule.
    EXPECT_FALSE(body->GetComponent<engine::physics::Collider>());
    EXPECT_FALSE(body->GetComponent<engine::physics::Rigidbody>());
    characters.world.StepFrames(1);
    EXPECT_FALSE(body);
    EXPECT_EQ(removed, (std::vector<std::string>{"Civilian"}));
}

}  // namespace
}  // namespace GRVN::Game::Characters::Animations
