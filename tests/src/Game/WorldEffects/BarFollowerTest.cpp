/*
 * Checks that an icon is kept at the end of a bar's fill. The fixture nests bar, fill area, icon
 * and follower under a canvas and hands the follower its references before the first frame. The
 * test then sets a fill amount, steps a frame and reads the icon's anchored position, since the
 * follower acts only while frames run.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <memory>

#include "Game/WorldEffects/BarFollower.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Screen.h"
#include "engine/testing/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/Support/GlmPrinters.h"

namespace {

using GRVN::Game::WorldEffects::BarFollower;

// A 300-wide fill area on a screen canvas, stretched by its anchors over a 200-wide span plus
// 100 of size delta, so that only the laid-out width gives 300.
class BarFollowerTest : public ::testing::Test {
protected:
    BarFollowerTest() {
        auto canvas = world.CreateGameObject("Canvas");
        canvas->AddComponent<engine::ui::Canvas>();
        auto bar = world.ActiveScene().CreateGameObject("Bar", &canvas->GetTransform());
        auto barRect = bar->AddComponent<engine::ui::RectTransform>();
        barRect->SetSizeDelta(glm::vec2(200.0f, 20.0f));
        auto area = world.ActiveScene().CreateGameObject("FillArea", &bar->GetTransform());
        areaRect = area->AddComponent<engine::ui::RectTransform>();
        areaRect->SetAnchorMin(glm::vec2(0.0f));
        areaRect->SetAnchorMax(glm::vec2(1.0f));
        areaRect->SetSizeDelta(glm::vec2(100.0f, 0.0f));
        fill = area->AddComponent<engine::ui::Image>();
        auto icon = world.ActiveScene().CreateGameObject("Icon", &bar->GetTransform());
        iconRect = icon->AddComponent<engine::ui::RectTransform>();
        // The height of 7 must survive each placement, as the follower may change only the
        // horizontal position.
        iconRect->SetAnchoredPosition(glm::vec2(0.0f, 7.0f));

        auto followerObject = world.ActiveScene().CreateGameObject("Follower", &bar->GetTransform());
        follower = followerObject->AddComponent<BarFollower>();
        // The screen and the three references are set before any frame is stepped, so the
        // follower's first update finds them all.
        follower->Construct(screen);
        follower->SetFillImage(fill);
        follower->SetIconToFollow(iconRect);
        follower->SetFillArea(areaRect);
    }

    engine::testing::World world;
    std::shared_ptr<engine::platform::Screen> screen = std::make_shared<engine::platform::Screen>();
    engine::Ref<engine::ui::RectTransform> areaRect;
    engine::Ref<engine::ui::RectTransform> iconRect;
    engine::Ref<engine::ui::Image> fill;
    engine::Ref<BarFollower> follower;
};

TEST_F(BarFollowerTest, TheIconFollowsTheFillsEndOnlyWhenTheFillChanges) {
    fill->SetFillAmount(0.0f);
    // Starts the icon away from 0, so that the first placement at an empty fill shows as a move.
    iconRect->SetAnchoredPosition(glm::vec2(55.0f, 7.0f));
    // The first frame places it, even at an empty fill.
    world.StepFrames(1);
    EXPECT_EQ(iconRect->AnchoredPosition(), glm::vec2(0.0f, 7.0f));

    fill->SetFillAmount(0.5f);
    world.StepFrames(1);
    // Half of the laid-out 300 is 150; the size delta of 100 alone would have given 50, and the
    // bar's 200 would have given 100.
    EXPECT_EQ(iconRect->AnchoredPosition(), glm::vec2(150.0f, 7.0f));

    // An unchanged fill leaves the icon where others put it.
    iconRect->SetAnchoredPosition(glm::vec2(10.0f, 7.0f));
    world.StepFrames(1);
    EXPECT_EQ(iconRect->AnchoredPosition(), glm::vec2(10.0f, 7.0f));
}

}  // namespace
