/*
 * Exercises the analytics module from start to quit through the harness, checking which events go
 * out, in what order and with which properties. Events pass through up to two waiting places: they
 * are held in memory until the session has begun, then queued in the settings store until
 * attribution answers or its wait ends. The queue drains one event a frame, and once it is empty
 * events go out at once. Tests that clear the attribution token skip the second wait and can check
 * sent events without stepping frames.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "QModules/Analytics/NoUserDataTrackerAsset.h"
#include "QModules/Analytics/TrackEventCacheDataQueue.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/testing/LogCapture.h"
#include "src/QModules/Analytics/AnalyticsModuleHarness.h"

namespace QModules::Analytics {
namespace {

using testing::AnalyticsModuleHarness;
using Names = std::vector<std::string>;

// A game tracker: reports events on demand, may add an extra property to every event, and
// records the pause changes it is told of.
class GameTracker final : public NoUserDataTrackerAsset {
public:
    explicit GameTracker(std::shared_ptr<engine::storage::ISettingsStore> store)
        : NoUserDataTrackerAsset(std::move(store)) {}

    void Track(std::string_view name, const PropertyMap* data = nullptr,
               ETrackingEndpoint endPoint = ETrackingEndpoint::AMPLITUDE) const {
        TrackEvent(name, data, endPoint);
    }
    // Giving extraKey the name of a property the event already has is how a test provokes a
    // duplicate key.
    void PopulateExtraEventData(std::string_view /*eventName*/, PropertyMap& data) override {
        if (!extraKey.empty()) {
            data.Add(extraKey, std::string("extra"));
        }
    }
    void OnPauseChanged(bool paused) override { pauses.push_back(paused); }

    std::string extraKey;
    std::vector<bool> pauses;
};

// The network name here is expected back unchanged as "adjust_network_init", but "media_source" is
// expected as "Facebook Ads", and "group-7" fills both "adset" and "af_siteid".
const engine::platform::AttributionData INSTAGRAM{
    "adid-1", "Instagram Installs", "group-7", "spring", "video-2", "", "tracker", "tok", "", std::nullopt, ""};

class AnalyticsModuleTest : public ::testing::Test {
protected:
    AnalyticsModuleTest() { m_run.trackers = {m_game}; }

    // Lists the game tracker in the settings asset as well as in the services, so it has to be
    // called before Start writes that asset.
    void UseGameTracker(AnalyticsModuleHarness& run) {
        run.settings.trackers = {"AnalyticsModuleTracker", "GameTracker"};
        run.trackers = {m_game};
    }

    // The tracker has a store of its own, apart from the one the runs share. The same object can
    // serve two harnesses in turn, which lets a test track from it across a restart.
    std::shared_ptr<GameTracker> m_game =
        std::make_shared<GameTracker>(std::make_shared<engine::storage::MemorySettingsStore>());
    AnalyticsModuleHarness m_run;
};

