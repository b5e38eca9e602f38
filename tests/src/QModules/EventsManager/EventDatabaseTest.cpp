/*
 * Checks a store that counts events by name and keeps the counts as JSON text in a settings store.
 * A test opens handles through a registry, registers names, saves, and compares the exact stored
 * text and the number of flushes. Handles with the same id share one store inside the registry, so
 * a test that wants stored text read again must make a new registry first. A simulated clock makes
 * the written times predictable.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "QModules/EventsManager/EventDatabase.h"
#include "QModules/EventsManager/EventDatabaseInstance.h"
#include "QModules/EventsManager/EventDatabaseRegistry.h"
#include "engine/core/SimulatedClock.h"
#include "engine/storage/MemorySettingsStore.h"
#include "engine/testing/LogCapture.h"

namespace {

using QModules::EventsManager::EventDatabase;
using QModules::EventsManager::EventDatabaseRegistry;
using QModules::EventsManager::EventMetaData;

// The settings key is a fixed prefix followed by the id, here the "stats" that Open uses by
// default.
const std::string KEY = "EVENT_DATABASE_stats";
const std::string EMPTY_STORE = R"({"m_serializedMetaData":[]})";
// 2026-01-01 00:00:00 UTC, the simulated clock's start, as 100 ns ticks with the UTC kind bit 62.
constexpr int64_t START_STORED = 5'250'714'242'427'387'904;
// One step of the simulated clock is one second, so AdvanceFrame moves a stored time by this
// amount.
constexpr int64_t TICKS_PER_SECOND = 10'000'000;

// The members are public because lambdas in a case table reach them through an EventDatabaseTest
// reference, which a derived test class may not do with protected members.
class EventDatabaseTest : public ::testing::Test {
public:
    EventDatabase Open(const std::string& id = "stats") { return EventDatabase(*registry, id); }
    // The fallback text tells a missing key apart from a key that holds an empty string.
    std::string Stored() const { return settings->GetString(KEY, "<absent>"); }
    void Store(const std::string& text) { settings->SetString(KEY, text); }

    std::shared_ptr<engine::storage::MemorySettingsStore> settings =
        std::make_shared<engine::storage::MemorySettingsStore>();
    std::shared_ptr<engine::SimulatedClock> clock = std::make_shared<engine::SimulatedClock>(1.0);
    // Must come after settings and clock, since members are initialized in declaration order and
    // the registry is built from both.
    std::shared_ptr<EventDatabaseRegistry> registry = std::make_shared<EventDatabaseRegistry>(settings, clock);
    engine::testing::LogCapture log;
};

// B is registered at the start and again one second later, A once at the later time. B is thus
// written first with count 2, and both entries carry the later time.
TEST_F(EventDatabaseTest, CountsAreWrittenInFirstUseOrderWithTheTimeOfTheLastSend) {
    EventDatabase database = Open();
    database.Register("B");
    clock->AdvanceFrame();
    database.Register("A");
    database.Register("B");
    database.Save();

    const int64_t oneSecondLater = START_STORED + TICKS_PER_SECOND;
    EXPECT_EQ(Stored(), "{\"m_serializedMetaData\":[{\"m_name\":\"B\",\"m_registerCount\":2,\"m_lastRegister\":" +
                            std::to_string(oneSecondLater) +
                            "},{\"m_name\":\"A\",\"m_registerCount\":1,\"m_lastRegister\":" +
                            std::to_string(oneSecondLater) + "}]}");
    // Registering changes memory alone; the one flush comes from Save.
    EXPECT_EQ(settings->SaveCount(), 1);
    EXPECT_EQ(database.GetAllRegisteredEvents(), (std::vector<std::string>{"B", "A"}));

    const EventMetaData& b = database.GetMetaData("B");
    EXPECT_EQ(b.ToString(), "name = 'B' | registerCount = '2' | lastRegister = '2026-01-01 00:00:01'");
    EXPECT_TRUE(b.hasBeenRegistered());
    EXPECT_EQ(EventMetaData("new").ToString(), "name = 'new' | registerCount = '0' | lastRegister = ''");
}

TEST_F(EventDatabaseTest, HandlesOfOneIdShareTheirStore) {
    EventDatabase first = Open();
    EventDatabase second = Open();
    EventDatabase other = Open("other");

    first.Register("Ping");
    // Holds a reference instead of a copy, so the later registration through the other handle must
    // show up in it.
    const EventMetaData& seen = second.GetMetaData("Ping");
    EXPECT_EQ(seen.registerCount(), 1);
    EXPECT_EQ(other.GetMetaData("Ping").registerCount(), 0);

    first.Save();
    const std::string written = Stored();
    // Whether there is something to write is tracked in the shared store and not per handle, so
    // the first save leaves nothing for this one.
    second.Save();
    EXPECT_EQ(settings->SaveCount(), 1) << "the second handle found nothing left to write";
    EXPECT_EQ(Stored(), written);

    // The entry handed out is the live one.
    second.Register("Ping");
    EXPECT_EQ(seen.registerCount(), 2);
    EXPECT_TRUE(second.GetAllRegisteredEvents() == first.GetAllRegisteredEvents());
}

// Every way of reaching a save with nothing counted writes the same empty list.
TEST_F(EventDatabaseTest, SavingWithNothingCountedWritesAnEmptyList) {
    struct Case {
        const char* name;
        std::string stored;
        // Runs between opening the database and the save under test.
        std::function<void(EventDatabaseTest&, EventDatabase&)> before;
    };
    const std::vector<Case> cases = {
        {"a new store", "", [](EventDatabaseTest&, EventDatabase&) {}},
        {"an entry only looked at", "", [](EventDatabaseTest&, EventDatabase& db) { db.GetMetaData("Never"); }},
        {"a counted entry reset", "",
         [](EventDatabaseTest&, EventDatabase& db) {
             // Counting and saving first puts a real entry into the settings, so the save after
             // the reset has to replace it.
             db.Register("Ping");
             db.Save();
             db.ResetMetaData("Ping");
         }},
        {"everything reset", "",
         [](EventDatabaseTest& test, EventDatabase& db) {
             db.Register("Ping");
             db.Register("Pong");
             db.Save();
             // Remembered before the reset, to show that the key is removed without a flush.
             const int32_t saves = test.settings->SaveCount();
             db.ResetAllMetaData();
             EXPECT_FALSE(test.settings->HasKey(KEY)) << "the key goes at once";
             EXPECT_EQ(test.settings->SaveCount(), saves) << "but the settings are not flushed";
         }},
        {"stored counts of zero",
         R"({"m_serializedMetaData":[{"m_name":"Old","m_registerCount":0,"m_lastRegister":0}]})",
         [](EventDatabaseTest&, EventDatabase&) {}},
        {"unreadable stored text", "{\"m_serializedMetaData\":[{", [](EventDatabaseTest&, EventDatabase&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings->DeleteAll();
        // An empty string here means that the key is left missing, not that empty text is stored.
        if (!c.stored.empty()) {
            Store(c.stored);
        }
        // The old registry still holds the store of the previous case and would hand it back
        // without reading the settings again.
        registry = std::make_shared<EventDatabaseRegistry>(settings, clock);
        EventDatabase database = Open();
        c.before(*this, database);
        database.Save();
        // Entries with a count of zero are left out, whether loaded, reset or merely looked at,
        // and the key is written even when the list is empty.
        EXPECT_EQ(Stored(), EMPTY_STORE);
        EXPECT_TRUE(database.GetAllRegisteredEvents().empty());
    }
}

TEST_F(EventDatabaseTest, ResettingAMissingNameChangesNothing) {
    EventDatabase database = Open();
    // A new store counts as unsaved even when empty, so it is saved first to clear that state.
    // Otherwise the check after the reset would prove nothing.
    database.Save();
    database.ResetMetaData("Missing");
    EXPECT_FALSE(registry->GetOrCreate("stats")->IsDirty());

    database.Register("Ping");
    database.ResetMetaData("Ping");
    // A reset name reads like one never used: count 0 and no time at all, as opposed to a time of
    // zero.
    const EventMetaData& reset = database.GetMetaData("Ping");
    EXPECT_EQ(reset.registerCount(), 0);
    EXPECT_FALSE(reset.lastRegister().has_value());
    EXPECT_FALSE(reset.hasBeenRegistered());
    EXPECT_TRUE(registry->GetOrCreate("stats")->IsDirty());
}

// A stored time of 0 loads as a real date with zero ticks, the first day of year 1, and not as a
// missing time. Saving must write both loaded entries back unchanged, with the new name behind
// them.
TEST_F(EventDatabaseTest, LoadedEntriesKeepTheirOrderAndComeBeforeNewNames) {
    Store(R"({"m_serializedMetaData":[{"m_name":"Z","m_registerCount":4,"m_lastRegister":0},)"
          R"({"m_name":"Y","m_registerCount":1,"m_lastRegister":)" +
          std::to_string(START_STORED) + "}]}");
    EventDatabase database = Open();

    const EventMetaData& z = database.GetMetaData("Z");
    EXPECT_EQ(z.registerCount(), 4);
    ASSERT_TRUE(z.lastRegister().has_value());
    EXPECT_EQ(z.lastRegister()->Ticks(), 0);
    EXPECT_EQ(z.ToString(), "name = 'Z' | registerCount = '4' | lastRegister = '0001-01-01 00:00:00'");
    ASSERT_TRUE(database.GetMetaData("Y").lastRegister().has_value());
    // The kind comes from bit 62 of the stored number, which is set in START_STORED.
    EXPECT_EQ(database.GetMetaData("Y").lastRegister()->Kind(), engine::DateTimeKind::Utc);

    database.Register("A");
    EXPECT_EQ(database.GetAllRegisteredEvents(), (std::vector<std::string>{"Z", "Y", "A"}));
    database.Save();
    EXPECT_EQ(Stored(), R"({"m_serializedMetaData":[{"m_name":"Z","m_registerCount":4,"m_lastRegister":0},)"
                        R"({"m_name":"Y","m_registerCount":1,"m_lastRegister":)" +
                            std::to_string(START_STORED) + R"(},{"m_name":"A","m_registerCount":1,"m_lastRegister":)" +
                            std::to_string(START_STORED) + "}]}");
}

// 2147483647 is the largest 32-bit signed value, so one more would overflow. The count stays there
// while the time of the last send still moves on.
TEST_F(EventDatabaseTest, TheCountStopsAtTheLargestStoredValue) {
    Store(R"({"m_serializedMetaData":[{"m_name":"Ping","m_registerCount":2147483647,"m_lastRegister":0}]})");
    EventDatabase database = Open();
    database.Register("Ping");
    EXPECT_EQ(database.GetMetaData("Ping").registerCount(), 2147483647);
    // Ticks leaves out the kind, so bit 62 is subtracted from the stored form before comparing.
    EXPECT_EQ(database.GetMetaData("Ping").lastRegister()->Ticks(), START_STORED - (int64_t{1} << 62));
}

TEST_F(EventDatabaseTest, BadIdsAndNamesAreRefusedWithTheirTexts) {
    struct Case {
        const char* name;
        std::function<void()> call;
        const char* error;
    };
    const std::vector<Case> cases = {
        {"empty id", [this] { Open(""); }, "Please, pass in a valid id"},
        {"blank id", [this] { Open(" \t"); }, "Please, pass in a valid id"},
        {"GetMetaData of an empty name", [this] { Open().GetMetaData(""); },
         "The name of an event can't be null or empty"},
        {"Register of a blank name", [this] { Open().Register("  "); }, "The name of an event can't be null or empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.call();
            // Reached when the call did not throw. An exception of another type is not caught here
            // and fails the test by itself.
            ADD_FAILURE() << "no error";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), c.error);
        }
    }
    EXPECT_TRUE(Open().GetAllRegisteredEvents().empty()) << "a refused name makes no entry";
    // Had the earlier attempt left a store under the empty id, this second one could find it and
    // succeed.
    EXPECT_THROW(Open(""), std::invalid_argument) << "a refused id is not registered";
}

// A stored text that cannot be read is logged, the store starts empty and its first save
// replaces the text.
TEST_F(EventDatabaseTest, UnreadableStoredTextStartsEmptyAndIsOverwritten) {
    const std::string entry = R"({"m_name":"A","m_registerCount":1,"m_lastRegister":0})";
    struct Case {
        std::string stored;
        // Left empty where the exact wording is not checked; the fixed start and end of the
        // warning are still compared.
        std::string reason;
    };
    // Covers wrong shapes and wrong values: 3000000000 does not fit a 32-bit signed count, and "1"
    // is text where a number belongs. Entries are numbered from 0, so the repeated name is
    // reported for entry 1.
    const std::vector<Case> cases = {
        {"not json", ""},
        {"[]", "no m_serializedMetaData list"},
        {"{}", "no m_serializedMetaData list"},
        {R"({"m_serializedMetaData":{}})", "m_serializedMetaData: expected an array, got an object"},
        {R"({"m_serializedMetaData":[{"m_name":"A","m_registerCount":"1"}]})", ""},
        {R"({"m_serializedMetaData":[{"m_name":"A","m_registerCount":3000000000}]})", ""},
        {R"({"m_serializedMetaData":[{"m_registerCount":1}]})", "entry 0 has no name"},
        {R"({"m_serializedMetaData":[{"m_name":" ","m_registerCount":1}]})", "entry 0 has no name"},
        {R"({"m_serializedMetaData":[{"m_name":"A","m_registerCount":-1}]})", "entry 0 has a negative count"},
        {R"({"m_serializedMetaData":[)" + entry + "," + entry + "]}", "entry 1 names \"A\" a second time"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        log.Clear();
        settings->DeleteAll();
        registry = std::make_shared<EventDatabaseRegistry>(settings, clock);
        // Stored after the registry is made but before Open, because the text is read when the id
        // is first opened.
        Store(c.stored);

        EventDatabase database = Open();
        const std::vector<std::string> warnings = log.Lines(engine::LogLevel::Warning);
        // Stops the test on a mismatch, since the lines below index the first warning.
        ASSERT_EQ(warnings.size(), 1u);
        const std::string start =
            "<color=#367FFE>[Events Manager] </color>[EventDatabase] Load: the stored events "
            "of \"EVENT_DATABASE_stats\" could not be read (";
        const std::string end = "); starting with an empty database that the next save overwrites";
        EXPECT_EQ(warnings[0].substr(0, start.size()), start);
        EXPECT_TRUE(warnings[0].ends_with(end));
        if (!c.reason.empty()) {
            EXPECT_EQ(warnings[0], start + c.reason + end);
        }

        EXPECT_TRUE(database.GetAllRegisteredEvents().empty());
        // Nothing is kept from a rejected text, not even entries read before the bad one: in the
        // duplicate case the first "A" was valid and still counts 0.
        EXPECT_EQ(database.GetMetaData("A").registerCount(), 0);
        database.Register("B");
        database.Save();
        // Looking at "A" above made no counted entry, so "B" stands alone in the list.
        EXPECT_EQ(Stored(), "{\"m_serializedMetaData\":[{\"m_name\":\"B\",\"m_registerCount\":1,\"m_lastRegister\":" +
                                std::to_string(START_STORED) + "}]}");
    }
}

TEST_F(EventDatabaseTest, AStoreWithoutStoredTextStartsEmptyWithoutAWord) {
    Store("");
    EventDatabase database = Open();
    EXPECT_TRUE(database.GetAllRegisteredEvents().empty());
    // Counts entries of every level, so an empty stored text is treated like a missing one and not
    // as unreadable.
    EXPECT_EQ(log.Entries().size(), 0u);
}

}  // namespace
