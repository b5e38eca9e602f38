/*
 * Builds small UI scenes, flattens them into a draw list and checks the order, place, size and
 * colour of what comes out. The fixture holds one scene and one list: a test arranges canvases and
 * elements, collects, then reads the quads and texts of that latest collect. Quads are in painting
 * order, so later ones cover earlier ones, and a text's quadIndex tells how many quads lie beneath
 * it. Rects and font sizes are expected in screen points, with the canvas scale already applied.
 * World-space canvases join in when a camera is passed to the collect.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/UiDrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestScene.h"

namespace {

using engine::math::Rect;
using engine::render::UiDrawList;
using engine::render::UiQuad;

class UiDrawListTest : public ::testing::Test {
protected:
    // Passes no camera, so world-space canvases stay out. The result refers to the list's own
    // storage, so the next collect changes what an earlier reference shows.
    const std::vector<UiQuad>& Collect() {
        list.Collect(scene.app, scene.screen);
        return list.Quads();
    }

    // The object must carry an Image, since the component is used without a check.
    static void Paint(engine::GameObject& object, const glm::vec4& color) {
        object.GetComponent<engine::ui::Image>()->SetColor(color);
    }

    uitest::UiTestScene scene;
    UiDrawList list;
};

const glm::vec4 RED{1, 0, 0, 1};
const glm::vec4 GREEN{0, 1, 0, 1};
const glm::vec4 BLUE{0, 0, 1, 1};

TEST_F(UiDrawListTest, ImagesComeInDrawingOrderWithTheirScreenRectsColoursAndFill) {
    auto canvas = scene.MakeCanvas("Canvas", 0, 2.0f);
    // Scale 2 doubles position and size alike: {10, 20} and {100, 50} give the rect {20, 40, 200,
    // 100}.
    auto back = scene.MakeElement("Back", canvas->GetGameObject(), {10, 20}, {100, 50});
    auto front = scene.MakeElement("Front", canvas->GetGameObject(), {0, 0}, {40, 40});
    // Offsets add up along the parents before scaling: (10 + 5) * 2 = 30 and (20 + 5) * 2 = 50.
    auto child = scene.MakeElement("Child", *back, {5, 5}, {10, 10});
    Paint(*back, RED);
    Paint(*front, GREEN);
    Paint(*child, BLUE);
    // A quarter fill narrows the quad from 80 points to 20 and leaves its height at 80.
    front->GetComponent<engine::ui::Image>()->SetFillAmount(0.25f);

    // Children over their parent, later siblings over both; canvas units are two screen points.
    EXPECT_EQ(Collect(),
              (std::vector<UiQuad>{
                  {Rect{20, 40, 200, 100}, RED}, {Rect{30, 50, 20, 20}, BLUE}, {Rect{0, 0, 20, 80}, GREEN}}));

    // A second collect replaces the list rather than adding to it.
    child->SetActive(false);
    // Back and Front remain; an appended list would hold 3 + 2 = 5 quads.
    EXPECT_EQ(Collect().size(), 2u);
}

TEST_F(UiDrawListTest, CanvasesGoBySortOrderAndHiddenPartsAreLeftOut) {
    // Top is made before Bottom but must be painted after it, so creation order can't produce the
    // expected result.
    auto top = scene.MakeCanvas("Top", 5);
    auto bottom = scene.MakeCanvas("Bottom", -1);
    auto world = scene.MakeCanvas("World");
    world->SetRenderMode(engine::ui::CanvasRenderMode::WorldSpace);
    scene.MakeElement("InWorld", world->GetGameObject(), {0, 0}, {10, 10});
    Paint(*scene.MakeElement("OnTop", top->GetGameObject(), {0, 0}, {10, 10}), RED);
    Paint(*scene.MakeElement("Below", bottom->GetGameObject(), {0, 0}, {10, 10}), GREEN);

    auto disabledImage = scene.MakeElement("DisabledImage", bottom->GetGameObject(), {0, 0}, {10, 10});
    disabledImage->GetComponent<engine::ui::Image>()->SetEnabled(false);
    auto nested = scene.MakeElement("Nested", bottom->GetGameObject(), {0, 0}, {10, 10}, false);
    nested->AddComponent<engine::ui::Canvas>()->SetEnabled(false);
    // This element's own image is enabled; it is the disabled canvas above it that hides it.
    scene.MakeElement("InDisabledNested", *nested, {0, 0}, {10, 10});
    // A zero width leaves no area to paint, just as the zero fill amount of the next element does.
    scene.MakeElement("NoArea", bottom->GetGameObject(), {0, 0}, {0, 10});
    scene.MakeElement("Empty", bottom->GetGameObject(), {0, 0}, {10, 10})
        ->GetComponent<engine::ui::Image>()
        ->SetFillAmount(0.0f);

    auto faded = scene.MakeElement("Faded", bottom->GetGameObject(), {0, 0}, {10, 10}, false);
    faded->AddComponent<engine::ui::CanvasGroup>()->SetAlpha(0.5f);
    Paint(*scene.MakeElement("InFaded", *faded, {0, 0}, {10, 10}), glm::vec4(0, 0, 1, 0.5f));
    // This group lies above Faded's, and alphas multiply down the tree: Below gets 1 * 0.5 = 0.5,
    // InFaded gets 0.5 * 0.5 * 0.5 = 0.125.
    bottom->GetGameObject().AddComponent<engine::ui::CanvasGroup>()->SetAlpha(0.5f);

    const std::vector<UiQuad>& quads = Collect();
    // Three quads are left: Below, InFaded and OnTop. The assertion ends the test before a shorter
    // list could be indexed out of range.
    ASSERT_EQ(quads.size(), 3u);
    EXPECT_EQ(quads[0].color, glm::vec4(0, 1, 0, 0.5f));
    EXPECT_EQ(quads[1].color, glm::vec4(0, 0, 1, 0.125f));
    EXPECT_EQ(quads[2].color, RED);

    // One canvas is switched off through its component and the other through its object, and both
    // ways must hide the elements below.
    bottom->SetEnabled(false);
    top->GetGameObject().SetActive(false);
    EXPECT_TRUE(Collect().empty());
}

TEST_F(UiDrawListTest, TextsKeepTheirCharactersPlaceAndTheQuadsTheyGoBetween) {
    auto canvas = scene.MakeCanvas("Canvas", 0, 2.0f);
    auto back = scene.MakeElement("Back", canvas->GetGameObject(), {0, 0}, {200, 100});
    // Made without an image, so the label adds a text but no quad.
    auto label = scene.MakeElement("Label", *back, {0, 0}, {100, 25}, false);
    auto front = scene.MakeElement("Front", canvas->GetGameObject(), {0, 0}, {10, 10});
    auto text = label->AddComponent<engine::ui::Text>();
    text->SetFontSize(20);
    text->SetColor({1, 1, 1, 0.5f});
    text->SetAlignment(engine::ui::TextAnchor::UpperRight);
    Collect();
    EXPECT_TRUE(list.Texts().empty()) << "an empty label draws nothing";

    text->SetText("Play");
    auto second = scene.MakeElement("Second", *front, {0, 0}, {10, 10}, false)->AddComponent<engine::ui::Text>();
    // The bytes d0 98 form one two-byte UTF-8 character; it and the line break must come through
    // unchanged.
    second->SetText("\xd0\x98\n2");
    ASSERT_EQ(Collect().size(), 2u);
    ASSERT_EQ(list.Texts().size(), 2u);
    const engine::render::UiText& play = list.Texts()[0];
    EXPECT_EQ(list.TextOf(play), "Play");
    EXPECT_EQ(play.rect, (Rect{0, 0, 200, 50}));
    EXPECT_EQ(play.color, glm::vec4(1, 1, 1, 0.5f));
    EXPECT_FLOAT_EQ(play.fontSize, 40.0f) << "canvas units become screen points";
    EXPECT_EQ(play.alignment, engine::ui::TextAnchor::UpperRight);
    EXPECT_EQ(play.quadIndex, 1u) << "over the back quad, under the front one";
    EXPECT_EQ(list.TextOf(list.Texts()[1]), "\xd0\x98\n2");
    // Second hangs under Front, so both quads are painted before it.
    EXPECT_EQ(list.Texts()[1].quadIndex, 2u);

    // Rich-text tags are markup, not characters; a lone '<' is a character.
    text->SetText("<size=48>12</size> <b>a</b> < <color=#FF0000>b</color> <unknown>");
    Collect();
    // The text is fetched from the list again because the collect has rebuilt it, so the earlier
    // play reference no longer serves.
    EXPECT_EQ(list.TextOf(list.Texts()[0]), "12 a < b <unknown>");

    text->SetColor({1, 1, 1, 0});
    second->SetFontSize(0);
    Collect();
    EXPECT_TRUE(list.Texts().empty()) << "invisible and sizeless labels are left out";
}

TEST_F(UiDrawListTest, WorldCanvasesFaceTheCameraAtTheirDepthFarthestFirstUnderTheScreen) {
    auto camera = scene.GetScene().CreateGameObject("Camera")->AddComponent<engine::render::Camera>();
    auto worldCanvas = [this](const char* name, const glm::vec3& position, const glm::vec4& color) {
        auto object = scene.GetScene().CreateGameObject(name);
        object->GetTransform().SetPosition(position);
        // At a hundredth of a metre per unit, the 100 by 100 canvas becomes a square of one metre.
        object->GetTransform().SetLocalScale(glm::vec3(0.01f));
        object->AddComponent<engine::ui::Canvas>()->SetRenderMode(engine::ui::CanvasRenderMode::WorldSpace);
        object->AddComponent<engine::ui::RectTransform>()->SetSizeDelta({100, 100});
        Paint(*scene.MakeElement("Bar", *object, {0, 0}, {100, 100}), color);
    };
    // Near is created before Far, so the expected farthest-first order has to come from depth.
    worldCanvas("Near", {0, 0, 10}, RED);
    worldCanvas("Far", {0, 0, 20}, GREEN);
    worldCanvas("Behind", {0, 0, -10}, BLUE);
    Paint(*scene.MakeElement("Overlay", scene.MakeCanvas("Screen")->GetGameObject(), {0, 0}, {10, 10}), BLUE);

    // The scene does contain a camera, but it counts only when handed to the collect.
    EXPECT_EQ(Collect().size(), 1u) << "without a camera only the screen canvas";

    list.Collect(scene.app, scene.screen, camera.Get());
    const std::vector<UiQuad>& quads = list.Quads();
    ASSERT_EQ(quads.size(), 3u) << "the canvas behind the camera is left out";
    EXPECT_EQ(quads[0].color, GREEN);
    EXPECT_EQ(quads[1].color, RED);
    EXPECT_EQ(quads[2].color, BLUE);
    // Both canvases stand on the camera's axis, so their quads must be centred on the screen.
    const glm::vec2 centre = 0.5f * scene.screen.Size();
    EXPECT_NEAR(quads[1].rect.Center().x, centre.x, 1e-3f);
    EXPECT_NEAR(quads[1].rect.Center().y, centre.y, 1e-3f);
    EXPECT_NEAR(quads[1].rect.width, 2.0f * quads[0].rect.width, 1e-3f) << "twice as near, twice as large";
    // One metre at ten metres covers this share of a 60-degree view's height.
    EXPECT_NEAR(quads[1].rect.height, scene.screen.Size().y / (20.0f * std::tan(glm::radians(30.0f))), 1e-2f);
}

}  // namespace
