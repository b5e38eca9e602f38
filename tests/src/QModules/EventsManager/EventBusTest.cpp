/*
 * Drives an event bus through its public calls and checks delivery by comparing text that
 * listeners append to a shared vector. A fixture holds the bus, that vector, the recorders and a
 * log capture, so a test subscribes, sends and then compares both calls and log lines. Sends made
 * outside a listener finish their deliveries before returning, which is why results can be read
 * straight after them. Table-driven suites cover listener order, event names and refused
 * arguments, while single tests cover queueing, failures, sharing of records and bubbling.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "QModules/EventsManager/EventBus.h"
#include "QModules/EventsManager/IEventExtensions.h"
#include "engine/core/Log.h"

namespace EventBusTestEvents {

using QModules::EventsManager::IEvent;

// A value record: it sets no IS_OBJECT_RECORD, so listeners take it by value and changes made by
// one stay invisible to the next.
struct Ping : IEvent {
    explicit Ping(int v = 0) : value(v) {}
    int value;
};

struct Pong : IEvent {
    explicit Pong(int v = 0) : value(v) {}
    int value;
};

struct Pang : IEvent {};

// With IS_OBJECT_RECORD set, events travel as shared_ptr and the listeners work on the sender's
// own object, unlike Ping.
class Counter : public IEvent {
public:
    static constexpr bool IS_OBJECT_RECORD = true;
    int value = 0;
};

// Bubbling is chosen per instance, so one type can test both outcomes.
class BaseObjectEvent : public IEvent {
public:
    static constexpr bool IS_OBJECT_RECORD = true;
    explicit BaseObjectEvent(bool bubbles) : m_bubbles(bubbles) {}
    bool bubblesUp() const override { return m_bubbles; }

private:
    bool m_bubbles;
};

// EventBases tells the bus which base to bubble to, since C++ offers no way to list a class's
// bases at run time. The object-record flag is inherited.
class DerivedObjectEvent : public BaseObjectEvent {
public:
    using EventBases = std::tuple<BaseObjectEvent>;
    using BaseObjectEvent::BaseObjectEvent;
};

struct BubblingValue : IEvent {
    bool bubblesUp() const override { return true; }
    int value = 0;
};

// The exception comes from the bus's own question to the event, not from a listener, so the
// handling around listeners does not catch it.
struct ThrowsWhenAskedToBubble : IEvent {
    bool bubblesUp() const override { throw std::runtime_error("bubbling failed"); }
};

}  // namespace EventBusTestEvents

namespace {

using namespace EventBusTestEvents;
using QModules::EventsManager::ASender;
using QModules::EventsManager::EventBus;
using QModules::EventsManager::IEvent;
using QModules::EventsManager::IEventExtensions;
using QModules::EventsManager::IEventListener;

const std::string PREFIX = "<color=#367FFE>[Events Manager] </color>";

// Collects the log lines written while it lives, as "Level: text".
class LogCapture {
public:
    // The default initializer of m_sink has run before this body, so the sink exists when it is
    // registered.
    LogCapture() { engine::Log::AddSink(m_sink); }
    ~LogCapture() { engine::Log::RemoveSink(m_sink); }
    // A copy would share the sink, and destroying either object would unregister it for both.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return m_sink->lines; }

private:
    struct Sink : engine::ILogSink {
        std::vector<std::string> lines;
        void Write(const engine::LogEntry& entry) override {
            lines.push_back(std::string(engine::LogLevelName(entry.level)) + ": " + entry.text);
        }
    };
    std::shared_ptr<Sink> m_sink = std::make_shared<Sink>();
};

// Exposes whether the bus made a sender for a type.
class InspectableBus : public EventBus {
public:
    template <typename T>
    bool HasSender() const {
        return GetSender(QModules::EventsManager::EventTypeInfo::Of<T>()) != nullptr;
    }
};

// Delegates bind to the recorder's address, so a recorder must stay in place while subscribed. The
// calls vector is borrowed and must outlive it.
struct Recorder {
    std::string name;
    std::vector<std::string>* calls;

    void OnPing(Ping event) { calls->push_back(name + std::to_string(event.value)); }
    // The extra "&" tells this method's calls apart from those of OnPing: value 1 gives "a&1" here
    // and "a1" there.
    void OnPingByReference(const Ping& event) { calls->push_back(name + "&" + std::to_string(event.value)); }
    void OnPong(Pong event) { calls->push_back(name + "pong" + std::to_string(event.value)); }
    void OnPang(Pang /*event*/) { calls->push_back(name + "pang"); }

    // Builds a new delegate on each call. Unsubscribing with it works because delegates compare by
    // receiver and function, not by identity.
    EventBus::Callback<Ping> PingCallback() { return EventBus::Callback<Ping>::From(this, &Recorder::OnPing); }
};

