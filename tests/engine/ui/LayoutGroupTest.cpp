/*
 * Tests how a layout group places its children, and how a slider turns a pointer's place into a
 * value. The fixture builds a canvas at scale factor 1, so canvas units equal screen points and
 * the expected numbers can be read straight off the sizes. A layout test adds children, calls
 * Arrange on the outer group itself, and then compares screen rects or the group's own size. The
 * slider test stands apart from the fixture and sends its pointers through the event router.
 */
#include <gtest/gtest.h>

#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTestScene.h"

namespace {

using engine::ui::LayoutAxis;
using engine::ui::LayoutGroup;
using engine::ui::RectTransform;

// A canvas with a 400x1000 group at its lower-left corner, children added by the tests.
class LayoutGroupTest : public ::testing::Test {
protected:
    LayoutGroupTest() {
        canvas = ui.MakeCanvas("Canvas");
        groupObject = ui.MakeElement("Group", canvas->GetGameObject(), {0.0f, 0.0f}, {400.0f, 1000.0f}, false);
        group = groupObject->AddComponent<LayoutGroup>();
        group->SetSpacing(10.0f);
        group->SetPadding(5.0f);
    }

    // The position given here is a placeholder that Arrange replaces. In the vertical group the
    // height is kept, while the width gives way to the group's inner width.
    engine::Ref<engine::GameObject> Child(const std::string& name, glm::vec2 size) {
        return ui.MakeElement(name, *groupObject, {0.0f, 0.0f}, size);
    }

    // The child's rect on the screen (x, y of its lower-left corner, width, height).
    engine::math::Rect ScreenRect(engine::GameObject& child) {
        return *child.GetComponent<RectTransform>()->ScreenRect(ui.screen);
    }

    uitest::UiTestScene ui;
    engine::Ref<engine::ui::Canvas> canvas;
    engine::Ref<engine::GameObject> groupObject;
    engine::Ref<LayoutGroup> group;
};

TEST_F(LayoutGroupTest, VerticalChildrenStackFromTheTopAcrossTheGroupsWidth) {
    auto first = Child("First", {50.0f, 100.0f});
    auto second = Child("Second", {50.0f, 60.0f});
    // Arrange returns the length of the content along the axis, both paddings included: 180 here.
    EXPECT_FLOAT_EQ(group->Arrange(), 5.0f + 100.0f + 10.0f + 60.0f + 5.0f);
    const auto a = ScreenRect(*first);
    const auto b = ScreenRect(*second);
    EXPECT_FLOAT_EQ(a.x, 5.0f);
    // The inner width is 400 less a padding of 5 on each side, whatever width the child asked for.
    EXPECT_FLOAT_EQ(a.width, 390.0f);
    EXPECT_FLOAT_EQ(a.y + a.height, 995.0f);
    // The second child's top is at 885: one spacing below the first child's bottom, which is at
    // 895.
    EXPECT_FLOAT_EQ(b.y + b.height, 995.0f - 100.0f - 10.0f);
    EXPECT_FLOAT_EQ(b.height, 60.0f);
}

TEST_F(LayoutGroupTest, HiddenAndIgnoringChildrenTakeNoPlace) {
    auto first = Child("First", {50.0f, 100.0f});
    auto hidden = Child("Hidden", {50.0f, 100.0f});
    auto ignoring = Child("Ignoring", {50.0f, 100.0f});
    auto last = Child("Last", {50.0f, 100.0f});
    hidden->SetActive(false);
    ignoring->AddComponent<engine::ui::LayoutElement>()->SetIgnoreLayout(true);
    group->Arrange();
    const auto a = ScreenRect(*first);
    const auto d = ScreenRect(*last);
    // The gap is a single spacing. If either skipped child held a place, it would grow by 110,
    // that child's height of 100 and one more spacing.
    EXPECT_FLOAT_EQ(a.y - (d.y + d.height), 10.0f);
}

TEST_F(LayoutGroupTest, ANestedGroupIsLaidOutBeforeItsParentPlacesIt) {
    auto row = Child("Row", {0.0f, 80.0f});
    auto rowGroup = row->AddComponent<LayoutGroup>();
    rowGroup->SetAxis(LayoutAxis::Horizontal);
    rowGroup->SetFitContent(true);
    ui.MakeElement("Left", *row, {0.0f, 0.0f}, {30.0f, 10.0f});
    auto right = ui.MakeElement("Right", *row, {0.0f, 0.0f}, {70.0f, 10.0f});
    auto after = Child("After", {50.0f, 40.0f});
    // Only the outer group is told to arrange; the row's children get their places through it.
    group->Arrange();
    const auto r = ScreenRect(*right);
    // The row keeps the default spacing and padding, which add nothing here: the outer padding of
    // 5 and Left's width of 30 put Right at 35.
    EXPECT_FLOAT_EQ(r.x, 5.0f + 30.0f);
    // Across its axis the row stretches its children, so Right goes from a height of 10 to the
    // row's 80.
    EXPECT_FLOAT_EQ(r.height, 80.0f);
    const auto b = ScreenRect(*after);
    EXPECT_FLOAT_EQ(b.y + b.height, 995.0f - 80.0f - 10.0f);
}

TEST_F(LayoutGroupTest, AGroupThatFitsItsContentTakesItsLengthAlongItsAxis) {
    group->SetFitContent(true);
    Child("First", {50.0f, 100.0f});
    Child("Second", {50.0f, 60.0f});
    group->Arrange();
    // The fitted length, 5 + 100 + 10 + 60 + 5, replaces the height of 1000 set by the fixture.
    EXPECT_FLOAT_EQ(groupObject->GetComponent<RectTransform>()->SizeDelta().y, 180.0f);
}

TEST(SliderPointerTest, APressOrDragSetsTheValueFromThePointersPlaceAcrossTheSlider) {
    uitest::UiTestScene ui;
    auto canvas = ui.MakeCanvas("Canvas");
    auto object = ui.MakeElement("Slider", canvas->GetGameObject(), {100.0f, 100.0f}, {200.0f, 50.0f});
    auto slider = object->AddComponent<engine::ui::Slider>();
    slider->SetRange(0.0f, 10.0f);
    std::vector<float> changes;
    slider->onValueChanged.AddListener(engine::Delegate<float>([&](float value) { changes.push_back(value); }));
    ui.router.PointerDown(0, {150.0f, 120.0f});
    ui.router.PointerMove(0, {400.0f, 120.0f});
    ui.router.PointerUp(0, {400.0f, 120.0f});
    // The slider spans x from 100 to 300. A press at 150 is a quarter of the way, so 2.5 of 10;
    // the drag to 400 is past the right end and is held at 10. The lift at the same place reports
    // no further change.
    EXPECT_EQ(changes, (std::vector<float>{2.5f, 10.0f}));
    slider->SetInteractable(false);
    // This press is at the left end and would set 0 if the slider still took input.
    ui.router.PointerDown(0, {100.0f, 120.0f});
    EXPECT_FLOAT_EQ(slider->Value(), 10.0f);
}

}  // namespace
