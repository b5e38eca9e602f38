/*
 * Tests which element a pointer hits and which object then receives its events. The first part
 * runs a table of scene changes against one point and compares the name of the topmost hit. The
 * second part presses, moves and lifts pointers, either by calling the router directly or by
 * feeding touches that RunFrame passes on, and compares the ordered list of recorded calls. That
 * list belongs to the test scene, so it can still be read after a handler has destroyed its object
 * or replaced the scene. The last test looks elements up by name.
 */
#include <gtest/gtest.h>

#include <functional>

#include "UiTestScene.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::ui::CanvasGroup;
using engine::ui::Image;
using uitest::Calls;
using uitest::PointerRecorder;

// Two canvases over the point (300, 300): "Popup" (sort order 1, made first) holds "Dialog";
// "Main" holds, in drawing order, "Background" (the whole screen), "First", and "Second" with
// its child "Badge".
class HitTestScene : public uitest::UiTestScene {
public:
    // Popup is made first so that hierarchy order alone would put Main on top; only its sort order
    // lifts it. Badge is placed relative to Second, so it covers 290 to 310 on both axes and
    // contains the point (300, 300).
    HitTestScene() {
        popup = MakeCanvas("Popup", 1);
        dialog = MakeElement("Dialog", popup->GetGameObject(), {250, 250}, {100, 100});
        main = MakeCanvas("Main", 0);
        background = MakeElement("Background", main->GetGameObject(), {0, 0}, {1080, 1920});
        first = MakeElement("First", main->GetGameObject(), {0, 0}, {500, 500});
        second = MakeElement("Second", main->GetGameObject(), {200, 200}, {500, 500});
        badge = MakeElement("Badge", *second, {90, 90}, {20, 20});
    }

    Ref<engine::ui::Canvas> popup;
    Ref<engine::ui::Canvas> main;
    Ref<GameObject> dialog, background, first, second, badge;
};

struct HitCase {
    const char* name;
    // May be empty, for a case that tests the scene as built.
    std::function<void(HitTestScene&)> setUp;
    glm::vec2 point;
    const char* expected;  // empty: nothing is hit
};

// Every case but two uses the point (300, 300), where all the elements overlap, so taking one away
// reveals the next below. The edge case uses (350, 350), exactly Dialog's upper-right corner. The
// last one needs Main disabled as well as a point outside Dialog, because Background fills the
// screen.
TEST(UiEventRouterTest, TheTopmostRaycastTargetIsHit) {
    const glm::vec2 p{300, 300};
    // With Popup out of the way, the order within Main decides the hit.
    auto hidePopup = [](HitTestScene& s) { s.popup->SetEnabled(false); };
    const HitCase cases[] = {
        {"a higher sort order wins over hierarchy order", {}, p, "Dialog"},
        {"a child draws over its parent", hidePopup, p, "Badge"},
        {"equal sort orders: later in the hierarchy on top", [](HitTestScene& s) { s.popup->SetSortOrder(0); }, p,
         "Badge"},
        {"a later sibling draws over an earlier one",
         [&](HitTestScene& s) {
             hidePopup(s);
             // Badge is Second's child and lies over it at this point, so it has to go before
             // Second can be hit.
             s.badge->SetActive(false);
         },
         p, "Second"},
        {"inactive objects are skipped", [](HitTestScene& s) { s.dialog->SetActive(false); }, p, "Badge"},
        {"non-raycast graphics let pointers through",
         [](HitTestScene& s) { s.dialog->GetComponent<Image>()->SetRaycastTarget(false); }, p, "Badge"},
        {"disabled graphics let pointers through",
         [&](HitTestScene& s) {
             hidePopup(s);
             s.second->GetComponent<Image>()->SetEnabled(false);
             // Disabling Second's image does not switch off its child. Badge would still take the
             // hit, so it is made transparent to pointers too.
             s.badge->GetComponent<Image>()->SetRaycastTarget(false);
         },
         p, "First"},
        {"a group that does not block raycasts lets its subtree through",
         [](HitTestScene& s) { s.popup->GetGameObject().AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); }, p,
         "Badge"},
        {"a non-interactable group lets its subtree through",
         [&](HitTestScene& s) {
             hidePopup(s);
             // The group covers the object it sits on as well as the children: both Second and
             // Badge drop out, which leaves First.
             s.second->AddComponent<CanvasGroup>()->SetInteractable(false);
         },
         p, "First"},
        {"a disabled group does nothing",
         [](HitTestScene& s) {
             auto group = s.dialog->AddComponent<CanvasGroup>();
             // This setting would let the pointer through to Badge; since the group is then
             // disabled, Dialog is still hit.
             group->SetBlocksRaycasts(false);
             group->SetEnabled(false);
         },
         p, "Dialog"},
        {"a group above the canvas applies to it",
         [](HitTestScene& s) {
             auto holder = s.GetScene().CreateGameObject("Holder");
             holder->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
             // The group now sits above the canvas object, so the search for groups must not stop
             // at the canvas.
             s.popup->GetTransform().SetParent(&holder->GetTransform());
         },
         p, "Badge"},
        {"a disabled nested canvas hides its elements",
         [](HitTestScene& s) {
             s.popup->SetEnabled(false);
             // The nested canvas takes its own object along with it: Second and Badge both vanish,
             // not just Badge.
             s.second->AddComponent<engine::ui::Canvas>()->SetEnabled(false);
         },
         p, "First"},
        {"world-space canvases take no pointers",
         [](HitTestScene& s) { s.popup->SetRenderMode(engine::ui::CanvasRenderMode::WorldSpace); }, p, "Badge"},
        {"text is a raycast target too",
         [](HitTestScene& s) {
             // Made without an image, so only the text can catch the pointer. No string is set,
             // which means the hit goes by the rect and not by glyphs.
             auto label = s.MakeElement("Label", *s.dialog, {0, 0}, {100, 100}, false);
             label->AddComponent<engine::ui::Text>();
         },
         p, "Label"},
        {"the rect's edges count", {}, {350, 350}, "Dialog"},
        {"nothing under the point", [](HitTestScene& s) { s.main->SetEnabled(false); }, {900, 1500}, ""},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(c.name);
        HitTestScene scene;
        // Calling an empty std::function would throw.
        if (c.setUp) {
            c.setUp(scene);
        }
        EXPECT_EQ(scene.HitName(c.point), c.expected);
    }
}