class PingListener : public IEventListener<Ping> {
public:
    explicit PingListener(std::vector<std::string>* calls) : m_calls(calls) {}
    void OnEventSent(Ping event) override { m_calls->push_back("listener" + std::to_string(event.value)); }

private:
    std::vector<std::string>* m_calls;
};

class EventBusTest : public ::testing::Test {
protected:
    // Recorders live behind unique_ptr so that growth of the vector moves the pointers and not the
    // objects. Returned references and bound delegates therefore stay valid until the fixture
    // ends.
    Recorder& MakeRecorder(const std::string& name) {
        m_recorders.push_back(std::make_unique<Recorder>(Recorder{name, &calls}));
        return *m_recorders.back();
    }

    // Clears earlier calls first, so the result belongs to this one send. It returns a copy that
    // later sends cannot change.
    std::vector<std::string> SendAndCollect(int value) {
        calls.clear();
        bus.Send(Ping(value));
        return calls;
    }

    // Declared before the bus, so it is capturing when the bus is built and is still there when
    // the bus is destroyed.
    LogCapture log;
    InspectableBus bus;
    std::vector<std::string> calls;

private:
    std::vector<std::unique_ptr<Recorder>> m_recorders;
};

// Operations "+X" subscribe recorder X, "-X" unsubscribes it; the recorders print their name.
struct OrderCase {
    const char* label;
    const char* operations;
    // Names alone; the test appends the sent value before comparing.
    std::vector<std::string> expected;
};

// GoogleTest finds this overload by argument-dependent lookup and shows the label in place of a
// raw byte dump.
void PrintTo(const OrderCase& testCase, std::ostream* out) {
    *out << testCase.label;
}

class ListenerOrderTest : public EventBusTest, public ::testing::WithParamInterface<OrderCase> {};

// Plays the operations on the bus and then sends Ping(7). For "+A +B +C -B +D" the expected names
// A, D, C become "A7", "D7", "C7".
TEST_P(ListenerOrderTest, CallsListenersInPlaceOrder) {
    std::map<char, Recorder*> recorders;
    std::istringstream operations(GetParam().operations);
    for (std::string operation; operations >> operation;) {
        const char name = operation[1];
        // Each letter keeps one recorder for the whole case, so a repeated "+A" really subscribes
        // the same receiver again and "-A" can match it.
        if (recorders.count(name) == 0) {
            recorders[name] = &MakeRecorder(std::string(1, name));
        }
        if (operation[0] == '+') {
            bus.AddListener<Ping>(recorders[name]->PingCallback());
        } else {
            bus.RemoveListener<Ping>(recorders[name]->PingCallback());
        }
    }
    std::vector<std::string> expected;
    for (const std::string& name : GetParam().expected) {
        expected.push_back(name + "7");
    }
    EXPECT_EQ(SendAndCollect(7), expected);
}

