/*
 * Checks the controls that a debug page can hold: sliders, check box, button, labels, dropdown and
 * repeated blocks. Controls are created through a container's builder calls, and many are bound to
 * a getter or a shared list that the menu reads again as frames pass. So a test changes the bound
 * value, steps frames, and then compares the UI component with what the change handler was told. A
 * recurring rule is that a value reaches the handler when the control or its user changes it, and
 * not when the program sets it.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "QModules/Tavrel/UI/DefaultButton.h"
#include "QModules/Tavrel/UI/DefaultCheckBox.h"
#include "QModules/Tavrel/UI/DefaultDropdown.h"
#include "QModules/Tavrel/UI/DefaultFloatSlider.h"
#include "QModules/Tavrel/UI/DefaultIntSlider.h"
#include "QModules/Tavrel/UI/DefaultLabel.h"
#include "QModules/Tavrel/UI/DefaultLabelWithValue.h"
#include "QModules/Tavrel/UI/EmptyContainerIf.h"
#include "QModules/Tavrel/UI/SliderValues.h"
#include "engine/core/EnumNames.h"
#include "engine/core/LoadSceneMode.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "src/QModules/Tavrel/TavrelTestMenu.h"

namespace {

using tavreltest::MenuWorld;

// The text of the named child of a control's object.
std::string ChildText(engine::Component& control, const std::string& child) {
    auto* found = MenuWorld::Find(control.GetGameObject(), child);
    return found ? found->GetComponent<engine::ui::Text>()->GetText() : "<none>";
}

// Goes from the interface that the builder returns to the concrete control. The cast is to a
// reference, so a wrong type throws std::bad_cast and fails the test at that point.
template <typename C, typename I>
C& As(I& control) {
    return dynamic_cast<C&>(control);
}

TEST(DebugMenuSliderTest, ABoundValueOutsideTheRangeGoesBackClampedOnce) {
    MenuWorld menu;
    float bound = 1.5f;
    std::vector<float> reported;
    auto& slider =
        menu.Page().FloatSlider(std::function<float()>([&] { return bound; })).OnValueChanged([&](float value) {
            reported.push_back(value);
            // Writing the value back is what ends the correction: 1.5 is clamped to 1 and
            // reported, and from then on the getter returns 1, which is in range. Three frames
            // therefore give one report.
            bound = value;
        });
    menu.world.StepFrames(3);
    EXPECT_EQ(reported, (std::vector<float>{1.0f}));
    EXPECT_EQ(ChildText(As<Tavrel::UI::DefaultFloatSlider>(slider), "Value"), "1");
}

TEST(DebugMenuSliderTest, ValueTextsRoundHalvesToEven) {
    // The values 0.125, 0.375 and 2.5 are exact in binary and so true halves: 0.125 goes down to
    // 0.12, 0.375 up to 0.38 and 2.5 down to 2. Zeros at the end are dropped, so 0.99 with one
    // digit becomes 1.0 and is shown as "1".
    const std::array cases{std::tuple{0.125f, 2, "0.12"}, std::tuple{0.375f, 2, "0.38"}, std::tuple{1.0f, 2, "1"},
                           std::tuple{2.5f, 0, "2"}, std::tuple{0.99f, 1, "1"}};
    for (const auto& [value, digits, text] : cases) {
        EXPECT_EQ(Tavrel::UI::SliderValues::FloatText(value, digits), text) << value << " with " << digits;
    }
}

TEST(DebugMenuSliderTest, ReversedBoundsAreSwappedAndUserMovesAreReported) {
    MenuWorld menu;
    std::vector<int32_t> reported;
    auto& control = menu.Page().IntSlider(20).MinMax(60, 10).OnValueChanged([&](int32_t v) { reported.push_back(v); });
    menu.world.StepFrames(2);
    auto& component = As<Tavrel::UI::DefaultIntSlider>(control);
    auto slider = component.GetGameObject().GetComponent<engine::ui::Slider>();
    EXPECT_EQ(slider->MinValue(), 10.0f);
    EXPECT_EQ(slider->MaxValue(), 60.0f);
    // The initial 20 lies within the swapped range of 10 to 60, so nothing had to be corrected and
    // nothing is reported.
    EXPECT_TRUE(reported.empty());
    // A UI slider without whole numbers: the control truncates.
    slider->SetWholeNumbers(false);
    // With whole numbers off, the fraction reaches the control. The value 10.7 tells truncation
    // from rounding, which would give 11.
    slider->SetValue(10.7f);
    EXPECT_EQ(reported, (std::vector<int32_t>{10}));
}

TEST(DebugMenuSliderTest, SetValueAfterStartMovesTheSliderWithoutReportingIt) {
    MenuWorld menu;
    std::vector<float> reported;
    auto& control = menu.Page().FloatSlider(0.2f).OnValueChanged([&](float v) { reported.push_back(v); });
    menu.world.StepFrames(2);
    // The slider and its text follow the new value, but the handler stays silent, since this
    // change comes from the program and not from the user.
    control.SetValue(0.7f);
    menu.world.StepFrames(2);
    auto& component = As<Tavrel::UI::DefaultFloatSlider>(control);
    EXPECT_FLOAT_EQ(component.GetGameObject().GetComponent<engine::ui::Slider>()->Value(), 0.7f);
    EXPECT_EQ(ChildText(component, "Value"), "0.7");
    EXPECT_TRUE(reported.empty());
}

TEST(DebugMenuCheckBoxTest, AGetterChangeIsReportedOnceAndAUserToggleAtOnce) {
    MenuWorld menu;
    bool bound = false;
    std::vector<bool> reported;
    auto& control =
        menu.Page().CheckBox("Shadows", std::function<bool()>([&] { return bound; })).OnValueChanged([&](bool value) {
            reported.push_back(value);
        });
    menu.world.StepFrames(2);
    EXPECT_TRUE(reported.empty());
    bound = true;
    // The first frame sees the getter's new value and reports it; the other two find it unchanged.
    menu.world.StepFrames(3);
    EXPECT_EQ(reported, (std::vector<bool>{true}));
    auto toggle = As<Tavrel::UI::DefaultCheckBox>(control).GetGameObject().GetComponent<engine::ui::Toggle>();
    EXPECT_TRUE(toggle->IsOn());
    // A user's change is reported inside the call, without a frame. The bound variable is still
    // true, and no frame follows in which the getter could be read again.
    toggle->SetIsOn(false);
    EXPECT_EQ(reported, (std::vector<bool>{true, false}));
}

TEST(DebugMenuButtonTest, AMarkedButtonRunsItsActionFirstThenHidesTheMenu) {
    MenuWorld menu;
    std::vector<std::string> calls;
    auto& controller =
        menu.MakeMenu({std::make_shared<tavreltest::TestPage>("Page", nullptr, [&](Tavrel::IContainer& container) {
            container.Button("Act")
                .OnClick([&] {
                    // Records whether the menu is still visible at the moment the action runs;
                    // "shown" proves that the action comes before the hiding. The menu object is
                    // looked up at the click, because it does not exist yet when this function is
                    // written down.
                    calls.push_back(menu.menuObject->GetComponent<Tavrel::DebugMenuController>()->IsDebugMenuShown()
                                        ? "shown"
                                        : "hidden");
                })
                .HideMenuOnClick();
            container.Button("Plain").HideMenuOnClick();
        })});
    for (const char* name : {"Act", "Plain"}) {
        // The previous click hid the menu, so it has to be shown again for each button. "Plain"
        // has no action and must hide the menu all the same.
        controller.SetDebugMenuShown(true);
        auto* button = MenuWorld::Find(*menu.menuObject, name);
        button->GetComponent<Tavrel::UI::DefaultButton>()->OnButtonClicked();
        EXPECT_FALSE(controller.IsDebugMenuShown()) << name;
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"shown"}));
}

TEST(DebugMenuButtonTest, AButtonTakesClicksOnlyWhileItsConditionHolds) {
    MenuWorld menu;
    bool allowed = false;
    int32_t clicks = 0;
    auto& button = As<Tavrel::UI::DefaultButton>(
        menu.Page().Button("Load").Interactable([&] { return allowed; }).OnClick([&] { ++clicks; }));
    menu.world.StepFrames(2);
    auto uiButton = button.GetGameObject().GetComponent<engine::ui::Button>();
    EXPECT_FALSE(uiButton->Interactable());
    // The click goes straight to the control and passes by the UI button, so this shows that the
    // control checks the condition for itself and does not rely on the button being disabled.
    button.OnButtonClicked();
    EXPECT_EQ(clicks, 0);
    allowed = true;
    // The UI button takes over the condition when a frame runs, so one step is needed before it
    // shows as interactable.
    menu.world.StepFrames(1);
    EXPECT_TRUE(uiButton->Interactable());
    button.OnButtonClicked();
    EXPECT_EQ(clicks, 1);
}

TEST(DebugMenuLabelTest, AGetterWithoutATextLeavesTheInitialText) {
    MenuWorld menu;
    auto& container = menu.Page();
    auto& label = As<Tavrel::UI::DefaultLabel>(container.Label("Initial"));
    // An empty optional means that there is no text to show, which is different from an empty
    // string: the label keeps what it was created with.
    label.SetText(std::function<std::optional<std::string>()>([] { return std::nullopt; }));
    menu.world.StepFrames(2);
    EXPECT_EQ(ChildText(label, "Text"), "Initial");
}

// Declared out of numeric order, as is the table of names below, so that the ascending list in the
// dropdown test cannot come from either order.
enum class Quality : int32_t { High = 2, Low = 0, Medium = 1 };
constexpr auto EnumEntries(Quality) {
    return std::array{engine::EnumEntry{Quality::High, "High"}, engine::EnumEntry{Quality::Low, "Low"},
                      engine::EnumEntry{Quality::Medium, "Medium"}};
}

// Returns the UI part of the first dropdown found, so a test should have just one, and it must
// exist already. The search also has to reach inactive objects, because one test looks at the
// dropdown after the menu has hidden it.
engine::ui::Dropdown& UiDropdown(MenuWorld& menu) {
    return *menu.world.ActiveScene().FindComponent<Tavrel::UI::DefaultDropdown>(true)->dropdown;
}

TEST(DebugMenuDropdownTest, AValueNotAmongTheOptionsSelectsAndReportsTheFirst) {
    MenuWorld menu;
    std::vector<int32_t> reported;
    auto options = std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{1, 2, 4, 8});
    menu.Page()
        .Dropdown<int32_t>(std::function<int32_t()>([] { return 3; }), options)
        .CustomNaming(
            [](const int32_t& count) { return count == 1 ? std::string("Disabled") : std::to_string(count) + "x"; })
        .OnValueChanged([&](const int32_t& value) { reported.push_back(value); });
    menu.world.StepFrames(1);
    EXPECT_EQ(UiDropdown(menu).Options(), (std::vector<std::string>{"Disabled", "2x", "4x", "8x"}));
    EXPECT_EQ(UiDropdown(menu).Value(), 0);
    ASSERT_FALSE(reported.empty());
    EXPECT_EQ(reported.front(), 1);
}

TEST(DebugMenuDropdownTest, GrowingOptionsKeepTheSelectedPosition) {
    MenuWorld menu;
    auto options = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"a", "b", "c"});
    menu.Page().Dropdown<std::string>(std::string("b"), options);
    menu.world.StepFrames(1);
    ASSERT_EQ(UiDropdown(menu).Value(), 1);
    // The list is shared with the dropdown and changed in place. The selection is kept as a
    // position, so index 1 stays selected and now stands for "a" where it stood for "b" before.
    options->insert(options->begin(), "z");
    menu.world.StepFrames(1);
    EXPECT_EQ(UiDropdown(menu).Options(), (std::vector<std::string>{"z", "a", "b", "c"}));
    EXPECT_EQ(UiDropdown(menu).Value(), 1);
}

TEST(DebugMenuDropdownTest, AnEnumerationListsItsValueNamesInAscendingOrder) {
    MenuWorld menu;
    menu.Page().Dropdown<Quality>(Quality::Medium);
    menu.world.StepFrames(1);
    EXPECT_EQ(UiDropdown(menu).Options(), (std::vector<std::string>{"Low", "Medium", "High"}));
    EXPECT_EQ(UiDropdown(menu).Value(), 1);
}

// A key without a colon gets one, and "Screen size:" does not get a second. A getter without a
// value leaves the value text empty but keeps the key.
TEST(DebugMenuLabelWithValueTest, KeysEndWithAColonAndEmptyValuesShowNothing) {
    MenuWorld menu;
    auto& container = menu.Page();
    container.LabelValue<std::string>("Patch", std::string("3"));
    container.LabelValue<std::string>("Screen size:", std::string("1x1"));
    container.LabelValue<std::optional<std::string>>(
        "Variant", std::function<std::optional<std::string>()>([] { return std::nullopt; }));
    menu.world.StepFrames(1);
    std::vector<std::string> texts;
    for (auto& label : menu.world.ActiveScene().FindComponents<Tavrel::UI::DefaultLabelWithValue>()) {
        texts.push_back(label->keyText->GetText() + "|" + label->valueText->GetText());
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"Patch:|3", "Screen size:|1x1", "Variant:|"}));
}

// The shown item blocks' first label texts, in sibling order.
std::vector<std::string> ShownBlocks(MenuWorld& menu) {
    std::vector<std::string> shown;
    for (auto& block : menu.world.ActiveScene().FindComponents<Tavrel::UI::EmptyContainerIf>()) {
        auto labels = std::vector<engine::Ref<Tavrel::UI::DefaultLabel>>();
        block->content->GetComponentsInChildren<Tavrel::UI::DefaultLabel>(labels);
        // A block without any label is passed over, which leaves out containers that do not belong
        // to a list item.
        if (!labels.empty() && block->IsShown()) {
            shown.push_back(labels.front()->GetText());
        }
    }
    return shown;
}

TEST(DebugMenuShowForEachTest, BlocksFollowTheirListWithOneShownUnlessEverythingIs) {
    MenuWorld menu;
    auto items = std::make_shared<std::vector<std::string>>();
    auto& blocks = menu.Page().ShowForEach<std::string>(
        items, [](Tavrel::IContainer& block, const std::string& item) { block.Label(item); });
    menu.world.StepFrames(2);
    EXPECT_TRUE(ShownBlocks(menu).empty());

    // Replaces the shared list itself, where other tests change its contents. With the first items
    // to arrive, the first one is selected and its block is the one shown.
    blocks.ProvideNewOptions(std::make_shared<std::vector<std::string>>(std::vector<std::string>{"a", "b", "c"}));
    menu.world.StepFrames(3);
    EXPECT_EQ(ShownBlocks(menu), (std::vector<std::string>{"a"}));

    blocks.ShowEverything(true);
    menu.world.StepFrames(2);
    EXPECT_EQ(ShownBlocks(menu), (std::vector<std::string>{"a", "b", "c"}));
    // With everything shown there is nothing left to choose, so the dropdown goes away.
    EXPECT_FALSE(UiDropdown(menu).GetGameObject().ActiveInHierarchy());
}

TEST(DebugMenuShowForEachTest, RemovedItemsLoseTheirBlocksAndReorderedOnesMove) {
    MenuWorld menu;
    auto items = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"a", "b", "c"});
    menu.Page()
        .ShowForEach<std::string>(items, [](Tavrel::IContainer& block, const std::string& item) { block.Label(item); })
        .ShowEverything();
    menu.world.StepFrames(2);
    *items = {"c", "a"};
    // These frames let the menu compare its blocks with the changed list: the block of "b" is
    // removed, and that of "c" moves in front of that of "a".
    menu.world.StepFrames(3);
    EXPECT_EQ(ShownBlocks(menu), (std::vector<std::string>{"c", "a"}));
}

TEST(DebugMenuShowForEachTest, ItemsOverSceneObjectsOutliveTheirObjectsAndGoWhenTheListDropsThem) {
    MenuWorld menu;
    using Object = engine::Ref<engine::GameObject>;
    auto items = std::make_shared<std::vector<Object>>();
    // A level beside the menu's scene; unloading it destroys its objects as a level change does.
    menu.world.App().Scenes().RegisterScene("Level", [items](engine::Scene& level) {
        items->push_back(level.CreateGameObject("Crate"));
        items->push_back(level.CreateGameObject("Barrel"));
    });
    menu.world.App().Scenes().LoadScene("Level", engine::LoadSceneMode::Additive);
    // Loading the level has already added Crate and Barrel, so Lamp comes third. It belongs to the
    // menu's own scene and survives the unloading of the level.
    items->push_back(menu.world.CreateGameObject("Lamp"));
    ASSERT_EQ(items->size(), 3u);
    // Has to accept an empty handle, because the list may still hold handles whose objects were
    // destroyed.
    const auto name = [](const Object& object) { return object ? object->Name() : std::string("gone"); };
    menu.Page()
        .ShowForEach<Object>(items, [name](Tavrel::IContainer& block, const Object& item) { block.Label(name(item)); })
        .CustomNaming(name);
    menu.world.StepFrames(3);
    ASSERT_EQ(UiDropdown(menu).Options(), (std::vector<std::string>{"Crate", "Barrel", "Lamp"}));
    ASSERT_EQ(ShownBlocks(menu), (std::vector<std::string>{"Crate"}));
    // Other conditional containers may exist in the scene, so the test compares the count before
    // and after instead of expecting a fixed number.
    const std::size_t blocksBefore = menu.world.ActiveScene().FindComponents<Tavrel::UI::EmptyContainerIf>().size();

    menu.world.App().Scenes().UnloadScene("Level");
    // The list still holds the emptied handles: the menu keeps refreshing over them.
    menu.world.StepFrames(3);
    EXPECT_FALSE((*items)[0] || (*items)[1]);
    // The label was given its text when the block was built, so it still reads "Crate" although
    // the object is gone and the naming function would now say "gone".
    EXPECT_EQ(ShownBlocks(menu), (std::vector<std::string>{"Crate"}));

    // Blocks go when their items leave the list, not when the objects die. Dropping the two empty
    // handles removes two blocks, and Lamp, now the first item, becomes the one shown.
    std::erase_if(*items, [](const Object& object) { return !object; });
    menu.world.StepFrames(3);
    EXPECT_EQ(UiDropdown(menu).Options(), (std::vector<std::string>{"Lamp"}));
    EXPECT_EQ(ShownBlocks(menu), (std::vector<std::string>{"Lamp"}));
    EXPECT_EQ(menu.world.ActiveScene().FindComponents<Tavrel::UI::EmptyContainerIf>().size(), blocksBefore - 2);
}

}  // namespace
