/*
 * Exercises a button that exposes its pressed state and can hand pointer events to a target
 * object. Events are sent either straight to the button or through the object's dispatcher, which
 * also reaches other handlers on the same object. Recorders on the objects append to one shared
 * list, so the list shows both which events arrived and in what order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Utils/Buttons/ButtonExposed.h"
#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"
#include "engine/core/SimulatedClock.h"
#include "engine/ui/ExecutePointerEvent.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace {

using engine::ui::PointerEventData;
using engine::ui::PointerEventKind;
using GRVN::Utils::ButtonExposed;

// Records the events it gets as "<Kind>@x,y".
class TargetRecorder : public engine::Behaviour,
                       public engine::ui::IPointerDownHandler,
                       public engine::ui::IPointerUpHandler,
                       public engine::ui::IPointerClickHandler,
                       public engine::ui::IDragHandler {
public:
    // The list is held by reference and has to outlive the recorder.
    explicit TargetRecorder(std::vector<std::string>& calls) : m_calls(calls) {}
    void OnPointerDown(const PointerEventData& data) override { Record("Down", data); }
    void OnPointerUp(const PointerEventData& data) override { Record("Up", data); }
    void OnPointerClick(const PointerEventData& data) override { Record("Click", data); }
    void OnDrag(const PointerEventData& data) override { Record("Drag", data); }

private:
    void Record(const std::string& kind, const PointerEventData& data) {
        // Coordinates are cut to whole numbers, so a press at (1.0, 7.0) becomes "Down@1,7".
        m_calls.push_back(kind + "@" + std::to_string(static_cast<int>(data.position.x)) + "," +
                          std::to_string(static_cast<int>(data.position.y)));
    }
    std::vector<std::string>& m_calls;
};

class ButtonExposedTest : public ::testing::Test {
protected:
    // The scene is registered before the start so that there is an active scene to create the
    // button in.
    ButtonExposedTest() : app(std::make_unique<engine::SimulatedClock>()) {
        app.Scenes().RegisterScene("Main", [](engine::Scene&) {});
        app.Start();
        object = app.Scenes().ActiveScene()->CreateGameObject("button");
        button = object->AddComponent<ButtonExposed>();
    }

    std::vector<std::string> calls;  // declared first: recorders write to it until the end
    engine::Application app;
    engine::Ref<engine::GameObject> object;
    engine::Ref<ButtonExposed> button;
};

TEST_F(ButtonExposedTest, PressedThisFrameUntilTheEndOfTheFrameOfThePress) {
    app.RunFrame();

    button->OnPointerDown({});
    EXPECT_TRUE(button->isPressed());
    EXPECT_TRUE(button->isPressedThisFrame());
    // The end of this frame clears the "this frame" flag, while the press itself lasts until a
    // release.
    app.RunFrame();
    EXPECT_TRUE(button->isPressed());
    EXPECT_FALSE(button->isPressedThisFrame());

    // Losing interactability drops a press in progress; the second half shows the same for
    // deactivating the object, after a fresh press.
    button->SetInteractable(false);
    EXPECT_FALSE(button->isPressed());
    button->SetInteractable(true);
    button->OnPointerDown({});
    object->SetActive(false);
    EXPECT_FALSE(button->isPressed());
}

TEST_F(ButtonExposedTest, PassesDownUpAndDragOnToItsTarget) {
    auto target = app.Scenes().ActiveScene()->CreateGameObject("joystick");
    target->AddComponent<TargetRecorder>(calls);
    button->SetTargetToPassThrough(target);

    // Only the kind and x change between calls, so each recorded line can be matched to its send:
    // Drag with x = 2 is expected as "Drag@2,7".
    const auto send = [this](PointerEventKind kind, float x) {
        engine::ui::ExecutePointerEvent(*object, kind, {0, {x, 7.0f}, {1.0f, 7.0f}, {0.0f, 0.0f}});
    };
    send(PointerEventKind::Down, 1);
    EXPECT_TRUE(button->isPressed());  // its own handling ran as well
    send(PointerEventKind::Drag, 2);
    send(PointerEventKind::Up, 3);
    EXPECT_FALSE(button->isPressed());
    send(PointerEventKind::Click, 3);  // not passed on
    EXPECT_EQ(calls, (std::vector<std::string>{"Down@1,7", "Drag@2,7", "Up@3,7"}));

    // Once the target is gone the button works on its own.
    app.Scenes().Destroy(*target);
    // The count staying at three shows that nothing was recorded for this press, though the button
    // itself still took it.
    send(PointerEventKind::Down, 4);
    EXPECT_TRUE(button->isPressed());
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(ButtonExposedTest, ATargetThatLeadsBackDoesNotRecurse) {
    auto other = app.Scenes().ActiveScene()->CreateGameObject("other");
    auto otherButton = other->AddComponent<ButtonExposed>();
    other->AddComponent<TargetRecorder>(calls);
    // Both recorders are added after their buttons, so a button passes the event on before the
    // recorder beside it hears the original.
    object->AddComponent<TargetRecorder>(calls);
    button->SetTargetToPassThrough(other);
    otherButton->SetTargetToPassThrough(object);

    // Trace: our button passes to the other object, whose button passes back to ours. There our
    // button does not forward again, so three recordings result: two on our object and one on the
    // other.
    engine::ui::ExecutePointerEvent(*object, PointerEventKind::Down, {0, {5.0f, 5.0f}, {5.0f, 5.0f}, {}});
    // The other button passes it back once; our button stops the loop. Our recorder hears the
    // passed-back event, then the other recorder, then the original one.
    EXPECT_EQ(calls, (std::vector<std::string>{"Down@5,5", "Down@5,5", "Down@5,5"}));
    EXPECT_TRUE(otherButton->isPressed());
}

}  // namespace