// Places behave like a stack of free slots. In "+A +B +C -A -C +X +Y", A frees place 0 and C place
// 2; X takes 2, the last one freed, and Y takes 0, giving Y, B, X. After "+A +B -A -B" that rule
// alone would give D, C, so the expected C, D shows that an emptied set forgets its free places.
// Labels become test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, ListenerOrderTest,
    ::testing::Values(OrderCase{"SubscriptionOrder", "+A +B +C", {"A", "B", "C"}},
                      OrderCase{"NewcomerTakesFreedPlace", "+A +B +C -B +D", {"A", "D", "C"}},
                      OrderCase{"MostRecentlyFreedPlaceFirst", "+A +B +C -A -C +X +Y", {"Y", "B", "X"}},
                      OrderCase{"EmptiedSetStartsAfresh", "+A +B -A -B +C +D", {"C", "D"}},
                      OrderCase{"SubscribingTwiceKeepsOnePlace", "+A +B +A", {"A", "B"}},
                      OrderCase{"OneUnsubscriptionRemovesADoubleSubscription", "+A +A +B -A", {"B"}}),
    [](const ::testing::TestParamInfo<OrderCase>& testInfo) { return testInfo.param.label; });

TEST_F(EventBusTest, UnsubscribesByAFreshDelegateForTheSameReceiverAndFunctionOnly) {
    Recorder& a = MakeRecorder("a");
    Recorder& b = MakeRecorder("b");
    bus.AddListener<Ping>(a.PingCallback());
    // The same receiver with another function is a second subscription. The wrapped method takes a
    // const reference, yet the delegate has the same type as the by-value one.
    bus.AddListener<Ping>(EventBus::Callback<Ping>::From(&a, &Recorder::OnPingByReference));

    // Neither removal matches: the first has the right function but another receiver, the second
    // the right delegate but a name it was not subscribed under. Both subscriptions must survive.
    bus.RemoveListener<Ping>(b.PingCallback());
    bus.RemoveListenerFromName<Ping>(a.PingCallback(), "other");
    EXPECT_EQ(SendAndCollect(1), (std::vector<std::string>{"a1", "a&1"}));

    bus.RemoveListener<Ping>(a.PingCallback());
    bus.RemoveListener<Ping>(EventBus::Callback<Ping>::From(&a, &Recorder::OnPingByReference));
    EXPECT_TRUE(SendAndCollect(2).empty());
    // Removing something that is not subscribed is silent, so the two unmatched removals have left
    // no warning.
    EXPECT_TRUE(log.Lines().empty());
}

// The bus type is a template parameter so that a refused call makes the requires-expression false.
// With a concrete type the same invalid call would be a compile error.
template <typename Bus>
constexpr bool ACCEPTS_DELEGATE_OF_ANOTHER_SIGNATURE = requires(Bus& bus) {
    bus.template AddListener<Ping>(engine::Delegate<const Ping&>{});
};
static_assert(!ACCEPTS_DELEGATE_OF_ANOTHER_SIGNATURE<EventBus>,
              "a converted delegate could never be unsubscribed, so it is refused at compile time");

// A plain subscription and a named one of the same object are independent. Ping(1) sent as "named"
// matches both and is heard twice; once the plain one is removed, Ping(2) is heard once.
TEST_F(EventBusTest, ListenerObjectsSubscribePlainAndUnderAName) {
    PingListener listener(&calls);
    bus.AddListener<Ping>(&listener);
    bus.AddListenerToName<Ping>(&listener, "named");
    bus.SendWithName(Ping(1), "named");
    EXPECT_EQ(calls, (std::vector<std::string>{"listener1", "listener1"}));

    bus.RemoveListener<Ping>(&listener);
    calls.clear();
    bus.SendWithName(Ping(2), "named");
    EXPECT_EQ(calls, (std::vector<std::string>{"listener2"}));

    bus.RemoveListenerFromName<Ping>(&listener, "named");
    EXPECT_TRUE(SendAndCollect(3).empty());
}

// Removal looks a sender up without making one. Adding does make one, and it stays after its last
// listener has gone, as the final check shows.
TEST_F(EventBusTest, RemovingForATypeWithoutSubscribersCreatesNoSenderAndLogsNothing) {
    Recorder& a = MakeRecorder("a");
    bus.RemoveListener<Ping>(a.PingCallback());
    bus.RemoveListenerFromName<Ping>(a.PingCallback(), "name");
    EXPECT_FALSE(bus.HasSender<Ping>());
    EXPECT_TRUE(log.Lines().empty());

    bus.AddListener<Ping>(a.PingCallback());
    bus.RemoveListener<Ping>(a.PingCallback());
    EXPECT_TRUE(bus.HasSender<Ping>());
}