TEST_F(AnalyticsModuleTest, FirstRunQueuesTheLaunchEventsAndDrainsThemOldestFirstOneAFrameAfterAttribution) {
    engine::Task<> start = m_run.Start();
    EXPECT_TRUE(AnalyticsModule::isInitialized());
    EXPECT_FALSE(start.IsCompleted());
    m_run.Frames(3 * 60);
    EXPECT_TRUE(m_run.Sent().empty());
    EXPECT_EQ(m_run.Core().PendingCount(), 2u);
    // The waiting events are already in the store, not just in memory, so they survive the end of
    // the process.
    EXPECT_NE(m_run.Store()->GetString(TrackEventCacheDataQueue::EVENTS_TO_TRACK_KEY).find("LAUNCH_FIRST_TIME"),
              std::string::npos);

    // The service answers on its own thread; the module sees it on the main thread.
    std::thread([&] { m_run.attribution->Answer(INSTAGRAM); }).join();
    m_run.Frames(1);
    // Both "INSTALL_PARAMETERS_RECEIVED" queued behind the launch events; the oldest went out.
    EXPECT_TRUE(start.IsCompletedSuccessfully());
    EXPECT_EQ(m_run.Sent(), (Names{"LAUNCH_FIRST_TIME"}));
    // Two launch events were waiting and the answer added two more, one for each service; one went
    // out in this frame, which leaves 4 - 1 = 3.
    EXPECT_EQ(m_run.Core().PendingCount(), 3u);
    m_run.Frames(1);
    EXPECT_EQ(m_run.Sent(), (Names{"LAUNCH_FIRST_TIME", "LAUNCH_SESSION_STARTED"}));
    // Two frames send two events, but Sent grows by only one name because the other went to the
    // attribution service.
    m_run.Frames(2);
    EXPECT_EQ(m_run.Sent(), (Names{"LAUNCH_FIRST_TIME", "LAUNCH_SESSION_STARTED", "INSTALL_PARAMETERS_RECEIVED"}));
    ASSERT_EQ(m_run.attribution->Events().size(), 1u);
    EXPECT_EQ(m_run.attribution->Events()[0].eventToken, "INSTALL_PARAMETERS_RECEIVED");
    EXPECT_EQ(m_run.Core().PendingCount(), 0u);

    const auto& started = m_run.product->Events()[1];
    EXPECT_EQ(AnalyticsModuleHarness::Text(started.eventProperties, "session_during_day"), "1");
    // This event was queued before the answer came and still carries it. That is what the wait is
    // for: the launch events leave with the install data.
    EXPECT_EQ(AnalyticsModuleHarness::Text(started.userProperties, "adjust_network_init"), "Instagram Installs");
    EXPECT_EQ(AnalyticsModuleHarness::Text(started.userProperties, "media_source"), "Facebook Ads");
    EXPECT_EQ(AnalyticsModuleHarness::Text(started.userProperties, "adset"), "group-7");
    EXPECT_EQ(AnalyticsModuleHarness::Text(started.userProperties, "af_siteid"), "group-7");
    // The module's 17 user properties lead, in their order.
    ASSERT_GE(started.userProperties.size(), 17u);
    EXPECT_EQ(started.userProperties[0].key, "app");
    EXPECT_EQ(started.userProperties[16].key, "analytics_module_version");

    // New events go out at once now.
    m_game->Track("after");
    EXPECT_EQ(m_run.Sent().back(), "after");
}

TEST_F(AnalyticsModuleTest, WithoutAnAnswerTheWholeSecondsOfTheWaitReleaseTheQueueWithoutInstallParameters) {
    m_run.settings.maxWaitForInstallParameters = 10.9f;
    engine::Task<> start = m_run.Start();
    // 10.9 counts as 10 seconds, which is 600 frames at 60 a second. After 598 frames the start
    // still waits, and after 602 it is done.
    m_run.Frames(10 * 60 - 2);
    EXPECT_FALSE(start.IsCompleted());
    m_run.Frames(4);
    EXPECT_TRUE(start.IsCompletedSuccessfully());
    m_run.Frames(2);
    EXPECT_EQ(m_run.Sent(), (Names{"LAUNCH_FIRST_TIME", "LAUNCH_SESSION_STARTED"}));
    // The wait ran out with no answer, so the property is left out altogether and not sent as an
    // empty value.
    EXPECT_EQ(AnalyticsModuleHarness::Text(m_run.product->Events()[0].userProperties, "adjust_network_init"), "<none>");
    EXPECT_FALSE(m_run.Core().GetInstallParameters().haveBeenReceived());

    // A late answer is still applied, and from then on events carry it.
    m_run.attribution->Answer(INSTAGRAM);
    m_run.Frames(1);
    EXPECT_TRUE(m_run.Core().GetInstallParameters().haveBeenReceived());
    EXPECT_EQ(m_run.Sent().back(), "INSTALL_PARAMETERS_RECEIVED");
    EXPECT_EQ(AnalyticsModule::GetUserData("adjust_network_act"),
              std::optional<PropertyValue>(std::string("Instagram Installs")));
}

