/*
 * Checks the queue that keeps tracked events in the settings store until they can be sent. Events
 * go in with typed properties, are written as JSON under one key, and come back from a fresh Load
 * with their values as text. The stored text is compared literally, since records written earlier
 * must stay readable. The last test covers the small helper that wraps a list in a JSON object.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "QModules/Analytics/JsonListUtility.h"
#include "QModules/Analytics/TrackEventCacheDataQueue.h"
#include "engine/storage/MemorySettingsStore.h"
#include "engine/testing/LogCapture.h"

namespace QModules::Analytics {
namespace {

TEST(TrackEventCacheDataQueueTest, StoresValuesAsTextAndAMissingValueAsTheNullSentinelThatReadsBackAsNone) {
    auto store = std::make_shared<engine::storage::MemorySettingsStore>();
    TrackEventCacheDataQueue queue = TrackEventCacheDataQueue::Load(store);
    PropertyMap data;
    data.Add("level", 4);
    data.Add("won", true);
    // A float has to be written with its own short digits. Widened to double first, 4.99f would
    // show up as 4.98999977 or similar.
    data.Add("price", 4.99f);
    data.Add("bad value", std::monostate{});
    PropertyMap user;
    user.Add("app", std::string("Game"));
    queue.Enqueue("game_level_completed", &data, &user, ETrackingEndpoint::FIREBASE);
    queue.Enqueue("empty", nullptr, nullptr, ETrackingEndpoint::AMPLITUDE);
    queue.Save();
    // Enqueue alone does not write: two events were added, and the one save comes from the
    // explicit call.
    EXPECT_EQ(store->SaveCount(), 1);
    // Keys and values are stored as two parallel lists matched by position. The endpoint is stored
    // as its number, 2 for FIREBASE and 0 for AMPLITUDE, so renumbering the enum would redirect
    // stored events.
    EXPECT_EQ(store->GetString(TrackEventCacheDataQueue::EVENTS_TO_TRACK_KEY),
              R"({"m_data":[{"eventName":"game_level_completed","m_eventDataKeys":["level","won","price","bad value"],)"
              R"("m_eventDataValues":["4","True","4.99","__ANALYTICS_MODULE_NULL_VALUE"],"m_userDataKeys":["app"],)"
              R"("m_userDataValues":["Game"],"endPoint":2},{"eventName":"empty","m_eventDataKeys":[],)"
              R"("m_eventDataValues":[],"m_userDataKeys":[],"m_userDataValues":[],"endPoint":0}]})");

    TrackEventCacheDataQueue next = TrackEventCacheDataQueue::Load(store);
    ASSERT_EQ(next.Count(), 2u);
    const TrackEventCacheData& first = next.Dequeue();
    EXPECT_EQ(first.GetEndPoint(), ETrackingEndpoint::FIREBASE);
    // The types are gone after the round trip: 4 and true return as the texts "4" and "True". Only
    // the sentinel is turned back into a property without value.
    PropertyMap expected;
    expected.Add("level", std::string("4"));
    expected.Add("won", std::string("True"));
    expected.Add("price", std::string("4.99"));
    expected.Add("bad value", std::monostate{});
    EXPECT_EQ(first.GetEventData(), expected);
    EXPECT_EQ(next.Count(), 1u);
    EXPECT_TRUE(next.Peek().GetEventData().Empty());
}

TEST(TrackEventCacheDataQueueTest, ReadsFormerFieldNamesAndReplacesAQueueThatDoesNotRead) {
    auto store = std::make_shared<engine::storage::MemorySettingsStore>();
    // Here the list fields lack the m_ prefix, and they must land in the same members.
    store->SetString(TrackEventCacheDataQueue::EVENTS_TO_TRACK_KEY,
                     R"({"m_data":[{"eventName":"old","eventDataKeys":["k"],"eventDataValues":["v"],)"
                     R"("userDataKeys":[],"userDataValues":[],"endPoint":1}]})");
    TrackEventCacheDataQueue queue = TrackEventCacheDataQueue::Load(store);
    ASSERT_EQ(queue.Count(), 1u);
    EXPECT_EQ(queue.Peek().m_eventDataValues, (std::vector<std::string>{"v"}));
    EXPECT_EQ(queue.Peek().endPoint, 1);

    // Three ways to fail: text that is not JSON, one key with no value to match it, and a string
    // in place of the event list. Each gives an empty queue and an error in the log.
    for (const char* corrupt :
         {"{not json", R"({"m_data":[{"m_eventDataKeys":["a"],"m_eventDataValues":[]}]})", R"({"m_data":"x"})"}) {
        // A new capture in every pass, so that a message from the case before cannot satisfy the
        // check.
        engine::testing::LogCapture logs;
        store->SetString(TrackEventCacheDataQueue::EVENTS_TO_TRACK_KEY, corrupt);
        EXPECT_EQ(TrackEventCacheDataQueue::Load(store).Count(), 0u) << corrupt;
        EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "Saved data is corrupted, creating new Queue")) << corrupt;
    }
}

TEST(TrackEventCacheDataQueueTest, JsonListsAreWrappedInAListRecord) {
    EXPECT_EQ(JsonListUtility::ToJson(std::vector<std::string>{"a", "b"}, false), R"({"list":["a","b"]})");
    EXPECT_EQ(JsonListUtility::FromJson<std::string>(R"({"list":["D3PROGRESSION_TOP_5"]})"),
              (std::vector<std::string>{"D3PROGRESSION_TOP_5"}));
    // A missing list and unreadable text both give an empty list instead of an error.
    EXPECT_TRUE(JsonListUtility::FromJson<std::string>("{}").empty());
    EXPECT_TRUE(JsonListUtility::FromJson<std::string>("nonsense").empty());
}

}  // namespace
}  // namespace QModules::Analytics
