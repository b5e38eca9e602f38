/*
 * Checks that setting up a team character on the root object reaches renderers further down its
 * hierarchy and recolours them by shape. One object tree is built with a capsule body and a box
 * weapon below it, Setup is called once, and the resulting draw colours are compared.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "Services/GameModes/Common/TeamCharacter.h"
#include "engine/core/GameObject.h"
#include "engine/render/PrimitiveShape.h"
#include "engine/render/Renderer.h"
#include "engine/testing/World.h"
#include "src/Support/GlmPrinters.h"

namespace GRVN::Services::GameModes::Common {
namespace {

// The team's colour goes on the body's capsules only: a weapon or a pick-up box under the
// character keeps its own colour.
TEST(TeamCharacterTest, SetupDrawsTheBodysCapsulesInTheTeamColour) {
    engine::testing::World world;
    auto root = world.CreateGameObject("player");
    auto body = world.CreateGameObject("body");
    body->GetTransform().SetParent(&root->GetTransform());
    auto weapon = world.CreateGameObject("weapon");
    weapon->GetTransform().SetParent(&body->GetTransform());
    auto bodyRenderer = body->AddComponent<engine::render::Renderer>();
    bodyRenderer->SetShape(engine::render::PrimitiveShape::Capsule);
    auto weaponRenderer = weapon->AddComponent<engine::render::Renderer>();
    weaponRenderer->SetShape(engine::render::PrimitiveShape::Box);
    // Read before Setup, because the box is expected to keep whatever colour it started with, not
    // a fixed one.
    const glm::vec4 weaponColor = weaponRenderer->DrawColor();
    auto team = root->AddComponent<TeamCharacter>();

    const glm::vec4 red{1.0f, 0.0f, 0.0f, 1.0f};
    team->Setup(1, red, glm::vec4(1.0f), OutlineMode::OutlineAll);

    EXPECT_EQ(team->TeamId(), 1);
    EXPECT_EQ(bodyRenderer->DrawColor(), red);
    EXPECT_EQ(weaponRenderer->DrawColor(), weaponColor);
}

}  // namespace
}  // namespace GRVN::Services::GameModes::Common