// Handle one kind of event each, to show which object a kind goes to.
class DownOnly : public engine::Behaviour, public engine::ui::IPointerDownHandler {
public:
    // Only a reference is kept, so the list must outlive the component.
    explicit DownOnly(Calls& calls) : m_calls(calls) {}
    void OnPointerDown(const engine::ui::PointerEventData&) override {
        m_calls.push_back(GetGameObject().Name() + ".Down");
    }

private:
    Calls& m_calls;
};

class DragOnly : public engine::Behaviour, public engine::ui::IDragHandler {
public:
    explicit DragOnly(Calls& calls) : m_calls(calls) {}
    void OnDrag(const engine::ui::PointerEventData&) override { m_calls.push_back(GetGameObject().Name() + ".Drag"); }

private:
    Calls& m_calls;
};

class RoutingTest : public ::testing::Test {
protected:
    // A spans x from 0 to 100 and B from 200 to 300, both with y from 0 to 100. The gap and the
    // space above them are free for presses that hit nothing.
    RoutingTest() {
        canvas = ui.MakeCanvas("Canvas");
        a = ui.MakeElement("A", canvas->GetGameObject(), {0, 0}, {100, 100});
        b = ui.MakeElement("B", canvas->GetGameObject(), {200, 0}, {100, 100});
        recorderA = a->AddComponent<PointerRecorder>(ui.calls);
        recorderB = b->AddComponent<PointerRecorder>(ui.calls);
    }

    uitest::UiTestScene ui;
    Ref<engine::ui::Canvas> canvas;
    Ref<GameObject> a, b;
    Ref<PointerRecorder> recorderA, recorderB;
};

TEST_F(RoutingTest, UpDragAndClickBelongToThePressedObject) {
    ui.router.PointerDown(0, {50, 50});
    ui.router.PointerUp(0, {50, 50});
    EXPECT_EQ(ui.calls, (Calls{"A.Down", "A.Up", "A.Click"}));

    // Dragged off A and let go over B: A gets the drags and the up, nobody the click.
    ui.calls.clear();
    ui.router.PointerDown(0, {50, 50});
    ui.router.PointerMove(0, {250, 50});
    ui.router.PointerMove(0, {250, 50});  // no movement, no drag
    ui.router.PointerUp(0, {250, 50});
    EXPECT_EQ(ui.calls, (Calls{"A.Down", "A.Drag", "A.Up"}));

    // Away and back again before the lift: still a click.
    ui.calls.clear();
    ui.router.PointerDown(0, {50, 50});
    ui.router.PointerMove(0, {250, 50});
    // The lift comes at a new place without a move before it, and that adds no drag. What counts
    // for the click is that (60, 60) is over A again.
    ui.router.PointerUp(0, {60, 60});
    EXPECT_EQ(ui.calls, (Calls{"A.Down", "A.Drag", "A.Up", "A.Click"}));

    // A press on nothing goes nowhere, even when released over an element.
    ui.calls.clear();
    ui.router.PointerDown(0, {500, 500});
    ui.router.PointerMove(0, {50, 50});
    ui.router.PointerUp(0, {50, 50});
    EXPECT_TRUE(ui.calls.empty());
}

