/*
 * Checks the debug menu as a whole: the order of its pages, showing and hiding it, and which page
 * is open. Each test builds a menu from small test pages, operates it through the controller or a
 * page's toggle, and steps frames so that the change reaches the pages. The later tests follow the
 * hooks a page receives and a block whose condition turns false while a page inside it is open.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "QModules/Tavrel/DebugMenuController.h"
#include "QModules/Tavrel/UI/EmptyContainerIf.h"
#include "engine/ui/LayoutElement.h"
#include "src/QModules/Tavrel/TavrelTestMenu.h"

namespace {

using tavreltest::TestPage;
using Calls = std::vector<std::string>;

std::shared_ptr<Tavrel::ADebugMenu> Page(const std::string& name, Calls* calls = nullptr,
                                         std::function<void(Tavrel::IContainer&)> build = {}) {
    return std::make_shared<TestPage>(name, calls, std::move(build));
}

TEST(DebugMenuControllerTest, PagesAreSortedByCodeUnitAndTheMenuStartsHidden) {
    tavreltest::MenuWorld menu;
    // Capital letters have lower code units than small ones (B is 66, Z is 90, a is 97), so
    // "alpha" comes last although a dictionary would put it first.
    auto& controller = menu.MakeMenu({Page("alpha"), Page("Zeta"), Page("Beta")});
    std::vector<std::string> names;
    for (const auto& page : controller.Menus()) {
        names.push_back(page->Name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Beta", "Zeta", "alpha"}));
    EXPECT_FALSE(controller.IsDebugMenuShown());
    controller.OnDebugButtonPressed();
    EXPECT_TRUE(controller.IsDebugMenuShown());
    controller.OnDebugButtonPressed();
    EXPECT_FALSE(controller.IsDebugMenuShown());
}

TEST(DebugMenuControllerTest, WithoutPagesTheButtonStillShowsAndHidesTheEmptyMenu) {
    tavreltest::MenuWorld menu;
    auto& controller = menu.MakeMenu({});
    controller.OnDebugButtonPressed();
    EXPECT_TRUE(controller.IsDebugMenuShown());
    controller.SetDebugMenuShown(false);
    EXPECT_FALSE(controller.IsDebugMenuShown());
}

TEST(DebugMenuControllerTest, OnePageOfALevelIsOpenAtATimeAndKeepsItsStateWhileTheMenuIsHidden) {
    tavreltest::MenuWorld menu;
    auto& controller = menu.MakeMenu({Page("A"), Page("B")});
    controller.SetDebugMenuShown(true);
    menu.world.StepFrames(1);
    menu.PageToggle("A")->SetIsOn(true);
    menu.world.StepFrames(1);
    // Opening B is what closes A: nothing turns A off directly.
    menu.PageToggle("B")->SetIsOn(true);
    menu.world.StepFrames(2);
    EXPECT_FALSE(menu.PageToggle("A")->IsOn());
    EXPECT_TRUE(menu.PageToggle("B")->IsOn());

    // Hiding the menu is not the same as closing the page: B is still on when the menu returns.
    controller.SetDebugMenuShown(false);
    menu.world.StepFrames(1);
    controller.SetDebugMenuShown(true);
    menu.world.StepFrames(1);
    EXPECT_TRUE(menu.PageToggle("B")->IsOn());

    // A level may have no page open at all, and closing B does not bring A back.
    menu.PageToggle("B")->SetIsOn(false);
    menu.world.StepFrames(1);
    EXPECT_FALSE(menu.PageToggle("A")->IsOn());
    EXPECT_FALSE(menu.PageToggle("B")->IsOn());
}

TEST(DebugMenuControllerTest, APageHearsItsHooksOnlyWhileOpen) {
    tavreltest::MenuWorld menu;
    Calls calls;
    auto& controller = menu.MakeMenu({Page("A", &calls)});
    menu.world.StepFrames(2);
    EXPECT_TRUE(calls.empty());
    controller.SetDebugMenuShown(true);
    menu.world.StepFrames(1);
    menu.PageToggle("A")->SetIsOn(true);
    menu.world.StepFrames(1);
    // The page's toggle is left on, yet hiding the menu still tells the page that it changed to
    // false and disables it. Two more frames follow, and the single Update in the expected list
    // shows that a hidden page gets none.
    controller.SetDebugMenuShown(false);
    menu.world.StepFrames(2);
    EXPECT_EQ(calls, (Calls{"A.OnEnable", "A.Changed(true)", "A.Update", "A.Changed(false)", "A.OnDisable"}));
}

TEST(DebugMenuControllerTest, AFalseConditionHidesItsBlockWithItsPlaceAndClosesAPageOpenedInside) {
    tavreltest::MenuWorld menu;
    bool shown = true;
    // Filled by the page's build function, so it may be used only after the page has been built.
    Tavrel::UI::EmptyContainerIf* block = nullptr;
    auto& controller = menu.MakeMenu({Page("Outer", nullptr, [&](Tavrel::IContainer& container) {
        block =
            &container.ShowIfEx([&] { return shown; },
                                [](Tavrel::IContainer& inner) { inner.Section("Inner", [](Tavrel::IContainer&) {}); });
    })});
    controller.SetDebugMenuShown(true);
    menu.world.StepFrames(1);
    menu.PageToggle("Outer")->SetIsOn(true);
    menu.world.StepFrames(1);
    menu.PageToggle("Inner")->SetIsOn(true);
    menu.world.StepFrames(1);
    ASSERT_TRUE(menu.PageToggle("Inner")->IsOn());
    auto* inner = menu.PageToggle("Inner");
    // The handle is taken while the block is shown, so the same toggle can be checked later
    // without searching for it by name.
    const engine::Ref<engine::GameObject> innerToggle = inner->GetGameObject().GetRef();

    shown = false;
    menu.world.StepFrames(2);
    EXPECT_FALSE(block->IsShown());
    EXPECT_FALSE(block->content->ActiveSelf());
    // Making the content inactive hides it, but the block itself would still take up room;
    // ignoring it in the layout closes the gap.
    EXPECT_TRUE(block->layoutElement->IgnoreLayout());
    shown = true;
    menu.world.StepFrames(2);
    EXPECT_TRUE(block->content->ActiveSelf());
    EXPECT_FALSE(block->layoutElement->IgnoreLayout());
    // Showing the block again does not reopen the page: its toggle was switched off when the block
    // was hidden.
    EXPECT_FALSE(innerToggle->GetComponent<engine::ui::Toggle>()->IsOn());
}

}  // namespace
