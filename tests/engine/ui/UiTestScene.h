#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SimulatedClock.h"
#include "engine/input/TouchInput.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventRouter.h"

namespace uitest {

using Calls = std::vector<std::string>;

// Records every pointer event it gets as "<object>.<Kind>" and keeps the last data.
class PointerRecorder : public engine::Behaviour,
                        public engine::ui::IPointerDownHandler,
                        public engine::ui::IPointerUpHandler,
                        public engine::ui::IPointerClickHandler,
                        public engine::ui::IDragHandler {
public:
    explicit PointerRecorder(Calls& calls) : m_calls(calls) {}
    void OnPointerDown(const engine::ui::PointerEventData& data) override { Record("Down", data); }
    void OnPointerUp(const engine::ui::PointerEventData& data) override { Record("Up", data); }
    void OnPointerClick(const engine::ui::PointerEventData& data) override { Record("Click", data); }
    void OnDrag(const engine::ui::PointerEventData& data) override { Record("Drag", data); }

    engine::ui::PointerEventData last;
    // Runs after each recorded event, with the event's kind.
    std::function<void(const std::string&)> after;

private:
    void Record(const char* kind, const engine::ui::PointerEventData& data) {
        m_calls.push_back(GetGameObject().Name() + "." + kind);
        last = data;
        if (after) {
            after(kind);
        }
    }
    Calls& m_calls;
};

// One running scene with the UI services of a headless run on the default 1080x1920 screen.
class UiTestScene {
public:
    UiTestScene() : app(std::make_unique<engine::SimulatedClock>()) {
        app.Scenes().RegisterScene("Main", [](engine::Scene&) {});
        app.Start();
    }

    engine::Scene& GetScene() { return *app.Scenes().ActiveScene(); }

    engine::Ref<engine::ui::Canvas> MakeCanvas(const std::string& name, int32_t sortOrder = 0,
                                               float scaleFactor = 1.0f) {
        auto object = GetScene().CreateGameObject(name);
        auto canvas = object->AddComponent<engine::ui::Canvas>();
        canvas->SetSortOrder(sortOrder);
        canvas->SetScaleFactor(scaleFactor);
        return canvas;
    }

    // An element whose lower-left corner sits at `min` of its parent's rect, in canvas units,
    // with a raycast-target image unless told otherwise.
    engine::Ref<engine::GameObject> MakeElement(const std::string& name, engine::GameObject& parent, glm::vec2 min,
                                                glm::vec2 size, bool withImage = true) {
        auto object = GetScene().CreateGameObject(name, &parent.GetTransform());
        auto rect = object->AddComponent<engine::ui::RectTransform>();
        rect->SetAnchorMin({0.0f, 0.0f});
        rect->SetAnchorMax({0.0f, 0.0f});
        rect->SetPivot({0.0f, 0.0f});
        rect->SetAnchoredPosition(min);
        rect->SetSizeDelta(size);
        if (withImage) {
            object->AddComponent<engine::ui::Image>();
        }
        return object;
    }

    std::string HitName(glm::vec2 point) {
        auto hit = router.Raycast(point);
        return hit ? hit->Name() : "";
    }

    // Declared first: recorders write to it until the application is gone.
    Calls calls;
    engine::Application app;
    engine::platform::Screen screen;
    engine::input::TouchInput touches{app};
    engine::ui::UiEventRouter router{app, touches, screen};
};

}  // namespace uitest
