/*
 * Tests how trackers record which properties of a rect a layout drives. Each test puts a panel on
 * a canvas, lets one or two trackers Add flags for its RectTransform, and checks the rect's driven
 * flags, the log, or just that the calls return. A rect's driven set is the union of what its
 * trackers hold, so one tracker's Clear or destruction takes away only its own share.
 */
#include <gtest/gtest.h>

#include <memory>

#include "UiTestScene.h"
#include "engine/testing/LogCapture.h"
#include "engine/ui/DrivenRectTransformTracker.h"

namespace {

using engine::ui::DrivenRectProperties;
using engine::ui::DrivenRectTransformTracker;
using engine::ui::RectTransform;

TEST(DrivenRectTransformTrackerTest, DeclaresAndReleasesPerTracker) {
    uitest::UiTestScene ui;
    auto canvas = ui.MakeCanvas("Canvas");
    auto object = ui.MakeElement("Panel", canvas->GetGameObject(), {0, 0}, {10, 10}, false);
    auto rect = object->GetComponent<RectTransform>();
    EXPECT_EQ(rect->DrivenProperties(), DrivenRectProperties::None);

    DrivenRectTransformTracker anchors;
    anchors.Add(*rect, DrivenRectProperties::AnchorMin);
    anchors.Add(*rect, DrivenRectProperties::AnchorMax);
    auto size = std::make_unique<DrivenRectTransformTracker>();
    size->Add(*rect, DrivenRectProperties::SizeDelta);
    EXPECT_EQ(rect->DrivenProperties(),
              DrivenRectProperties::AnchorMin | DrivenRectProperties::AnchorMax | DrivenRectProperties::SizeDelta);
    // IsDriven is true as soon as one flag of the mask is driven: AnchorMax is, Pivot is not, and
    // the pair still passes.
    EXPECT_TRUE(rect->IsDriven(DrivenRectProperties::AnchorMax | DrivenRectProperties::Pivot));
    EXPECT_FALSE(rect->IsDriven(DrivenRectProperties::Pivot));

    // Letting go of one tracker keeps what the other drives; destroying a tracker lets go.
    anchors.Clear();
    EXPECT_EQ(rect->DrivenProperties(), DrivenRectProperties::SizeDelta);
    size.reset();
    EXPECT_EQ(rect->DrivenProperties(), DrivenRectProperties::None);
    // Declaring locks nothing.
    rect->SetSizeDelta({5, 5});
    EXPECT_EQ(rect->SizeDelta(), glm::vec2(5, 5));
}

TEST(DrivenRectTransformTrackerTest, WarnsWhenTwoLayoutsDriveOneValue) {
    // The capture starts before the scene is built, so the empty check below also covers whatever
    // building it logs.
    engine::testing::LogCapture logs;
    uitest::UiTestScene ui;
    auto canvas = ui.MakeCanvas("Canvas");
    auto object = ui.MakeElement("Panel", canvas->GetGameObject(), {0, 0}, {10, 10}, false);
    auto rect = object->GetComponent<RectTransform>();
    DrivenRectTransformTracker first;
    DrivenRectTransformTracker second;
    first.Add(*rect, DrivenRectProperties::AnchorMin | DrivenRectProperties::Pivot);
    // Adding Pivot again through the same tracker is no conflict; the warning needs a different
    // tracker.
    first.Add(*rect, DrivenRectProperties::Pivot);
    EXPECT_TRUE(logs.Entries().empty());
    second.Add(*rect, DrivenRectProperties::Pivot | DrivenRectProperties::SizeDelta | DrivenRectProperties::AnchorMin);
    // One Add gives one entry however many flags clash. SizeDelta is not named in it because first
    // never claimed it.
    ASSERT_EQ(logs.Entries().size(), 1u);
    EXPECT_EQ(logs.Entries()[0].text, "[RectTransform] 'Panel': AnchorMin, Pivot already driven by another layout");
}

TEST(DrivenRectTransformTrackerTest, SkipsRectsDestroyedBeforeItClears) {
    auto tracker = std::make_unique<DrivenRectTransformTracker>();
    {
        uitest::UiTestScene ui;
        auto canvas = ui.MakeCanvas("Canvas");
        auto object = ui.MakeElement("Panel", canvas->GetGameObject(), {0, 0}, {10, 10}, false);
        tracker->Add(*object->GetComponent<RectTransform>(), DrivenRectProperties::Scale);
    }
    // The scene and its rect died at the closing brace while the tracker lived on. There is
    // nothing to compare here: the test passes if Clear, and then the destructor, get through with
    // the rect gone.
    tracker->Clear();
    tracker.reset();
}
}  // namespace
