/*
 * Checks the order in which an event calls its delegates, what happens when a listener changes the
 * event in the middle of a dispatch, and that an already filled event of member delegates works
 * without heap allocations. The dispatch test is a table: an action runs inside the listeners, and
 * the recorded calls are compared for that dispatch and for the next. The allocation test reads a
 * per-thread counter, fed by a malloc hook or a replaced operator new and switched on by the
 * lifetime of a guard object.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Event.h"

// Counts heap allocations made on this thread while a CountAllocations is alive. Under the
// address sanitizer its allocator reports them through hooks; elsewhere the global operator new
// is replaced for the test program.
namespace {

// Thread-local, so allocations made by other threads neither reach the count nor race with it.
thread_local bool t_counting = false;
thread_local std::size_t t_allocations = 0;

void CountOne() {
    if (t_counting) {
        ++t_allocations;
    }
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*mallocHook)(const volatile void*, std::size_t),
                                                         void (*freeHook)(const volatile void*));
namespace {
void OnMalloc(const volatile void* /*pointer*/, std::size_t /*size*/) {
    CountOne();
}
void OnFree(const volatile void* /*pointer*/) {}
// Initialising this constant installs the hooks as a side effect at program start; nothing reads
// its value, hence maybe_unused.
[[maybe_unused]] const int HOOKS_INSTALLED = __sanitizer_install_malloc_and_free_hooks(&OnMalloc, &OnFree);
}  // namespace
#else
void* operator new(std::size_t size) {
    CountOne();
    // malloc(0) may return null, which would look like a failure here, while operator new must
    // return a non-null pointer even for size 0. One byte is requested instead.
    if (void* pointer = std::malloc(size == 0 ? 1 : size)) {
        return pointer;
    }
    throw std::bad_alloc();
}
void operator delete(void* pointer) noexcept {
    std::free(pointer);
}
// The sized form is replaced as well, so that memory from the malloc above goes back through free
// whichever form the compiler calls.
void operator delete(void* pointer, std::size_t /*size*/) noexcept {
    std::free(pointer);
}
#endif

namespace {

using engine::Delegate;
using engine::Event;

class CountAllocations {
public:
    // Starts from zero each time, so one guard does not see what an earlier one counted on this
    // thread.
    CountAllocations() {
        t_allocations = 0;
        t_counting = true;
    }
    CountAllocations(const CountAllocations&) = delete;
    CountAllocations& operator=(const CountAllocations&) = delete;
    ~CountAllocations() { t_counting = false; }
    std::size_t Count() const { return t_allocations; }
};

struct Receiver {
    std::vector<std::string>* calls;
    std::string name;
    void OnValue(int value) { calls->push_back(name + std::to_string(value)); }
};

struct Adder {
    int total = 0;
    void Add(int value) { total += value; }
};

TEST(EventTest, KeepsDuplicatesAndRemovesTheLastEqualEntry) {
    std::vector<std::string> calls;
    Receiver a{&calls, "a"};
    Receiver b{&calls, "b"};
    Event<int> event;
    event.Add(engine::MakeDelegate(&a, &Receiver::OnValue));
    event.Add(engine::MakeDelegate(&b, &Receiver::OnValue));
    event.Add(engine::MakeDelegate(&a, &Receiver::OnValue));
    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "a1"}));

    calls.clear();
    // Takes out the third entry, not the first: a, b, a becomes a, b. Had the first equal entry
    // gone, the next dispatch would give b2 before a2.
    event.Remove(engine::MakeDelegate(&a, &Receiver::OnValue));
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a2", "b2"}));
    EXPECT_EQ(event.Count(), 2u);
}

