#include "engine/core/Delegate.h"
#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Receiver {
    std::vector<std::string>* calls;
    std::string name;
    void OnValue(int value) { calls->push_back(name + std::to_string(value)); }
    void OnOther(int value) { calls->push_back(name + "other" + std::to_string(value)); }
};

using engine::Delegate;
using engine::Event;

TEST(DelegateTest, MemberDelegatesCompareBySameObjectAndMethod) {
    std::vector<std::string> calls;
    Receiver a{&calls, "a"};
    Receiver b{&calls, "b"};
    const auto first = Delegate<int>::From(&a, &Receiver::OnValue);
    EXPECT_EQ(first, Delegate<int>::From(&a, &Receiver::OnValue));
    EXPECT_EQ(first.Hash(), Delegate<int>::From(&a, &Receiver::OnValue).Hash());
    EXPECT_NE(first, Delegate<int>::From(&b, &Receiver::OnValue));
    EXPECT_NE(first, Delegate<int>::From(&a, &Receiver::OnOther));
}

TEST(DelegateTest, LambdaDelegatesEqualOnlyTheirCopies) {
    const Delegate<int> lambda([](int) {});
    const Delegate<int> copy = lambda;
    EXPECT_EQ(lambda, copy);
    EXPECT_NE(lambda, Delegate<int>([](int) {}));
}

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
    event.Remove(engine::MakeDelegate(&a, &Receiver::OnValue));
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a2", "b2"}));
}

TEST(EventTest, ChangesDuringInvokeApplyToTheNextInvoke) {
    std::vector<std::string> calls;
    Event<int> event;
    Delegate<int> second([&](int v) { calls.push_back("second" + std::to_string(v)); });
    Delegate<int> first([&](int v) {
        calls.push_back("first" + std::to_string(v));
        event.Remove(second);
        event.Add(Delegate<int>([&](int w) { calls.push_back("added" + std::to_string(w)); }));
    });
    event.Add(first);
    event.Add(second);
    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first1", "second1"}));
    calls.clear();
    event.Remove(first);
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"added2"}));
}

}  // namespace
