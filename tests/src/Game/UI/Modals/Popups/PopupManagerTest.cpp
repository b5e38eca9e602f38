/*
 * Drives PopupManager mainly by sending show and hide events on the bus, then reads the popups
 * parent, the canvas, the background, the asset reference counts, the log and the journal written
 * by the recording popups. A show turns the canvas on at once, but its popup arrives a frame
 * later, so the tests step a frame between a request and its result. Duplicates, hides, failures
 * and disposal are placed before, within or after that wait to check what the manager undoes.
 * StartManager has to run first, as it builds the objects and initialises the manager.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Game/UI/Modals/Popups/PopupManager.h"
#include "PopupsTestWorld.h"
#include "engine/async/Awaitables.h"

namespace GRVN::Game::UI::Modals::Popups {
namespace {

using Data::CreatedPopup;
using Data::PopupInfo;
using Data::PopupType;
using Strings = std::vector<std::string>;
using Testing::AssetOf;
using Testing::LabelMetadata;
using Testing::PopupsTestWorld;

class PopupManagerTest : public ::testing::Test, public PopupsTestWorld {};

TEST_F(PopupManagerTest, ShowsEachListedTypeFromItsTemplateAndHidesDestroysAndReleasesIt) {
    StartManager();
    // StartManager enables the canvas before it initialises the manager, so finding it off shows
    // that initialising turned it off.
    EXPECT_FALSE(canvas->IsEnabled());
    for (PopupType type :
         {PopupType::Settings, PopupType::Tutorial, PopupType::TimerRespawn, PopupType::MatchResults}) {
        const std::string name(engine::EnumToString(type));
        SCOPED_TRACE(name);
        journal.clear();

        Show(type, false, std::make_shared<LabelMetadata>("for " + name));
        EXPECT_TRUE(canvas->IsEnabled());
        EXPECT_TRUE(Popups().empty());  // the template loads in the next frame
        world.StepFrames(1);
        const std::vector<engine::Ref<BasePopup>> popups = Popups();
        ASSERT_EQ(popups.size(), 1u);
        EXPECT_EQ(popups[0]->PopupType(), type);
        EXPECT_TRUE(popups[0]->GetGameObject().ActiveInHierarchy());
        // The order matters: the metadata is already readable in OnSetup, and the listeners are in
        // place before OnShown.
        EXPECT_EQ(journal, (Strings{name + " OnSetup for " + name, name + " AddListeners", name + " OnShown"}));
        EXPECT_EQ(References(AssetOf(type)), 1);

        Hide(type);
        EXPECT_EQ(journal, (Strings{name + " OnSetup for " + name, name + " AddListeners", name + " OnShown",
                                    name + " RemoveListeners", name + " OnHidden"}));
        // Outside a frame destruction is immediate, so the reference is empty as soon as Hide
        // returns.
        EXPECT_FALSE(popups[0]);
        EXPECT_FALSE(canvas->IsEnabled());
        EXPECT_EQ(References(AssetOf(type)), 0);
    }
    EXPECT_TRUE(Warnings().empty());
    EXPECT_TRUE(Errors().empty());
}

TEST_F(PopupManagerTest, TypesWithoutASettingsEntryAreNotFoundAndLeaveTheCanvasAsItWas) {
    StartManager();
    // Neither type is in AllPopups, so the lookup fails and no load is started.
    for (PopupType type : {PopupType::None, PopupType::TeamMatchResults}) {
        Show(type, true);
    }
    world.StepFrames(1);
    EXPECT_FALSE(canvas->IsEnabled());

    Show(PopupType::Settings, false);
    world.StepFrames(1);
    Show(PopupType::TeamMatchResults, true);
    Hide(PopupType::None);
    world.StepFrames(1);
    EXPECT_TRUE(canvas->IsEnabled());
    // Settings was shown without a background and the rejected request asked for one, so a
    // background still off shows that the lookup comes before any change to it.
    EXPECT_FALSE(background->IsEnabled());
    EXPECT_EQ(ObjectsUnderParent(), 1u);
    EXPECT_EQ(Errors(), Logged({"[PopupManager] OnShowPopupEvent: popupType None not found in m_popupsInfo",
                                "[PopupManager] OnShowPopupEvent: popupType TeamMatchResults not found in m_popupsInfo",
                                "[PopupManager] OnShowPopupEvent: popupType TeamMatchResults not found in m_popupsInfo",
                                "[PopupManager] OnHidePopupEvent: popupType None not found in m_popupsInfo"}));
}

TEST_F(PopupManagerTest, ADuplicateShowIsDroppedWithAWarningWhileLoadingAndWhileShown) {
    StartManager();
    // The first request asks for the background and the two repeats ask for none, so a repeat that
    // got through would turn it off.
    Show(PopupType::Settings, true);
    Show(PopupType::Settings, false);  // loading
    world.StepFrames(1);
    Show(PopupType::Settings, false);  // shown
    world.StepFrames(1);

    EXPECT_EQ(Popups().size(), 1u);
    EXPECT_EQ(journal, (Strings{"Settings OnSetup no metadata", "Settings AddListeners", "Settings OnShown"}));
    EXPECT_TRUE(background->IsEnabled());  // dropped requests do not touch the background
    EXPECT_EQ(Warnings(), Logged({"[PopupManager] OnShowPopupEvent: popupType Settings is already instantiated",
                                  "[PopupManager] OnShowPopupEvent: popupType Settings is already instantiated"}));
}

TEST_F(PopupManagerTest, APopupClosedTwiceIsHiddenOnceAndTheSecondCloseIsWarned) {
    StartManager();
    Show(PopupType::Settings);
    world.StepFrames(1);
    const engine::Ref<BasePopup> popup = Popups().at(0);

    // Inside a frame the first close leaves the object alive until the frame's end, so the second
    // call still has a popup to run on. Outside a frame the first call would already have emptied
    // the reference.
    RunInFrame([&] {
        popup->ClosePopup();
        popup->ClosePopup();
    });
    EXPECT_FALSE(popup);
    EXPECT_EQ(ObjectsUnderParent(), 0u);
    EXPECT_EQ(journal, (Strings{"Settings OnSetup no metadata", "Settings AddListeners", "Settings OnShown",
                                "Settings RemoveListeners", "Settings OnHidden"}));
    // The second close reaches the manager as a hide for a type it no longer holds, which gives a
    // warning instead of a second OnHidden.
    EXPECT_EQ(Warnings(), Logged({"[PopupManager] OnHidePopupEvent: popupType Settings is not instantiated"}));

    // The type can be shown again, from a fresh load.
    Show(PopupType::Settings);
    world.StepFrames(1);
    EXPECT_EQ(Popups().size(), 1u);
    // One and not two: closing the first popup released its reference before this load took a new
    // one.
    EXPECT_EQ(References(AssetOf(PopupType::Settings)), 1);
}

TEST_F(PopupManagerTest, TheCanvasStaysOnUntilTheLastPopupCloses) {
    StartManager();
    Show(PopupType::Settings);
    Show(PopupType::Tutorial);
    world.StepFrames(1);
    EXPECT_EQ(Popups().size(), 2u);

    Hide(PopupType::Settings);
    EXPECT_TRUE(canvas->IsEnabled());
    Hide(PopupType::Tutorial);
    EXPECT_FALSE(canvas->IsEnabled());
}

TEST(PopupManagerCasesTest, TheBackgroundFollowsTheLatestRequestAndHidingLeavesIt) {
    struct Case {
        bool first;
        bool second;
    };
    // In the first case the background is on with Settings, goes off with Tutorial and stays off.
    // In the second it goes on with Tutorial and is still on after both popups are hidden, when
    // the canvas has nothing left to show.
    for (const Case& testCase : {Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(testCase.first);
        PopupsTestWorld popups;
        popups.StartManager();
        popups.Show(PopupType::Settings, testCase.first);
        EXPECT_EQ(popups.background->IsEnabled(), testCase.first);
        popups.world.StepFrames(1);
        popups.Show(PopupType::Tutorial, testCase.second);
        popups.world.StepFrames(1);
        EXPECT_EQ(popups.background->IsEnabled(), testCase.second);

        popups.Hide(PopupType::Tutorial);
        EXPECT_EQ(popups.background->IsEnabled(), testCase.second);
        popups.Hide(PopupType::Settings);
        EXPECT_EQ(popups.background->IsEnabled(), testCase.second);
    }
}

TEST(PopupManagerCasesTest, ATemplateThatGivesNoPopupIsLoggedAndUndone) {
    struct Case {
        engine::assets::AssetReference asset;
        std::string error;
    };
    const std::vector<Case> cases = {
        {Testing::NO_POPUP_ASSET,
         "[PopupManager] OnShowPopupEvent: popupType MatchResults has no BasePopup on its template's root"},
        {Testing::MISSING_ASSET, "[PopupManager] OnShowPopupEvent: popupType MatchResults could not be instantiated"},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.asset.id);
        PopupsTestWorld popups;
        // Only MatchResults gets the failing asset; Settings keeps a working one for the second
        // half of the test.
        popups.StartManager(
            {{PopupType::MatchResults, testCase.asset}, {PopupType::Settings, AssetOf(PopupType::Settings)}});

        popups.Show(PopupType::MatchResults, true);
        popups.world.StepFrames(1);
        EXPECT_EQ(popups.ObjectsUnderParent(), 0u);  // a stray instance is destroyed
        // Zero covers both cases: the template that loaded has been released, and the failed load
        // left no reference behind.
        EXPECT_EQ(popups.References(testCase.asset), 0);
        EXPECT_FALSE(popups.canvas->IsEnabled());

        // The slot is free again; with another popup open the canvas stays on.
        popups.Show(PopupType::Settings);
        // Both loads arrive in the same frame. MatchResults fails, and Settings alone must keep
        // the canvas on.
        popups.Show(PopupType::MatchResults);
        popups.world.StepFrames(1);
        EXPECT_TRUE(popups.canvas->IsEnabled());
        EXPECT_EQ(popups.ObjectsUnderParent(), 1u);
        // One error for each failed show. Had the first failure kept the slot, the second request
        // would have given an already-instantiated warning instead.
        EXPECT_EQ(popups.Errors(), PopupsTestWorld::Logged({testCase.error, testCase.error}));
        EXPECT_TRUE(popups.Warnings().empty());
    }
}

TEST_F(PopupManagerTest, AFaultingFactoryIsLoggedAndUndone) {
    // The container's binding reads factoryMethod when it creates a popup, so replacing it before
    // the first Show is enough. Waiting a frame before the throw makes the exception arrive
    // through the awaited task, not inside the call that sends the event.
    factoryMethod = [](engine::di::Container&, PopupInfo, engine::TransformRef) -> engine::Task<CreatedPopup> {
        co_await engine::NextFrame();
        throw std::runtime_error("template is broken");
    };
    StartManager();
    Show(PopupType::Settings);
    world.StepFrames(1);
    EXPECT_FALSE(canvas->IsEnabled());
    EXPECT_EQ(Errors(), Logged({"[PopupManager] OnShowPopupEvent: popupType Settings could not be created: "
                                "template is broken"}));
    // The manager turns the exception into an ordinary error line, so none is left for the engine
    // to report.
    EXPECT_EQ(world.Logs().Count(engine::LogLevel::Exception), 0);
}

TEST_F(PopupManagerTest, AHideWhileLoadingCancelsTheShowAndTheArrivingPopupIsDestroyed) {
    StartManager();
    Show(PopupType::Settings);
    Hide(PopupType::Settings);
    EXPECT_FALSE(canvas->IsEnabled());
    world.StepFrames(1);
    EXPECT_EQ(ObjectsUnderParent(), 0u);
    // An empty journal shows that the late popup is destroyed before its setup, without running a
    // single hook.
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(References(AssetOf(PopupType::Settings)), 0);

    // Shown again before the cancelled load arrives: only the latest request's popup is kept.
    Show(PopupType::Settings);
    // Two creations of the same type are now pending, one cancelled and one wanted. The type alone
    // cannot tell them apart on arrival, so the manager has to match each to its request. Keeping
    // both would leave two objects, and dropping both would leave none.
    Hide(PopupType::Settings);
    Show(PopupType::Settings);
    world.StepFrames(1);
    EXPECT_EQ(ObjectsUnderParent(), 1u);
    EXPECT_EQ(journal, (Strings{"Settings OnSetup no metadata", "Settings AddListeners", "Settings OnShown"}));
    EXPECT_EQ(References(AssetOf(PopupType::Settings)), 1);
    EXPECT_TRUE(canvas->IsEnabled());
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(PopupManagerTest, AReleasedLoadFreesTheSlotQuietly) {
    StartManager();
    Show(PopupType::Settings);
    assets->UnloadAssetReference(AssetOf(PopupType::Settings));  // cancels the load under way
    // No frame has been stepped: the cancellation reaches the manager within the unload call, and
    // the canvas goes off there.
    EXPECT_FALSE(canvas->IsEnabled());

    // If the cancelled request still held the slot, this one would be dropped with a warning and
    // no popup would appear.
    Show(PopupType::Settings);
    world.StepFrames(1);
    EXPECT_EQ(Popups().size(), 1u);
    EXPECT_TRUE(Warnings().empty());
    EXPECT_TRUE(Errors().empty());
}

TEST_F(PopupManagerTest, DisposeDestroysShownPopupsAndWhatArrivesAfterwardsAndStopsListening) {
    StartManager();
    Show(PopupType::Settings);
    world.StepFrames(1);
    const engine::Ref<BasePopup> settings = Popups().at(0);
    Show(PopupType::Tutorial);  // still loading at disposal

    manager->Dispose();
    // The shown popup and its reference go at once. Tutorial's can only be checked after the next
    // step, because its load has yet to arrive.
    EXPECT_FALSE(settings);
    EXPECT_EQ(References(AssetOf(PopupType::Settings)), 0);
    world.StepFrames(1);
    EXPECT_EQ(ObjectsUnderParent(), 0u);
    EXPECT_EQ(References(AssetOf(PopupType::Tutorial)), 0);
    // RemoveListeners runs but OnHidden does not, so disposal is not the same path as a hide.
    // Tutorial adds no lines because it is never set up.
    EXPECT_EQ(journal, (Strings{"Settings OnSetup no metadata", "Settings AddListeners", "Settings OnShown",
                                "Settings RemoveListeners"}));

    // A manager still listening would create Settings here and warn that Tutorial is not
    // instantiated.
    Show(PopupType::Settings);
    Hide(PopupType::Tutorial);
    world.StepFrames(1);
    EXPECT_EQ(ObjectsUnderParent(), 0u);
    EXPECT_TRUE(Warnings().empty());
    EXPECT_TRUE(Errors().empty());
}

}  // namespace
}  // namespace GRVN::Game::UI::Modals::Popups