// Listeners "a", "b" and "c" in that order; a case gives "a" (or "b") something to do during
// the first dispatch, and lists the calls of that dispatch and of the next one.
TEST(EventTest, ChangesMadeDuringADispatch) {
    struct Case {
        const char* name;
        std::vector<std::string> first;
        std::vector<std::string> second;
    };
    using EventPointer = std::unique_ptr<Event<>>;
    struct Fixture {
        EventPointer event = std::make_unique<Event<>>();
        std::vector<std::string> calls;
        int dispatches = 0;
        // Kept here so that an action can remove a listener: lambda delegates equal only their
        // copies, so a newly made one would match nothing in the event.
        Delegate<> a;
        Delegate<> b;
        Delegate<> c;
        Delegate<> Recorder(const std::string& name) {
            return Delegate<>([this, name] { calls.push_back(name); });
        }
    };
    // Each action receives the fixture and the name of the listener that is running. Those guarded
    // by dispatches == 1 act once; an unguarded one can run again in a later dispatch, where
    // removing a delegate that is already gone must change nothing.
    const std::vector<std::pair<Case, std::function<void(Fixture&, const std::string&)>>> cases = {
        {{"a removes itself", {"a", "b", "c"}, {"b", "c"}},
         [](Fixture& f, const std::string& who) {
             if (who == "a") {
                 f.event->Remove(f.a);
             }
         }},
        {{"a removes a later listener", {"a", "c"}, {"a", "c"}},
         [](Fixture& f, const std::string& who) {
             if (who == "a") {
                 f.event->Remove(f.b);
             }
         }},
        {{"b removes an earlier listener", {"a", "b", "c"}, {"b", "c"}},
         [](Fixture& f, const std::string& who) {
             if (who == "b") {
                 f.event->Remove(f.a);
             }
         }},
        {{"a adds listeners, growing the list",
          {"a", "b", "c"},
          {"a", "b", "c", "x", "x", "x", "x", "x", "x", "x", "x"}},
         [](Fixture& f, const std::string& who) {
             if (who == "a" && f.dispatches == 1) {
                 // Eight additions to a list of three are meant to make its storage grow while the
                 // dispatch is still going through it. The x entries are first called by the next
                 // dispatch.
                 for (int i = 0; i < 8; ++i) {
                     f.event->Add(f.Recorder("x"));
                 }
             }
         }},
        {{"a invokes again", {"a", "a", "b", "c", "b", "c"}, {"a", "b", "c"}},
         [](Fixture& f, const std::string& who) {
             if (who == "a" && f.dispatches == 1) {
                 // Raised before the nested Invoke, because that calls "a" again; with the count
                 // still at 1 it would recurse without end.
                 ++f.dispatches;
                 f.event->Invoke();
             }
         }},
        {{"b removes c inside a nested dispatch", {"a", "a", "b", "b"}, {"a", "b"}},
         [](Fixture& f, const std::string& who) {
             if (who == "a" && f.dispatches == 1) {
                 ++f.dispatches;
                 f.event->Invoke();
             } else if (who == "b") {
                 // The removal happens in the inner dispatch but must hold for the outer one too:
                 // the calls are a, then a and b inside, then b outside, and c is never reached.
                 f.event->Remove(f.c);
             }
         }},
        {{"a adds x, then invokes again", {"a", "a", "b", "c", "x", "b", "c"}, {"a", "b", "c", "x"}},
         [](Fixture& f, const std::string& who) {
             if (who == "a" && f.dispatches == 1) {
                 ++f.dispatches;
                 // The inner dispatch begins after this addition and so calls x, while the outer
                 // one began before it and ends with c.
                 f.event->Add(f.Recorder("x"));
                 f.event->Invoke();
             }
         }},
        {{"a clears, then adds x", {"a"}, {"x"}},
         [](Fixture& f, const std::string& who) {
             if (who == "a" && f.dispatches == 1) {
                 f.event->Clear();
                 // The event must report itself empty at once, even though the dispatch that
                 // called this listener is still under way.
                 EXPECT_TRUE(f.event->Empty());
                 f.event->Add(f.Recorder("x"));
             }
         }},
        {{"a destroys the event", {"a"}, {}},
         [](Fixture& f, const std::string& who) {
             if (who == "a") {
                 // Invoke is still running on the event being destroyed. It must stop there,
                 // without calling b or c.
                 f.event.reset();
             }
         }},
    };
    for (const auto& [c, act] : cases) {
        Fixture f;
        const auto listener = [&f, act = act](std::string name) {
            return Delegate<>([&f, act, name] {
                f.calls.push_back(name);
                act(f, name);  // may destroy this lambda's own delegate along with the event
            });
        };
        f.a = listener("a");
        f.b = listener("b");
        f.c = listener("c");
        f.event->Add(f.a);
        f.event->Add(f.b);
        f.event->Add(f.c);
        f.dispatches = 1;
        f.event->Invoke();
        EXPECT_EQ(f.calls, c.first) << c.name;
        f.calls.clear();
        // No guard matches 3, so the guarded actions stay quiet and the second dispatch shows the
        // list as the first one left it.
        f.dispatches = 3;
        // Null after the case that destroys the event; the calls then stay empty, as its second
        // list expects.
        if (f.event) {
            f.event->Invoke();
            EXPECT_EQ(f.event->Count(), c.second.size()) << c.name;
        }
        EXPECT_EQ(f.calls, c.second) << c.name;
    }
}

TEST(EventTest, MemberDelegatesAllocateNothingToMakeAddRemoveOrInvoke) {
    // Sized up front and never resized, so the addresses bound into the delegates stay valid.
    std::vector<Adder> adders(10);
    Event<int> event;
    for (Adder& adder : adders) {
        event.Add(Delegate<int>::From(&adder, &Adder::Add));
    }
    // Declared outside the block so that the check runs after counting has stopped and its own
    // allocations cannot matter.
    std::size_t allocations = 0;
    {
        const CountAllocations counting;
        for (int i = 0; i < 100; ++i) {
            event.Invoke(1);
        }
        // The list keeps its storage: a listener leaving and coming back costs nothing either.
        event.Remove(Delegate<int>::From(&adders[3], &Adder::Add));
        event.Add(Delegate<int>::From(&adders[3], &Adder::Add));
        event.Invoke(1);
        allocations = counting.Count();
    }
    EXPECT_EQ(allocations, 0u);
    EXPECT_EQ(adders[0].total, 101);
    // This adder was away between two dispatches, so it missed none: 100 calls in the loop and 1
    // after it came back.
    EXPECT_EQ(adders[3].total, 101);
}

}  // namespace
