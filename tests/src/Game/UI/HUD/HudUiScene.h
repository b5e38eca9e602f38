#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "Utils/UI/UiElementBuilder.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SimulatedClock.h"
#include "engine/input/TouchInput.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventRouter.h"

namespace GRVN::Game::UI::HUD::Testing {

// A running scene with a screen-space canvas, touches and the UI router on the default
// 1080x1920 screen, where canvas units are screen points.
struct HudUiScene {
    HudUiScene() {
        app.Scenes().RegisterScene("Main", [](engine::Scene&) {});
        app.Start();
        canvas = app.Scenes().ActiveScene()->CreateGameObject("Canvas");
        canvas->AddComponent<engine::ui::Canvas>();
    }

    engine::Scene& GetScene() { return *app.Scenes().ActiveScene(); }

    // A stick's rect: centred pivot, lower-left corner at `min`, with a raycast-target image; its
    // ring `ringSize` wide anchored at its lower-right corner at `ringPosition`, and a knob.
    struct Stick {
        engine::Ref<engine::GameObject> object;
        engine::Ref<engine::ui::RectTransform> ring;
        engine::Ref<engine::ui::RectTransform> knob;
    };
    Stick MakeStick(const std::string& name, glm::vec2 min, glm::vec2 size, glm::vec2 ringSize,
                    glm::vec2 ringPosition) {
        using Utils::UI::UiElementBuilder;
        UiElementBuilder::Layout layout;
        layout.anchorMin = layout.anchorMax = glm::vec2(0.0f);
        layout.anchoredPosition = min + 0.5f * size;
        layout.sizeDelta = size;
        Stick stick;
        stick.object = UiElementBuilder::CreateRect(*canvas, name, layout);
        stick.object->AddComponent<engine::ui::Image>();
        auto ring = UiElementBuilder::CreateRect(*stick.object, "Background",
                                                 UiElementBuilder::At(glm::vec2(1.0f, 0.0f), ringSize, ringPosition));
        stick.ring = ring->GetComponent<engine::ui::RectTransform>();
        auto knob = UiElementBuilder::CreateRect(*ring, "ShotHint", UiElementBuilder::At(glm::vec2(0.5f), {40, 40}));
        stick.knob = knob->GetComponent<engine::ui::RectTransform>();
        return stick;
    }

    void Frames(int32_t count) {
        for (int32_t i = 0; i < count; ++i) {
            app.RunFrame();
        }
    }
    // Press, then each frame the next step, as one finger.
    void Press(glm::vec2 point) {
        touches->Press(0, point);
        Frames(1);
    }
    void Drag(glm::vec2 point) {
        touches->Move(0, point);
        Frames(1);
    }
    void Release() {
        touches->Release(0);
        Frames(1);
    }

    engine::Application app{std::make_unique<engine::SimulatedClock>()};
    std::shared_ptr<engine::platform::Screen> screen = std::make_shared<engine::platform::Screen>();
    std::shared_ptr<engine::input::TouchInput> touches = std::make_shared<engine::input::TouchInput>(app);
    engine::ui::UiEventRouter router{app, *touches, *screen};
    engine::Ref<engine::GameObject> canvas;
};

}  // namespace GRVN::Game::UI::HUD::Testing