TEST_F(RoutingTest, EventsGoToTheNearestHandlerAboveTheHitElement) {
    // The icon has no handlers: its parent A takes the press.
    ui.MakeElement("Icon", *a, {10, 10}, {20, 20});
    ui.router.PointerDown(0, {20, 20});
    // The pressed object is the one that handles the press, not the icon that was hit.
    EXPECT_EQ(ui.router.PressedObject(0), a);
    ui.router.PointerUp(0, {20, 20});
    EXPECT_EQ(ui.calls, (Calls{"A.Down", "A.Up", "A.Click"}));

    // A knob that only handles the down keeps the press; its drag-only parent takes the drags.
    auto holder = ui.MakeElement("Holder", canvas->GetGameObject(), {0, 300}, {300, 300}, false);
    holder->AddComponent<DragOnly>(ui.calls);
    auto knob = ui.MakeElement("Knob", *holder, {0, 0}, {100, 100});
    knob->AddComponent<DownOnly>(ui.calls);
    ui.calls.clear();
    ui.router.PointerDown(1, {50, 350});
    ui.router.PointerMove(1, {60, 350});
    ui.router.PointerUp(1, {60, 350});
    // Each kind of event looks for its own handler, so one press can serve two objects. The lift
    // leaves no entry because neither Knob nor Holder handles an up or a click.
    EXPECT_EQ(ui.calls, (Calls{"Knob.Down", "Holder.Drag"}));
}

TEST_F(RoutingTest, TouchesAreRoutedEachFrameWithTheirPositions) {
    ui.app.RunFrame();
    ui.touches.Press(3, {50, 50});
    ui.app.RunFrame();
    EXPECT_EQ(ui.calls, (Calls{"A.Down"}));
    ui.touches.Move(3, {70, 40});
    ui.app.RunFrame();
    ui.app.RunFrame();  // stationary: nothing
    EXPECT_EQ(ui.calls, (Calls{"A.Down", "A.Drag"}));
    EXPECT_EQ(recorderA->last.pointerId, 3);
    // The delta runs from the last position to the new one: (70 - 50, 40 - 50).
    EXPECT_EQ(recorderA->last.delta, glm::vec2(20, -10));
    // The press position stays where the finger went down, however far it has moved since.
    EXPECT_EQ(recorderA->last.pressPosition, glm::vec2(50, 50));
    ui.touches.Move(3, {80, 40});
    // The move and the release fall within one frame. The drag is delivered first, so the handler
    // learns the final position before the up and the click.
    ui.touches.Release(3);
    ui.app.RunFrame();
    EXPECT_EQ(ui.calls, (Calls{"A.Down", "A.Drag", "A.Drag", "A.Up", "A.Click"}));
    EXPECT_EQ(recorderA->last.position, glm::vec2(80, 40));

    // Two fingers at once, each with its own press; a cancelled touch is not a click.
    ui.calls.clear();
    ui.touches.Press(0, {50, 50});
    ui.touches.Press(1, {250, 50});
    ui.app.RunFrame();
    ui.touches.Release(1);
    ui.touches.Cancel(0);
    ui.app.RunFrame();
    // Touch 1 was released before touch 0 was cancelled, yet A's up comes first: the order of
    // these calls does not set the order of events. The cancelled touch still ends with an up, so
    // a pressed object is not left hanging.
    EXPECT_EQ(ui.calls, (Calls{"A.Down", "B.Down", "A.Up", "B.Up", "B.Click"}));
}