TEST_F(AnalyticsModuleTest, AReceivedInstallSendsAtOnceButEventsStoredByAnEarlierRunDrainFirst) {
    UseGameTracker(m_run);
    m_run.Start();
    m_run.attribution->Answer(INSTAGRAM);
    m_run.Frames(2);
    m_game->Track("left behind");  // still queued behind the launch events when the run ends
    ASSERT_GT(m_run.Core().PendingCount(), 1u);
    const size_t pending = m_run.Core().PendingCount();
    // Ends the run without a quit, so the session stays open in the store along with the pending
    // events.
    m_run.world.reset();

    AnalyticsModuleHarness next(m_run.Store());
    UseGameTracker(next);
    next.AdvanceSeconds(60);
    engine::Task<> start = next.Start();
    // The first run stored the received install, so this start has no answer to wait for and
    // completes without a frame.
    EXPECT_TRUE(start.IsCompletedSuccessfully());
    // The stale session's end and the new start queue behind the stored events.
    EXPECT_EQ(next.Core().PendingCount(), pending + 2);
    m_game->Track("new");
    // With the numbers here: two install events and "left behind" make 3 pending, the two session
    // events make 5 and "new" makes 6. So 3 + 3 frames are just enough to empty the queue.
    next.Frames(static_cast<int64_t>(pending) + 3);
    // The pending "INSTALL_PARAMETERS_RECEIVED" to the attribution service goes there, in turn.
    EXPECT_EQ(next.Sent(), (Names{"INSTALL_PARAMETERS_RECEIVED", "left behind", "LAUNCH_SESSION_COMPLETED",
                                  "LAUNCH_SESSION_STARTED", "new"}));
    EXPECT_EQ(next.attribution->Events().size(), 1u);
    m_game->Track("at once");
    // No frame is stepped in between, which shows that an empty queue lets events straight through
    // again.
    EXPECT_EQ(next.Sent().back(), "at once");
}

TEST_F(AnalyticsModuleTest, EventsHeldBeforeTheSessionGoOutBeforeTheNextOneInTheOrderTracked) {
    UseGameTracker(m_run);
    // Leaves the start suspended at the advertising identifier, before the session begins, so
    // tracked events have to be held.
    engine::TaskCompletionSource<std::string> identifier;
    m_run.getAdvertisingIdentifier = [&] { return identifier.GetTask(); };
    m_run.keys.attributionAppToken.clear();  // attribution off: nothing waits for it
    m_run.Start();
    PropertyMap data;
    data.Add("n", 1);
    m_game->Track("first", &data);
    m_game->Track("second");
    EXPECT_EQ(m_run.Core().HeldCount(), 2u);
    EXPECT_TRUE(m_run.Sent().empty());

    // Completing the task resumes the start right here. The held events go out first and the
    // launch events follow, all without a frame.
    identifier.TrySetResult("ad-id");
    EXPECT_EQ(m_run.Sent(), (Names{"first", "second", "LAUNCH_FIRST_TIME", "LAUNCH_SESSION_STARTED"}));
    EXPECT_EQ(AnalyticsModuleHarness::Text(m_run.product->Events()[0].eventProperties, "n"), "1");
    EXPECT_EQ(m_run.UserData().idfa_gaid, "ad-id");
}

TEST_F(AnalyticsModuleTest, PauseAndResumeFollowTheThresholdAndIgnoreRepeatedFlags) {
    struct Case {
        double pausedSeconds;
        bool newSession;
    };
    // The threshold itself still belongs to the old session: a pause of 300 seconds keeps it, and
    // 301 starts a new one.
    for (const Case& c : {Case{299, false}, Case{300, false}, Case{301, true}}) {
        SCOPED_TRACE(c.pausedSeconds);
        // Each case is a fresh install, so its session count and sent events start over.
        AnalyticsModuleHarness run;
        run.keys.attributionAppToken.clear();
        run.Start();
        run.AdvanceSeconds(40);
        run.world->App().SetPaused(true);
        run.world->App().SetPaused(true);  // repeated: ignored
        // One upload for two pause calls: the repeated flag did not reach the upload.
        ASSERT_EQ(run.product->UploadCount(), 1);
        run.AdvanceSeconds(c.pausedSeconds);
        run.world->App().SetPaused(false);
        run.world->App().SetPaused(false);
        if (c.newSession) {
            EXPECT_EQ(run.Sent(), (Names{"LAUNCH_FIRST_TIME", "LAUNCH_SESSION_STARTED", "LAUNCH_SESSION_COMPLETED",
                                         "LAUNCH_SESSION_STARTED"}));
            // The session ended when the player left.
            EXPECT_EQ(AnalyticsModuleHarness::Text(run.product->Events()[2].eventProperties, "session_time"),
                      std::to_string(40.0));
            // The new session begins only minutes after the first, on the same day, so the count
            // for the day goes on to 2.
            EXPECT_EQ(AnalyticsModuleHarness::Text(run.product->Events()[3].eventProperties, "session_during_day"),
                      "2");
            EXPECT_EQ(run.UserData().sessionCount, 2);
        } else {
            EXPECT_EQ(run.Sent(), (Names{"LAUNCH_FIRST_TIME", "LAUNCH_SESSION_STARTED"}));
            EXPECT_EQ(run.UserData().sessionCount, 1);
        }
    }
}

