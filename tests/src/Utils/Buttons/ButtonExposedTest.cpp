#include <gtest/gtest.h>

#include "Utils/Buttons/ButtonExposed.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"

namespace {

TEST(ButtonExposedTest, PressedThisFrameUntilTheEndOfTheFrameOfThePress) {
    engine::Application app(std::make_unique<engine::SimulatedClock>());
    app.Scenes().RegisterScene("Main", [](engine::Scene&) {});
    app.Start();
    auto object = app.Scenes().ActiveScene()->CreateGameObject("button");
    auto button = object->AddComponent<GRVN::Utils::ButtonExposed>();
    app.RunFrame();

    button->OnPointerDown({});
    EXPECT_TRUE(button->isPressed());
    EXPECT_TRUE(button->isPressedThisFrame());
    app.RunFrame();
    EXPECT_TRUE(button->isPressed());
    EXPECT_FALSE(button->isPressedThisFrame());

    button->SetInteractable(false);
    EXPECT_FALSE(button->isPressed());
    button->SetInteractable(true);
    button->OnPointerDown({});
    object->SetActive(false);
    EXPECT_FALSE(button->isPressed());
}

}  // namespace
