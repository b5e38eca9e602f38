/*
 * Checks an event bus that counts what is sent through it and then hands the event to a wrapped
 * bus. A send is first checked, then counted in a database and saved to the settings, and only
 * then delivered. Listeners are kept by the wrapped bus, so it does not matter through which of
 * the two they were added. Databases get their stores from a shared registry by id, and two with
 * the same id see the same counts. The asset variants at the end follow the same path but can be
 * validated before use.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "QModules/EventsManager/AssetDatabasedEventBus.h"
#include "QModules/EventsManager/AssetEventBus.h"
#include "QModules/EventsManager/AssetEventDatabase.h"
#include "QModules/EventsManager/DatabasedEventBus.h"
#include "QModules/EventsManager/EventBus.h"
#include "QModules/EventsManager/EventDatabase.h"
#include "QModules/EventsManager/EventDatabaseRegistry.h"
#include "engine/core/SimulatedClock.h"
#include "engine/storage/MemorySettingsStore.h"
#include "engine/testing/LogCapture.h"

namespace DatabasedEventBusTestEvents {

// The value tells the sends apart, so a test can check which of them a listener heard.
struct Ping : QModules::EventsManager::IEvent {
    explicit Ping(int v = 0) : value(v) {}
    int value;
};

struct Pong : QModules::EventsManager::IEvent {};

// Sent through a shared_ptr and not by value, which makes an absent event possible. Ping and Pong
// cannot be null.
class Shared : public QModules::EventsManager::IEvent {
public:
    static constexpr bool IS_OBJECT_RECORD = true;
};

}  // namespace DatabasedEventBusTestEvents

namespace {

using namespace DatabasedEventBusTestEvents;
using QModules::EventsManager::AssetDatabasedEventBus;
using QModules::EventsManager::AssetEventBus;
using QModules::EventsManager::AssetEventDatabase;
using QModules::EventsManager::DatabasedEventBus;
using QModules::EventsManager::EventBus;
using QModules::EventsManager::EventDatabase;
using QModules::EventsManager::EventDatabaseRegistry;
using QModules::EventsManager::EventMetaData;

// An entry is named after the namespace and the type, joined by a dot. Renaming either one changes
// the key under which counts are stored.
const std::string PING = "DatabasedEventBusTestEvents.Ping";
const std::string PONG = "DatabasedEventBusTestEvents.Pong";
const std::string SHARED = "DatabasedEventBusTestEvents.Shared";
const std::string PREFIX = "<color=#367FFE>[Events Manager] </color>";
// The simulated clock's start, 2026-01-01 00:00:00 UTC, in the stored form.
constexpr int64_t START_STORED = 5'250'714'242'427'387'904;

struct Recorder {
    std::vector<int> heard;
    void OnPing(Ping event) { heard.push_back(event.value); }
    // Builds a new callback each time. Removing a listener works with such a fresh one, so
    // callbacks are matched by object and method and not by identity.
    EventBus::Callback<Ping> Callback() { return EventBus::Callback<Ping>::From(this, &Recorder::OnPing); }
};

// Members are initialised in the order they are declared, and the order matters: the registry
// needs settings and clock, the database needs the registry, and the bus needs both database and
// wrapped bus. The wrapped bus stays reachable so that tests can listen or send behind the
// counting one.
class DatabasedEventBusTest : public ::testing::Test {
protected:
    std::shared_ptr<engine::storage::MemorySettingsStore> settings =
        std::make_shared<engine::storage::MemorySettingsStore>();
    std::shared_ptr<engine::SimulatedClock> clock = std::make_shared<engine::SimulatedClock>();
    std::shared_ptr<EventDatabaseRegistry> registry = std::make_shared<EventDatabaseRegistry>(settings, clock);
    std::shared_ptr<EventDatabase> database = std::make_shared<EventDatabase>(*registry, "bus");
    std::shared_ptr<EventBus> wrapped = std::make_shared<EventBus>();
    DatabasedEventBus bus{database, wrapped};
    engine::testing::LogCapture log;
};

TEST_F(DatabasedEventBusTest, CountsEachSendUnderItsTypeOrItsTypeAndName) {
    struct Send {
        const char* name;
        std::function<void(DatabasedEventBus&)> send;
    };
    // Repeated sends are mixed with new ones, so the order of first appearance differs from the
    // plain order of sends. The name " a " checks that names are not trimmed.
    const std::vector<Send> sends = {
        {"Ping", [](DatabasedEventBus& b) { b.Send(Ping{}); }},
        {"Ping named a", [](DatabasedEventBus& b) { b.SendWithName(Ping{}, "a"); }},
        {"Pong", [](DatabasedEventBus& b) { b.Send(Pong{}); }},
        {"Ping", [](DatabasedEventBus& b) { b.Send(Ping{}); }},
        {"Ping named a", [](DatabasedEventBus& b) { b.SendWithName(Ping{}, "a"); }},
        {"Ping named ' a '", [](DatabasedEventBus& b) { b.SendWithName(Ping{}, " a "); }},
        {"Shared", [](DatabasedEventBus& b) { b.Send(std::make_shared<Shared>()); }},
    };
    for (const Send& send : sends) {
        SCOPED_TRACE(send.name);
        // Taken before the send, because the expected count is relative: one more save for each
        // send.
        const int32_t saves = settings->SaveCount();
        send.send(bus);
        EXPECT_EQ(settings->SaveCount(), saves + 1) << "every counted send saves";
    }

    // An entry for a named send is the type, a space and the name. For " a " this gives two spaces
    // in front of the letter and one behind, which is a different entry from "a".
    const std::vector<std::pair<std::string, int32_t>> expected = {
        {PING, 2}, {PING + " a", 2}, {PONG, 1}, {PING + "  a ", 1}, {SHARED, 1}};
    for (const auto& [name, count] : expected) {
        EXPECT_EQ(database->GetMetaData(name).registerCount(), count) << name;
    }
    EXPECT_EQ(bus.GetMetaData<Ping>().registerCount(), 2);
    EXPECT_EQ(bus.GetMetaData<Ping>("a").registerCount(), 2);
    EXPECT_EQ(bus.GetMetaData<Ping>(" ").registerCount(), 2) << "a blank event name asks for the plain entry";
    // Names are listed in the order in which they were first sent, without repeats.
    EXPECT_EQ(database->GetAllRegisteredEvents(),
              (std::vector<std::string>{PING, PING + " a", PONG, PING + "  a ", SHARED}));
    EXPECT_TRUE(log.Entries().empty());
}

// Fixes the order inside Send: count, save, then deliver. If delivery came first, the listener
// would still see a count of 0 and find no entry in the settings.
TEST_F(DatabasedEventBusTest, ListenersFindTheirSendAlreadyCountedAndSaved) {
    // Starts at -1 so that a listener that was never called cannot be mistaken for one that saw no
    // count.
    int32_t countSeen = -1;
    std::string storedSeen;
    auto listener = [&](Ping) {
        countSeen = bus.GetMetaData<Ping>().registerCount();
        storedSeen = settings->GetString("EVENT_DATABASE_bus", "");
    };
    wrapped->AddListener<Ping>(EventBus::Callback<Ping>(listener));
    bus.Send(Ping{});
    EXPECT_EQ(countSeen, 1);
    EXPECT_NE(storedSeen.find(PING), std::string::npos);
    EXPECT_EQ(database->GetAllRegisteredEvents(), std::vector<std::string>{PING});
}

// A refusal stops the counting but not the forwarding. The wrapped bus then makes the same check
// itself, which is why two equal warnings are expected for one send. Neither an entry nor a save
// may result.
TEST_F(DatabasedEventBusTest, RefusedSendsAreCountedNothingAndStillPassedOn) {
    Recorder recorder;
    bus.AddListener<Ping>(recorder.Callback());
    struct Case {
        const char* name;
        std::function<void()> send;
        std::string warning;
    };
    const std::vector<Case> cases = {
        {"absent object record", [this] { bus.Send(std::shared_ptr<Shared>()); }, "Can't send null events"},
        {"absent named object record", [this] { bus.SendWithName(std::shared_ptr<Shared>(), "a"); },
         "Can't send null events"},
        {"empty name", [this] { bus.SendWithName(Ping{}, ""); }, "The event name can't be null or empty"},
        {"blank name", [this] { bus.SendWithName(Ping{}, " \t "); }, "The event name can't be null or empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared in each pass because the whole list of warnings is compared.
        log.Clear();
        c.send();
        // Once refused by the counting bus, once by the wrapped bus it still reached.
        EXPECT_EQ(log.Lines(engine::LogLevel::Warning), std::vector<std::string>(2, PREFIX + c.warning));
    }
    EXPECT_TRUE(recorder.heard.empty()) << "the wrapped bus delivers nothing it refuses";
    EXPECT_TRUE(database->GetAllRegisteredEvents().empty());
    EXPECT_EQ(settings->SaveCount(), 0);
}

// Listeners are added and removed through the counting bus, while sends go through either one.
// Values 1 and 2 are heard because both paths end in the wrapped bus, and 3 comes after the
// removal.
TEST_F(DatabasedEventBusTest, SubscriptionsGoToTheWrappedBus) {
    Recorder recorder;
    bus.AddListener<Ping>(recorder.Callback());
    wrapped->Send(Ping(1));
    bus.Send(Ping(2));
    bus.RemoveListener<Ping>(recorder.Callback());
    wrapped->Send(Ping(3));
    EXPECT_EQ(recorder.heard, (std::vector<int>{1, 2}));

    bus.AddListenerToName<Ping>(recorder.Callback(), "a");
    // A listener for the name "a" does not hear a send without a name, so 4 is missing from the
    // result and 5 is there.
    bus.Send(Ping(4));
    bus.SendWithName(Ping(5), "a");
    bus.RemoveListenerFromName<Ping>(recorder.Callback(), "a");
    bus.SendWithName(Ping(6), "a");
    EXPECT_EQ(recorder.heard, (std::vector<int>{1, 2, 5}));
}

// A blank name means the plain entry when data is read or reset, whereas sending with a blank name
// is refused. The entry for "a" must keep its count of 1.
TEST_F(DatabasedEventBusTest, ResettingATypeWithABlankEventNameClearsItsPlainEntry) {
    for (int i = 0; i < 3; ++i) {
        bus.Send(Ping{});
    }
    bus.SendWithName(Ping{}, "a");
    bus.ResetMetaData<Ping>("  ");

    const EventMetaData& ping = bus.GetMetaData<Ping>();
    EXPECT_EQ(ping.registerCount(), 0);
    EXPECT_FALSE(ping.lastRegister().has_value());
    EXPECT_FALSE(ping.hasBeenRegistered());
    EXPECT_EQ(bus.GetMetaData<Ping>("a").registerCount(), 1);

    bus.database().Save();
    // The reset entry is left out of the stored list, although it was looked up just before. The
    // time stored for the other one is 639'028'224'000'000'000 ticks plus 2^62, the bit that marks
    // UTC.
    EXPECT_EQ(settings->GetString("EVENT_DATABASE_bus", ""), R"({"m_serializedMetaData":[{"m_name":")" + PING +
                                                                 R"( a","m_registerCount":1,"m_lastRegister":)" +
                                                                 std::to_string(START_STORED) + "}]}");
}

// Each argument is tested with the other one valid, so both checks are proven separately.
TEST_F(DatabasedEventBusTest, NeedsADatabaseAndABus) {
    EXPECT_THROW(DatabasedEventBus(nullptr, wrapped), std::invalid_argument);
    EXPECT_THROW(DatabasedEventBus(database, nullptr), std::invalid_argument);
}

TEST_F(DatabasedEventBusTest, AssetBusesShareWhatTheyHold) {
    auto assetDatabase = std::make_shared<AssetEventDatabase>(registry, "assets");
    auto assetBus = std::make_shared<AssetEventBus>();
    AssetDatabasedEventBus countingAsset(assetDatabase, assetBus);
    std::vector<std::string> errors;
    EXPECT_TRUE(countingAsset.IsValid(errors));
    EXPECT_EQ(&countingAsset.database(), assetDatabase.get());

    // A listener on the plain asset hears what the counting asset sends, counted in its database.
    Recorder recorder;
    // This listener has no name, yet it hears the named send of 8 as well as the plain 7. Names
    // narrow what a named listener gets, not what a plain one hears.
    assetBus->AddListener<Ping>(recorder.Callback());
    countingAsset.Send(Ping(7));
    countingAsset.SendWithName(Ping(8), "a");
    EXPECT_EQ(recorder.heard, (std::vector<int>{7, 8}));
    EXPECT_EQ(countingAsset.GetMetaData<Ping>().registerCount(), 1);
    EXPECT_EQ(countingAsset.GetMetaData<Ping>("a").registerCount(), 1);

    // Databases of one id share one store, whichever way they are reached.
    EventDatabase sameId(*registry, "assets");
    // This database was created after the sends and still lists them, because the registry hands
    // out the store that already exists for the id.
    EXPECT_EQ(sameId.GetAllRegisteredEvents(), (std::vector<std::string>{PING, PING + " a"}));
    EXPECT_EQ(assetDatabase->GetAllRegisteredEvents(), sameId.GetAllRegisteredEvents());
    EXPECT_EQ(assetDatabase->id(), "assets");

    countingAsset.ResetMetaData<Ping>();
    // The reset went through the asset bus and is seen at once by the other database, without a
    // reload.
    EXPECT_FALSE(sameId.GetMetaData(PING).hasBeenRegistered());
    assetDatabase->ResetAllMetaData();
    // Resetting everything removes the key itself and does not leave an empty record behind.
    EXPECT_FALSE(settings->HasKey("EVENT_DATABASE_assets"));

    // Removal through the counting asset must reach the plain one, so the 9 sent there is no
    // longer heard.
    countingAsset.RemoveListener<Ping>(recorder.Callback());
    assetBus->Send(Ping(9));
    EXPECT_EQ(recorder.heard, (std::vector<int>{7, 8}));
}

TEST_F(DatabasedEventBusTest, AssetsWithoutTheirSettingsAreReported) {
    // A blank id is accepted by the constructor and shows up later, as a validation error or an
    // exception on first use.
    auto blank = std::make_shared<AssetEventDatabase>(registry, " ");
    std::vector<std::string> errors;
    EXPECT_FALSE(blank->IsValid(errors));
    EXPECT_EQ(errors, std::vector<std::string>{"The database id is empty"});

    AssetDatabasedEventBus counting(blank, std::make_shared<AssetEventBus>());
    // Emptied so that the size checked below counts only what this call reports.
    errors.clear();
    EXPECT_FALSE(counting.IsValid(errors));
    EXPECT_EQ(errors.size(), 1u);
    // Written as try and catch because the message is compared too. Without an exception the next
    // line records the failure.
    try {
        counting.Send(Ping{});
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Please, pass in a valid id");
    }

    // Unlike a blank id, a null part is refused at construction.
    EXPECT_THROW(AssetEventDatabase(nullptr, "id"), std::invalid_argument);
    EXPECT_THROW(AssetDatabasedEventBus(nullptr, std::make_shared<AssetEventBus>()), std::invalid_argument);
    EXPECT_THROW(AssetDatabasedEventBus(blank, nullptr), std::invalid_argument);
}

}  // namespace