TEST_F(RoutingTest, HandlersMayDestroyAndDeactivateWhatTheyAreCalledFor) {
    // During a frame: A destroys itself on the press; the up of the next frame finds nothing.
    recorderA->after = [this](const std::string& kind) {
        if (kind == "Down") {
            ui.GetScene().Manager().Destroy(*a);
        }
    };
    ui.app.RunFrame();
    ui.touches.Press(0, {50, 50});
    ui.app.RunFrame();
    ui.touches.Release(0);
    ui.app.RunFrame();
    EXPECT_FALSE(a);
    EXPECT_EQ(ui.calls, (Calls{"A.Down"}));

    // Outside a frame a destroy frees at once, while the handler still runs.
    ui.calls.clear();
    recorderB->after = [this](const std::string& kind) {
        if (kind == "Up") {
            ui.GetScene().Manager().Destroy(*b);
        }
    };
    // A second recorder on the same object, without a callback. It shows whether the router goes
    // on to the next handler after the first one has destroyed the object.
    b->AddComponent<PointerRecorder>(ui.calls);
    ui.router.PointerDown(0, {250, 50});
    ui.router.PointerUp(0, {250, 50});
    EXPECT_FALSE(b);
    // Both recorders get the down. The first one's up destroys B, so the second gets no up and no
    // click follows.
    EXPECT_EQ(ui.calls, (Calls{"B.Down", "B.Down", "B.Up"}));

    // An up handler that hides the object stops the click.
    ui.calls.clear();
    auto c = ui.MakeElement("C", canvas->GetGameObject(), {0, 300}, {100, 100});
    auto recorderC = c->AddComponent<PointerRecorder>(ui.calls);
    recorderC->after = [&c](const std::string& kind) {
        if (kind == "Up") {
            c->SetActive(false);
        }
    };
    ui.router.PointerDown(0, {50, 350});
    ui.router.PointerUp(0, {50, 350});
    // The up is recorded before the callback hides C. The click is decided after that, when C is
    // no longer active.
    EXPECT_EQ(ui.calls, (Calls{"C.Down", "C.Up"}));
}

TEST_F(RoutingTest, AClickMayReplaceTheWholeScene) {
    ui.app.Scenes().RegisterScene("Next", [](engine::Scene&) {});
    recorderA->after = [this](const std::string& kind) {
        if (kind == "Click") {
            ui.app.Scenes().LoadScene("Next");  // outside a frame: the old scene goes at once
        }
    };
    // This recorder comes after the one that loads the scene, so it must no longer be called once
    // the click has removed them both.
    a->AddComponent<PointerRecorder>(ui.calls);
    ui.router.PointerDown(0, {50, 50});
    ui.router.PointerUp(0, {50, 50});
    EXPECT_EQ(ui.app.Scenes().ActiveScene()->Name(), "Next");
    EXPECT_FALSE(a);
    // Down and up reach both recorders, the click only the first.
    EXPECT_EQ(ui.calls, (Calls{"A.Down", "A.Down", "A.Up", "A.Up", "A.Click"}));
    // The new scene is empty; a hit here would mean that the router still held elements of the old
    // one.
    EXPECT_FALSE(ui.router.Raycast({50, 50}));
}

TEST_F(RoutingTest, NamedElementsAreFoundTopmostFirstAmongActiveOnes) {
    // The canvas's own object can be found by name too, not only the elements below it.
    EXPECT_EQ(ui.router.FindActiveObject("Canvas"), canvas->GetGameObject().GetRef());
    auto hidden = ui.MakeElement("Play", canvas->GetGameObject(), {0, 500}, {100, 100});
    auto shown = ui.MakeElement("Play", canvas->GetGameObject(), {0, 700}, {100, 100});
    auto onTop = ui.MakeElement("Play", canvas->GetGameObject(), {0, 900}, {100, 100});
    // The last one made would win as the topmost, so it is switched off to show that inactive
    // elements are passed over.
    onTop->SetActive(false);
    EXPECT_EQ(ui.router.FindActiveObject("Play"), shown);
    // The point is the element's centre: (0 + 50, 700 + 50).
    EXPECT_EQ(ui.router.ScreenPointOf("Play"), glm::vec2(50, 750));
    shown->SetActive(false);
    EXPECT_EQ(ui.router.FindActiveObject("Play"), hidden);
    hidden->SetActive(false);
    EXPECT_FALSE(ui.router.FindActiveObject("Play"));
    EXPECT_FALSE(ui.router.ScreenPointOf("Play"));
    // Objects outside canvases are not UI elements.
    ui.GetScene().CreateGameObject("Play");
    EXPECT_FALSE(ui.router.FindActiveObject("Play"));
}

}  // namespace
