/*
 * Checks the clickable controls and their change events, partly with presses routed by screen
 * position and partly with events sent straight to an object. Buttons keep two listener lists, a
 * persistent one for templates and one for code, and call the persistent one first. Toggle, Slider
 * and Dropdown correct the value they are given and report it when it has really changed.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/ExecutePointerEvent.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace {

using engine::Delegate;
using engine::ui::Button;
using engine::ui::PointerEventKind;
using uitest::Calls;

// Gives the tests a listener that is an object and a method, so that an equal delegate can be
// built again later to remove it. It holds a reference, so the call list must outlive it.
class Listener {
public:
    explicit Listener(Calls& calls) : m_calls(calls) {}
    void OnClicked() { m_calls.push_back("code"); }

private:
    Calls& m_calls;
};

class ButtonTest : public ::testing::Test {
protected:
    ButtonTest() {
        auto canvas = ui.MakeCanvas("Canvas");
        object = ui.MakeElement("Play", canvas->GetGameObject(), {0, 0}, {100, 100});
        button = object->AddComponent<Button>();
    }

    void Click() {
        // Press and release both land inside the 100 x 100 button, which is what makes a click.
        ui.router.PointerDown(0, {50, 50});
        ui.router.PointerUp(0, {50, 50});
    }

    // Declared first, so the scene outlives the references into it.
    uitest::UiTestScene ui;
    engine::Ref<engine::GameObject> object;
    engine::Ref<Button> button;
};

TEST_F(ButtonTest, TemplateListenersSurviveCodeRemovingItsOwn) {
    Listener listener(ui.calls);
    button->onClick.AddPersistentListener(Delegate<>([this] { ui.calls.push_back("template"); }));
    button->onClick.AddListener(engine::MakeDelegate(&listener, &Listener::OnClicked));
    Click();
    EXPECT_EQ(ui.calls, (Calls{"template", "code"}));

    // A fresh delegate of the same object and method removes the code listener.
    ui.calls.clear();
    button->onClick.RemoveListener(engine::MakeDelegate(&listener, &Listener::OnClicked));
    Click();
    EXPECT_EQ(ui.calls, (Calls{"template"}));

    ui.calls.clear();
    button->onClick.AddListener(Delegate<>([this] { ui.calls.push_back("code"); }));
    // Clears the code list alone; the persistent listener still runs and is counted separately.
    button->onClick.RemoveAllListeners();
    Click();
    EXPECT_EQ(ui.calls, (Calls{"template"}));
    EXPECT_EQ(button->onClick.ListenerCount(), 0u);
    EXPECT_EQ(button->onClick.PersistentListenerCount(), 1u);
}

TEST_F(ButtonTest, ListenersChangedDuringAClickApplyFromTheNextClick) {
    // Declared before it is assigned, because the lambda captures the variable itself in order to
    // remove it by passing it back.
    Delegate<> once;
    once = Delegate<>([this, &once] {
        ui.calls.push_back("once");
        button->onClick.RemoveListener(once);
        button->onClick.AddListener(Delegate<>([this] { ui.calls.push_back("added"); }));
    });
    button->onClick.AddListener(once);
    button->onClick.AddListener(Delegate<>([this] { ui.calls.push_back("second"); }));
    // The first click still runs both original listeners and not the added one, so a click works
    // on the list as it was when it began.
    Click();
    EXPECT_EQ(ui.calls, (Calls{"once", "second"}));
    ui.calls.clear();
    Click();
    EXPECT_EQ(ui.calls, (Calls{"second", "added"}));

    // A template listener that clears the code list does not stop this click's code listeners.
    button->onClick.AddPersistentListener(Delegate<>([this] {
        ui.calls.push_back("template");
        button->onClick.RemoveAllListeners();
    }));
    ui.calls.clear();
    Click();
    // By the second click the code list is empty, which leaves the template listener alone.
    Click();
    EXPECT_EQ(ui.calls, (Calls{"template", "second", "added", "template"}));
}

TEST_F(ButtonTest, OnlyAnInteractableButtonIsHeldAndClicks) {
    int32_t clicks = 0;
    button->onClick.AddListener(Delegate<>([&clicks] { ++clicks; }));
    ui.router.PointerDown(0, {50, 50});
    EXPECT_TRUE(button->IsHeld());
    // Releasing outside the button ends the hold without a click.
    ui.router.PointerUp(0, {500, 500});
    EXPECT_FALSE(button->IsHeld());
    EXPECT_EQ(clicks, 0);

    button->SetInteractable(false);
    Click();
    EXPECT_EQ(clicks, 0);
    button->SetInteractable(true);
    // Enabled and interactable are separate conditions, and a click needs both.
    button->SetEnabled(false);
    Click();
    EXPECT_EQ(clicks, 0);
    button->SetEnabled(true);

    // Events sent straight to the object also respect the canvas groups above it.
    auto group = button->GetTransform().Parent()->GetGameObject().AddComponent<engine::ui::CanvasGroup>();
    group->SetInteractable(false);
    // The result says that the object took the event, not that the button acted on it: it is true
    // here although no click is counted.
    EXPECT_TRUE(engine::ui::ExecutePointerEvent(*object, PointerEventKind::Click, {}));
    EXPECT_EQ(clicks, 0);
    group->SetInteractable(true);
    EXPECT_TRUE(engine::ui::ExecutePointerEvent(*object, PointerEventKind::Click, {}));
    EXPECT_EQ(clicks, 1);
}

TEST(ControlsTest, ToggleFlipsOnClickAndReportsChangesOnly) {
    uitest::UiTestScene ui;
    auto object = ui.GetScene().CreateGameObject("Toggle");
    auto toggle = object->AddComponent<engine::ui::Toggle>();
    std::vector<bool> values;
    toggle->onValueChanged.AddListener(Delegate<bool>([&values](bool on) { values.push_back(on); }));
    // The toggle starts off, so this click reports true. Setting it to true again changes nothing,
    // the silent setter reports nothing, and the last click is ignored because the toggle is not
    // interactable. One event remains.
    engine::ui::ExecutePointerEvent(*object, PointerEventKind::Click, {});
    toggle->SetIsOn(true);
    toggle->SetIsOnWithoutNotify(false);
    toggle->SetInteractable(false);
    engine::ui::ExecutePointerEvent(*object, PointerEventKind::Click, {});
    EXPECT_EQ(values, (std::vector<bool>{true}));
    EXPECT_FALSE(toggle->IsOn());
}

TEST(ControlsTest, SliderAndDropdownKeepTheirValuesInRange) {
    uitest::UiTestScene ui;
    auto object = ui.GetScene().CreateGameObject("Controls");
    auto slider = object->AddComponent<engine::ui::Slider>();
    std::vector<float> sliderValues;
    slider->onValueChanged.AddListener(Delegate<float>([&sliderValues](float v) { sliderValues.push_back(v); }));
    slider->SetRange(0.0f, 10.0f);
    slider->SetValue(12.0f);
    slider->SetValue(10.0f);  // unchanged: no event
    slider->SetWholeNumbers(true);
    slider->SetValue(3.4f);
    // Narrowing the range moves the value from 3 up to 5 and reports it. As 5 is the new minimum,
    // the normalized value is 0.
    slider->SetRange(5.0f, 8.0f);
    EXPECT_EQ(sliderValues, (std::vector<float>{10.0f, 3.0f, 5.0f}));
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.0f);
    slider->SetNormalizedValue(0.5f);
    EXPECT_FLOAT_EQ(slider->Value(), 7.0f);  // 6.5 rounded to whole numbers, away from zero

    auto dropdown = object->AddComponent<engine::ui::Dropdown>();
    std::vector<int32_t> choices;
    dropdown->onValueChanged.AddListener(Delegate<int32_t>([&choices](int32_t v) { choices.push_back(v); }));
    dropdown->SetValue(2);  // no options: stays 0
    dropdown->SetOptions({"Low", "Medium", "High"});
    // Held to the last index, 2, and reported.
    dropdown->SetValue(5);
    // Fewer options pull the value from 2 back to 0 without an event, unlike the slider's range
    // change.
    dropdown->SetOptions({"Low"});
    dropdown->SetValueWithoutNotify(-3);
    EXPECT_EQ(choices, (std::vector<int32_t>{2}));
    EXPECT_EQ(dropdown->Value(), 0);
}

}  // namespace