// A send made during a delivery joins a first-in, first-out queue and returns at once. Ping(5)
// therefore reaches both of its listeners before Pong(1) reaches its two, and Pang comes last.
TEST_F(EventBusTest, SendsFromInsideAListenerWaitForTheCurrentEvent) {
    Recorder& other = MakeRecorder("other");
    bus.AddListener<Ping>([this](Ping) {
        calls.push_back("first");
        bus.Send(Pong(1));
        bus.Send(Pang());
        // Recorded before "other5" and "otherpong1", which proves that the nested sends returned
        // without delivering anything.
        calls.push_back("first returned");
    });
    bus.AddListener<Ping>(other.PingCallback());
    bus.AddListener<Pong>(EventBus::Callback<Pong>::From(&other, &Recorder::OnPong));
    bus.AddListener<Pong>([this](Pong) { calls.push_back("second pong"); });
    bus.AddListener<Pang>(EventBus::Callback<Pang>::From(&other, &Recorder::OnPang));

    EXPECT_EQ(SendAndCollect(5), (std::vector<std::string>{"first", "first returned", "other5", "otherpong1",
                                                           "second pong", "otherpang"}));
}

TEST_F(EventBusTest, AFailingListenerIsReportedAndTheOthersStillHear) {
    Recorder& before = MakeRecorder("before");
    Recorder& after = MakeRecorder("after");
    bus.AddListener<Ping>(before.PingCallback());
    bus.AddListener<Ping>([](Ping) { throw std::runtime_error("listener failed"); });
    // An int is not a std::exception and carries no message, so the bus must catch it separately
    // and log a fixed text.
    bus.AddListener<Ping>([](Ping) { throw 42; });
    bus.AddListener<Ping>(after.PingCallback());

    EXPECT_EQ(SendAndCollect(1), (std::vector<std::string>{"before1", "after1"}));
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Exception: listener failed", "Exception: Unknown exception"}));
    // A listener that threw stays subscribed, and the ones around it hear the next event as
    // before.
    EXPECT_EQ(SendAndCollect(2), (std::vector<std::string>{"before2", "after2"}));
}

// The listener runs and queues Pong(1), then the bubbling question throws out of Send with that
// event still waiting. The bus must also leave its sending state on the way out, or the next Send
// would merely queue its event and deliver nothing.
TEST_F(EventBusTest, AnErrorEscapingTheDrainLeavesTheBusWorking) {
    bus.AddListener<ThrowsWhenAskedToBubble>([this](ThrowsWhenAskedToBubble) {
        calls.push_back("thrower");
        bus.Send(Pong(1));
    });
    bus.AddListener<Pong>([this](Pong event) { calls.push_back("pong" + std::to_string(event.value)); });

    EXPECT_THROW(bus.Send(ThrowsWhenAskedToBubble()), std::runtime_error);
    EXPECT_EQ(calls, (std::vector<std::string>{"thrower"}));

    // The event left in the queue goes ahead of the next one.
    bus.Send(Pong(2));
    EXPECT_EQ(calls, (std::vector<std::string>{"thrower", "pong1", "pong2"}));
}

