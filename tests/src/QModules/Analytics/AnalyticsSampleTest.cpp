/*
 * Drives the analytics sample screen through its buttons and checks what reached the services of a
 * test harness. The fixture builds the scene first: a harness with two trackers configured, a game
 * tracker, and a screen object wired to buttons, a label and the harness's services. A test then
 * presses a button or calls InitAnalytics, lets frames or seconds pass, and compares event names,
 * properties and log lines. A test that changes settings or keys has to do so before the module
 * starts, and fetches Services() again for the screen.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "QModules/Analytics/Samples/AnalyticsTest.h"
#include "QModules/Analytics/TrackEventCacheDataQueue.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/QModules/Analytics/AnalyticsModuleHarness.h"

namespace {

using QModules::Analytics::ETrackingEndpoint;
using QModules::Analytics::testing::AnalyticsModuleHarness;
using Names = std::vector<std::string>;

class AnalyticsSampleTest : public ::testing::Test {
protected:
    AnalyticsSampleTest() {
        m_run.settings.trackers = {"AnalyticsModuleTracker", "MyGameAnalyticsTracker"};
        // With an empty token, events do not wait for an attribution answer. The last test sets a
        // token to get the stored queue into play.
        m_run.keys.attributionAppToken.clear();
        m_tracker = std::make_shared<MyGameAnalyticsTracker>(m_run.Store(), 7);
        engine::Ref<engine::GameObject> screen = m_run.world->CreateGameObject("AnalyticsTest");
        // The object stays inactive while its component receives buttons, tracker and services,
        // and is activated as the last step. Activated earlier, the screen could run with fields
        // that are still unset.
        screen->SetActive(false);
        m_screen = screen->AddComponent<AnalyticsTest>().Get();
        const auto button = [&](const char* name) {
            return m_run.world->CreateGameObject(name)->AddComponent<engine::ui::Button>();
        };
        m_screen->initButton = button("Init");
        m_screen->track1Button = button("Track1");
        m_screen->track2Button = button("Track2");
        m_screen->blockEventsButton = button("Block");
        m_screen->endPointButton = button("EndPoint");
        m_screen->endPointButtonLabel = m_run.world->CreateGameObject("Label")->AddComponent<engine::ui::Text>();
        m_screen->myGameTracker = m_tracker;
        m_screen->services = m_run.Services();
        screen->SetActive(true);
    }

    AnalyticsModuleHarness m_run;
    std::shared_ptr<MyGameAnalyticsTracker> m_tracker;
    AnalyticsTest* m_screen = nullptr;
};

TEST_F(AnalyticsSampleTest, TheInitButtonStartsTheModuleAndTheScreenReportsOneLevel) {
    EXPECT_TRUE(m_screen->initButton->Interactable());
    EXPECT_FALSE(m_screen->track1Button->Interactable());
    m_screen->initButton->onClick.Invoke();
    m_run.Frames(1);
    EXPECT_EQ(m_run.Sent(),
              (Names{"LAUNCH_FIRST_TIME", "LAUNCH_SESSION_STARTED", "Initializing my awesome game tracker!",
                     "game_level_started", "game_level_completed"}));
    EXPECT_FALSE(m_screen->initButton->Interactable());
    EXPECT_TRUE(m_screen->track2Button->Interactable());
    // Index 1 is the session start and index 4 below the level completion, counted from zero in
    // the list of five names above. An event added in front of them shifts both.
    EXPECT_EQ(AnalyticsModuleHarness::Text(m_run.product->Events()[1].eventProperties, "game_extra"),
              "adding extra stuff");
    const auto& completed = m_run.product->Events()[4];
    EXPECT_EQ(AnalyticsModuleHarness::Text(completed.eventProperties, "bad value"), "<null>");
    EXPECT_EQ(AnalyticsModuleHarness::Text(completed.userProperties, "gamesPlayed"), "1");
    EXPECT_EQ(AnalyticsModuleHarness::Text(completed.userProperties, "playerAlias"), "Sample Player");
}

TEST_F(AnalyticsSampleTest, BlockingEventsLeavesTheSessionAloneWhileThePauseEventsStillGoOut) {
    m_screen->InitAnalytics();
    m_screen->blockEventsButton->onClick.Invoke();
    m_run.world->App().SetPaused(true);
    m_run.AdvanceSeconds(1'000);
    m_run.world->App().SetPaused(false);
    // Kept in one local so that both iterators below belong to the same vector.
    const Names sent = m_run.Sent();
    EXPECT_EQ(Names(sent.end() - 2, sent.end()), (Names{"On Application Pause Game event :: paused? True",
                                                        "On Application Pause Game event :: paused? False"}));
    EXPECT_EQ(m_run.UserData().sessionCount, 1);
    EXPECT_TRUE(m_run.world->Logs().Contains(engine::LogLevel::Info, "Blocking events!"));
}

TEST_F(AnalyticsSampleTest, SwitchingTheEndpointSendsTheLevelEventsToTheSecondService) {
    m_run.settings.enableFirebaseAndroid = true;
    // The services handed over by the fixture were taken before Firebase was enabled, so they are
    // taken again.
    m_screen->services = m_run.Services();
    // The switch comes before InitAnalytics because the start itself reports the level events.
    m_screen->endPointButton->onClick.Invoke();
    EXPECT_EQ(m_screen->endPointButtonLabel->GetText(), "FIREBASE");
    m_screen->InitAnalytics();
    std::vector<std::string> second;
    for (const auto& event : m_run.events->Events()) {
        second.push_back(event.eventName);
    }
    EXPECT_EQ(second, (Names{"game_level_started", "game_level_completed"}));
    // There are two endpoints to toggle between: the click moved from AMPLITUDE to FIREBASE, so
    // the next switch leads back.
    EXPECT_EQ(m_tracker->SwitchEndPoint(), "AMPLITUDE");
}

TEST_F(AnalyticsSampleTest, APropertyWithoutValueComesBackFromTheStoredQueueWithoutValue) {
    m_run.keys.attributionAppToken = "token";  // events wait for attribution in the stored queue
    m_screen->services = m_run.Services();
    m_screen->InitAnalytics();
    m_tracker->TrackLevelEnd();
    m_run.attribution->Answer({});
    // The answer ends the wait, and the frames give the queue time to send what it held.
    m_run.Frames(10);
    const auto& events = m_run.product->Events();
    const auto completed = std::find_if(events.begin(), events.end(),
                                        [](const auto& event) { return event.eventName == "game_level_completed"; });
    // An assertion that ends the test, because the iterator is dereferenced right after it.
    ASSERT_NE(completed, events.end());
    EXPECT_EQ(AnalyticsModuleHarness::Text(completed->eventProperties, "bad value"), "<null>");
    EXPECT_EQ(AnalyticsModuleHarness::Text(completed->eventProperties, "floatValue"), "4.99");
}

}  // namespace