TEST_F(AnalyticsModuleTest, AResumeBeforeAnyPauseAndAControlledInterruptionLeaveTheSessionAlone) {
    UseGameTracker(m_run);
    m_run.keys.attributionAppToken.clear();
    m_run.Start();
    // There is no pause to resume from, so trackers are not told.
    m_run.world->App().SetPaused(false);
    EXPECT_TRUE(m_game->pauses.empty());

    // While this is active the trackers still hear of the pause and the resume, but the module
    // stores no pause time and uploads nothing. The 1000 seconds are therefore not measured
    // against the threshold.
    m_game->interruptionToken().isActive = true;
    m_run.world->App().SetPaused(true);
    m_run.AdvanceSeconds(1000);
    m_run.world->App().SetPaused(false);
    EXPECT_EQ(m_game->pauses, (std::vector<bool>{true, false}));
    EXPECT_FALSE(m_run.UserData().hasPausedTime);
    EXPECT_EQ(m_run.product->UploadCount(), 0);
    EXPECT_EQ(m_run.Sent(), (Names{"LAUNCH_FIRST_TIME", "LAUNCH_SESSION_STARTED"}));
}

TEST_F(AnalyticsModuleTest, ARunKilledWhilePausedEndsItsSessionAtThePauseOnTheNextStart) {
    m_run.keys.attributionAppToken.clear();
    m_run.Start();
    m_run.AdvanceSeconds(25);
    m_run.world->App().SetPaused(true);
    m_run.world.reset();  // killed: no quit

    AnalyticsModuleHarness next(m_run.Store());
    next.keys.attributionAppToken.clear();
    // The new harness starts from the common start time again, so this is exactly three days after
    // the install and later than the stored pause.
    next.AdvanceSeconds(3 * 86'400);
    next.Start();
    // No first launch event: the store already knows this install. The old session lasts 25
    // seconds, up to the pause, and the three days away are not counted.
    EXPECT_EQ(next.Sent(), (Names{"LAUNCH_SESSION_COMPLETED", "LAUNCH_SESSION_STARTED"}));
    EXPECT_EQ(AnalyticsModuleHarness::Text(next.product->Events()[0].eventProperties, "session_time"),
              std::to_string(25.0));
    // Three days have passed since the install, but the player came back on only one of them, so
    // the two counters differ.
    EXPECT_EQ(next.UserData().daysAfterInstall, 3);
    EXPECT_EQ(next.UserData().activeDaysAfterInstall, 1);
    EXPECT_EQ(AnalyticsModuleHarness::Text(next.product->Events()[1].eventProperties, "session_during_day"), "1");
}

TEST_F(AnalyticsModuleTest, QuittingEndsOnlyAnOpenSessionAndPlayTimeRunsOnUnscaledTime) {
    m_run.keys.attributionAppToken.clear();
    m_run.Start();
    // Stops scaled time. Play time still has to reach 2 seconds after 121 frames; the extra frame
    // makes sure the second full second is crossed.
    m_run.world->App().GetTime().SetTimeScale(0.0f);
    m_run.Frames(2 * 60 + 1);
    EXPECT_EQ(m_run.UserData().timeSpentInGame, 2);
    m_run.AdvanceSeconds(12.5);
    m_run.Core().OnApplicationQuit();
    // The first call closed the session, so the second finds none open and must not send another
    // end event.
    m_run.Core().OnApplicationQuit();
    EXPECT_EQ(m_run.Sent(), (Names{"LAUNCH_FIRST_TIME", "LAUNCH_SESSION_STARTED", "LAUNCH_SESSION_COMPLETED"}));
    // Only the 12.5 seconds of UTC time count; the 121 frames before them did not move that clock.
    EXPECT_EQ(AnalyticsModuleHarness::Text(m_run.product->Events()[2].eventProperties, "session_time"),
              std::to_string(12.5));
    EXPECT_FALSE(m_run.UserData().hasOpenSession);
}

TEST_F(AnalyticsModuleTest, AMissingSettingsAssetFailsTheStartCleanlyAndASecondStartUsesTheSameObject) {
    UseGameTracker(m_run);
    engine::Task<> failed = m_run.Start(false);
    // The failure is logged and not passed on through the task, so code that awaits the start
    // carries on without analytics.
    EXPECT_TRUE(failed.IsCompletedSuccessfully());
    EXPECT_TRUE(m_run.world->Logs().Contains(engine::LogLevel::Exception,
                                             "Analytics settings are missing at \"Analytics/Settings\""));
    EXPECT_FALSE(AnalyticsModule::isInitialized());
    // A failed start must leave no subscription behind. With nobody listening, the event tracked
    // next is dropped with an error and does not turn up after the second start.
    EXPECT_TRUE(ATrackerAsset<>::onEventTracked.Empty());
    m_game->Track("lost");
    EXPECT_TRUE(m_run.world->Logs().Contains(engine::LogLevel::Error,
                                             "Initialize the Analytics Module before tracking any event"));

    m_run.keys.attributionAppToken.clear();
    engine::Task<> second = m_run.Start();
    EXPECT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_TRUE(AnalyticsModule::isInitialized());
    EXPECT_EQ(m_run.Modules().size(), 1u);

    m_run.Start();
    EXPECT_TRUE(m_run.world->Logs().Contains(engine::LogLevel::Error, "Analytics Module was already initialized!"));
    EXPECT_EQ(m_run.Modules().size(), 1u);
    // A second subscription would deliver each event twice, so the refused start must not have
    // added one.
    EXPECT_EQ(ATrackerAsset<>::onEventTracked.Count(), 1u);
}

TEST_F(AnalyticsModuleTest, AStartThatFailsAfterSubscribingUnsubscribesAndStopsHoldingEvents) {
    UseGameTracker(m_run);
    engine::TaskCompletionSource<std::string> identifier;
    m_run.getAdvertisingIdentifier = [&] { return identifier.GetTask(); };
    engine::Task<> start = m_run.Start();
    m_game->Track("held");
    EXPECT_EQ(m_run.Core().HeldCount(), 1u);
    // The exception arrives after the module has subscribed and begun to hold events, so the
    // failing start has both to undo.
    identifier.TrySetException(std::make_exception_ptr(std::runtime_error("no identifier")));
    EXPECT_TRUE(start.IsCompletedSuccessfully());
    EXPECT_TRUE(m_run.world->Logs().Contains(engine::LogLevel::Exception, "no identifier"));
    // The held event is discarded and, as checked below, not sent: without a session there is
    // nothing it could go out with.
    EXPECT_EQ(m_run.Core().HeldCount(), 0u);
    EXPECT_TRUE(ATrackerAsset<>::onEventTracked.Empty());
    EXPECT_TRUE(m_run.Sent().empty());
}

TEST_F(AnalyticsModuleTest, ADuplicateKeyIsSkippedWithAWarningAndTheEventStillGoesOut) {
    UseGameTracker(m_run);
    m_run.keys.attributionAppToken.clear();
    m_run.Start();
    m_game->extraKey = "level";
    PropertyMap data;
    data.Add("level", 3);
    m_game->Track("level_done", &data);
    EXPECT_EQ(m_run.Sent().back(), "level_done");
    // The event's own value was added first and stays; the "extra" that the tracker tried to add
    // under the same key is the one skipped.
    EXPECT_EQ(AnalyticsModuleHarness::Text(m_run.product->Events().back().eventProperties, "level"), "3");
    EXPECT_TRUE(m_run.world->Logs().Contains(engine::LogLevel::Warning, "Property 'level' is already present"));
}

TEST_F(AnalyticsModuleTest, EventsRouteByEndpointAndOneWithoutAnAdapterGoesNowhere) {
    UseGameTracker(m_run);
    m_run.settings.enableFirebaseAndroid = true;
    m_run.Start();
    m_run.attribution->Answer(INSTAGRAM);
    // Two launch and two install events need four frames. Six leave the queue empty, so the counts
    // taken next are stable and the events below go out at once.
    m_run.Frames(6);
    const size_t sentBefore = m_run.product->Events().size();
    const size_t attributionBefore = m_run.attribution->Events().size();
    PropertyMap data;
    // A property without a value is kept and reaches attribution as the text "null".
    data.Add("missing", std::monostate{});
    m_game->Track("to second", &data, ETrackingEndpoint::FIREBASE);
    m_game->Track("to attribution", &data, ETrackingEndpoint::ADJUST);
    // An endpoint with no adapter behind it. The event must not fall back to product analytics,
    // whose count is compared at the end.
    m_game->Track("nowhere", &data, static_cast<ETrackingEndpoint>(1));
    ASSERT_EQ(m_run.events->Events().size(), 1u);
    EXPECT_EQ(m_run.events->Events()[0].eventName, "to second");
    ASSERT_EQ(m_run.attribution->Events().size(), attributionBefore + 1);
    EXPECT_EQ(m_run.attribution->Events().back().callbackParameters,
              (engine::platform::IAttribution::CallbackParameters{{"missing", "null"}}));
    EXPECT_EQ(m_run.product->Events().size(), sentBefore);
}

TEST_F(AnalyticsModuleTest, UserDataIsEmptyBeforeTheStartAndAnUnknownKeyYieldsNone) {
    // Asking too early gives an empty map and a logged error, so callers need no check of their
    // own.
    EXPECT_TRUE(AnalyticsModule::GetAllUserData().Empty());
    EXPECT_TRUE(m_run.world->Logs().Contains(engine::LogLevel::Error, "Analytics Module needs to be initialized!"));
    m_run.keys.attributionAppToken.clear();
    m_run.Start();
    EXPECT_EQ(AnalyticsModule::GetUserData("app"), std::optional<PropertyValue>(std::string("Test Game")));
    EXPECT_EQ(AnalyticsModule::GetUserData("session"), std::optional<PropertyValue>(1));
    EXPECT_FALSE(AnalyticsModule::GetUserData("nobody").has_value());
    EXPECT_TRUE(m_run.world->Logs().Contains(engine::LogLevel::Info, "Not found value for key: nobody"));
}

TEST_F(AnalyticsModuleTest, AnEmptyKeyTurnsItsServiceOffWithOneWarningAndKeysAreNeverLogged) {
    m_run.keys = {"", "secret-token"};
    m_run.Start();
    // Only the service with the empty key warns. The other one is still configured with its token,
    // checked below.
    EXPECT_EQ(m_run.world->Logs().Count(engine::LogLevel::Warning), 1);
    EXPECT_EQ(m_run.product->InitializeCount(), 0);
    ASSERT_TRUE(m_run.attribution->Config().has_value());
    EXPECT_EQ(m_run.attribution->Config()->appToken, "secret-token");
    // The token was in real use in this run, so its absence from the log means something. The
    // device and advertising identifiers must stay out of the log too.
    for (const std::string& line : m_run.world->Logs().Lines()) {
        EXPECT_EQ(line.find("secret-token"), std::string::npos) << line;
        EXPECT_EQ(line.find("device-1"), std::string::npos) << line;
        EXPECT_EQ(line.find("ad-id"), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace QModules::Analytics