// The first listener sets its own Ping to 99, while the second and the sender still see 1. The
// Counter is shared instead, so two increments take the sender's object from 0 to 2.
TEST_F(EventBusTest, ValueRecordsAreCopiedPerListenerAndObjectRecordsShared) {
    bus.AddListener<Ping>([this](Ping event) {
        event.value = 99;
        calls.push_back("changed");
    });
    bus.AddListener<Ping>([this](Ping event) { calls.push_back(std::to_string(event.value)); });
    Ping sent(1);
    bus.Send(sent);
    EXPECT_EQ(calls, (std::vector<std::string>{"changed", "1"}));
    EXPECT_EQ(sent.value, 1);

    auto counter = std::make_shared<Counter>();
    std::vector<std::shared_ptr<Counter>> received;
    bus.AddListener<Counter>([&received](std::shared_ptr<Counter> event) {
        ++event->value;
        received.push_back(event);
    });
    bus.AddListener<Counter>([&received](std::shared_ptr<Counter> event) {
        ++event->value;
        received.push_back(event);
    });
    bus.Send(counter);
    EXPECT_EQ(counter->value, 2);
    // Comparing shared_ptr values compares addresses, so this checks that both listeners got the
    // very object that was sent.
    EXPECT_EQ(received, (std::vector<std::shared_ptr<Counter>>{counter, counter}));
}

// Listeners: named "alpha", plain, and named after the type's full name.
struct NamedCase {
    const char* label;
    // An absent value selects the plain Send. It differs from an empty string, which SendWithName
    // refuses.
    std::optional<std::string> sentName;
    std::vector<std::string> expected;
};

void PrintTo(const NamedCase& testCase, std::ostream* out) {
    *out << testCase.label;
}

class NamedSendTest : public EventBusTest, public ::testing::WithParamInterface<NamedCase> {};

TEST_P(NamedSendTest, NamedListenersHearTheirNameOnly) {
    bus.AddListenerToName<Ping>([this](Ping) { calls.push_back("alpha"); }, "alpha");
    bus.AddListener<Ping>([this](Ping) { calls.push_back("plain"); });
    // A plain Send carries the type's full name as its event name, written with a dot instead of
    // "::". This listener therefore hears plain sends but misses those given another name.
    bus.AddListenerToName<Ping>([this](Ping) { calls.push_back("type name"); }, "EventBusTestEvents.Ping");

    if (GetParam().sentName.has_value()) {
        bus.SendWithName(Ping(), *GetParam().sentName);
    } else {
        bus.Send(Ping());
    }
    EXPECT_EQ(calls, GetParam().expected);
    // A name without listeners, such as "beta", is no error and logs nothing.
    EXPECT_TRUE(log.Lines().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NamedSendTest,
    ::testing::Values(NamedCase{"PlainSend", std::nullopt, {"plain", "type name"}},
                      NamedCase{"SentWithTheName", "alpha", {"alpha", "plain"}},
                      NamedCase{"SentWithAnotherName", "beta", {"plain"}},
                      NamedCase{"NamesAreCaseSensitive", "Alpha", {"plain"}},
                      NamedCase{"SentWithTheTypeName", "EventBusTestEvents.Ping", {"plain", "type name"}}),
    [](const ::testing::TestParamInfo<NamedCase>& testInfo) { return testInfo.param.label; });

// The three pings are equal in value, so a name looked up by event value would mix them up; each
// queue entry has to carry its own. "alpha" gives alpha and plain, "beta" gives beta and plain,
// and the unnamed send gives plain.
TEST_F(EventBusTest, EqualValueRecordsQueuedUnderDifferentNamesKeepTheirOwnNames) {
    // Sending from inside a listener is what makes all three wait in the queue together.
    bus.AddListener<Pang>([this](Pang) {
        bus.SendWithName(Ping(1), "alpha");
        bus.SendWithName(Ping(1), "beta");
        bus.Send(Ping(1));
    });
    bus.AddListenerToName<Ping>([this](Ping) { calls.push_back("alpha"); }, "alpha");
    bus.AddListenerToName<Ping>([this](Ping) { calls.push_back("beta"); }, "beta");
    bus.AddListener<Ping>([this](Ping) { calls.push_back("plain"); });

    bus.Send(Pang());
    EXPECT_EQ(calls, (std::vector<std::string>{"alpha", "plain", "beta", "plain", "plain"}));
}

struct RefusedCase {
    const char* label;
    // Gets the bus and a callback that records "refused", so a subscription wrongly made by the
    // operation would show up in the later send.
    std::function<void(EventBus&, EventBus::Callback<Ping>)> operation;
    std::string warning;
};

void PrintTo(const RefusedCase& testCase, std::ostream* out) {
    *out << testCase.label;
}

class RefusedArgumentTest : public EventBusTest, public ::testing::WithParamInterface<RefusedCase> {};

// The empty calls list shows that a refused send delivered nothing, and the following Ping shows
// that the set of listeners is unchanged.
TEST_P(RefusedArgumentTest, LogsOneWarningAndChangesNothing) {
    bus.AddListener<Ping>([this](Ping) { calls.push_back("plain"); });
    GetParam().operation(bus, [this](Ping) { calls.push_back("refused"); });
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Warning: " + PREFIX + GetParam().warning}));
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(SendAndCollect(0), (std::vector<std::string>{"plain"}));
}

const std::string NULL_EVENT = "Can't send null events";
const std::string BLANK_NAME = "The event name can't be null or empty";
const std::string NULL_LISTENER = "The listener can't be null";

// Where two arguments are bad, one warning is expected and the order of checks decides which: a
// null event or null listener is reported ahead of a blank name. Names made of spaces or tabs
// count as blank.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedArgumentTest,
    ::testing::Values(
        RefusedCase{"SendWithBlankName", [](EventBus& b, auto) { b.SendWithName(Ping(), "  \t"); }, BLANK_NAME},
        RefusedCase{"SendWithEmptyName", [](EventBus& b, auto) { b.SendWithName(Ping(), ""); }, BLANK_NAME},
        RefusedCase{"SendNullObject", [](EventBus& b, auto) { b.Send(std::shared_ptr<Counter>()); }, NULL_EVENT},
        RefusedCase{"SendNullObjectWithBlankName",
                    [](EventBus& b, auto) { b.SendWithName(std::shared_ptr<IEvent>(), ""); }, NULL_EVENT},
        RefusedCase{"NullCallbackAndEmptyName",
                    [](EventBus& b, auto) { b.AddListenerToName<Ping>(EventBus::Callback<Ping>(), ""); },
                    NULL_LISTENER},
        RefusedCase{"NullCallback", [](EventBus& b, auto) { b.AddListener<Ping>(EventBus::Callback<Ping>()); },
                    NULL_LISTENER},
        RefusedCase{
            "NullListenerObject",
            [](EventBus& b, auto) { b.AddListenerToName<Ping>(static_cast<IEventListener<Ping>*>(nullptr), "x"); },
            NULL_LISTENER},
        RefusedCase{"SubscribeUnderBlankName",
                    [](EventBus& b, EventBus::Callback<Ping> callback) { b.AddListenerToName<Ping>(callback, " "); },
                    BLANK_NAME},
        RefusedCase{
            "UnsubscribeUnderBlankName",
            [](EventBus& b, EventBus::Callback<Ping> callback) { b.RemoveListenerFromName<Ping>(callback, ""); },
            BLANK_NAME}),
    [](const ::testing::TestParamInfo<RefusedCase>& testInfo) { return testInfo.param.label; });

// A removal takes effect at once: "removed" comes after the changer and is already skipped for
// Ping(1). An addition waits, so "added" is first heard with Ping(2), even though a place was
// freed ahead of the running delivery.
TEST_F(EventBusTest, ChangesDuringDeliveryApplyFromTheNextEvent) {
    Recorder& removed = MakeRecorder("removed");
    Recorder& added = MakeRecorder("added");
    bool changed = false;
    bus.AddListener<Ping>([&](Ping) {
        calls.push_back("changer");
        // Limits the change to the first event, so the second one shows the settled set of
        // listeners.
        if (!changed) {
            changed = true;
            bus.RemoveListener<Ping>(removed.PingCallback());
            bus.AddListener<Ping>(added.PingCallback());
        }
    });
    bus.AddListener<Ping>(removed.PingCallback());

    EXPECT_EQ(SendAndCollect(1), (std::vector<std::string>{"changer"}));
    EXPECT_EQ(SendAndCollect(2), (std::vector<std::string>{"changer", "added2"}));
}

TEST_F(EventBusTest, AListenerMayUnsubscribeAndResubscribeItselfWhileRunning) {
    EventBus::Callback<Ping> self;
    const std::string captured = "a text that lives in the callback itself";
    // self is captured by reference because it is still empty when the lambda is created; a copy
    // taken here would stay empty and match no subscription.
    self = [this, &self, captured](Ping) {
        bus.RemoveListener<Ping>(self);
        // Reads the lambda's own string after it has been unsubscribed, so the bus must keep a
        // running callback alive until it returns. Subscribing again does not run it twice for the
        // same event.
        calls.push_back(captured);
        bus.AddListener<Ping>(self);
    };
    bus.AddListener<Ping>(self);
    EXPECT_EQ(SendAndCollect(1), (std::vector<std::string>{captured}));
    EXPECT_EQ(SendAndCollect(2), (std::vector<std::string>{captured}));
}

// Delivery goes from the event's own type through its EventBases to IEvent. With bubbling off it
// stops after the first step.
TEST_F(EventBusTest, BubblingReachesTheBaseClassesThenIEvent) {
    bus.AddListener<DerivedObjectEvent>([this](std::shared_ptr<DerivedObjectEvent>) { calls.push_back("derived"); });
    bus.AddListener<BaseObjectEvent>([this](std::shared_ptr<BaseObjectEvent>) { calls.push_back("base"); });
    bus.AddListener<IEvent>(
        [this](std::shared_ptr<IEvent> event) { calls.push_back(IEventExtensions::GetDefaultName(*event)); });

    bus.Send(std::make_shared<DerivedObjectEvent>(true));
    EXPECT_EQ(calls, (std::vector<std::string>{"derived", "base", "EventBusTestEvents.DerivedObjectEvent"}));

    calls.clear();
    bus.Send(std::make_shared<DerivedObjectEvent>(false));
    EXPECT_EQ(calls, (std::vector<std::string>{"derived"}));

    // Sent through a handle of its base, the record still goes to the listeners of its own type first.
    calls.clear();
    // The static type here is IEvent, so the bus has to pick the first listeners by the object's
    // run-time type.
    bus.Send(std::shared_ptr<IEvent>(std::make_shared<DerivedObjectEvent>(true)));
    EXPECT_EQ(calls, (std::vector<std::string>{"derived", "base", "EventBusTestEvents.DerivedObjectEvent"}));
}

// IEvent listeners take a shared_ptr even for a value record, so each must be given a separate
// copy. With a shared one the second listener would read 99 instead of 3.
TEST_F(EventBusTest, BubblingValueRecordsReachIEventListenersAsCopiesOfTheirOwn) {
    std::vector<int> seen;
    const auto changeAndRecord = [&seen](std::shared_ptr<IEvent> event) {
        auto& value = dynamic_cast<BubblingValue&>(*event);
        seen.push_back(value.value);
        value.value = 99;
    };
    bus.AddListener<IEvent>(changeAndRecord);
    // Each conversion of the lambda makes a distinct callback, so this counts as a second
    // subscription, unlike adding the same recorder method twice.
    bus.AddListener<IEvent>(changeAndRecord);
    BubblingValue sent;
    sent.value = 3;
    bus.Send(sent);
    EXPECT_EQ(seen, (std::vector<int>{3, 3}));
}

// The default name follows the object's type. The metadata name adds the event name after a space,
// or leaves it out when it is blank.
TEST(IEventExtensionsTest, NamesEvents) {
    EXPECT_EQ(IEventExtensions::GetDefaultName(Ping()), "EventBusTestEvents.Ping");
    EXPECT_EQ(IEventExtensions::GetDefaultName(DerivedObjectEvent(false)), "EventBusTestEvents.DerivedObjectEvent");
    EXPECT_EQ(IEventExtensions::GetMetaDataName("A.Type", "launch"), "A.Type launch");
    EXPECT_EQ(IEventExtensions::GetMetaDataName("A.Type", " "), "A.Type");
    EXPECT_EQ(IEventExtensions::GetMetaDataName("A.Type", ""), "A.Type");
}

}  // namespace
