/*
 * Checks what makes two delegates equal and what calling one does. Delegates bound to an object
 * and a method are compared by that pair, while those holding a lambda match only their own
 * copies. The last test calls through several kinds of target, then checks that a null callable
 * gives a delegate that tests false.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"

namespace {

struct Receiver {
    std::vector<std::string>* calls;
    std::string name;
    void OnValue(int value) { calls->push_back(name + std::to_string(value)); }
    void OnOther(int value) { calls->push_back(name + "other" + std::to_string(value)); }
};

using engine::Delegate;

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
    // The two lambdas have the same body, but this delegate was not copied from the first one, so
    // they must differ.
    EXPECT_NE(lambda, Delegate<int>([](int) {}));
}

struct Counter {
    int total = 0;
    void Add(int value) { total += value; }
    int Peek(int) const { return total; }
};

TEST(DelegateTest, CallsItsTargetAndMakesNothingOfAnEmptyCallable) {
    Counter counter;
    const auto add = Delegate<int>::From(&counter, &Counter::Add);
    const auto peek = engine::MakeDelegate(static_cast<const Counter*>(&counter), &Counter::Peek);
    int seen = 0;
    const Delegate<int> lambda([&](int value) { seen = value; });
    add(2);
    const Delegate<int> copy = add;
    copy(3);
    peek(0);
    lambda(7);
    // add(2) and copy(3) reach the same counter, giving 2 + 3 = 5: copying a delegate does not
    // duplicate the object it is bound to.
    EXPECT_EQ(counter.total, 5);
    EXPECT_EQ(seen, 7);
    EXPECT_EQ(add.Target(), &counter);

    EXPECT_FALSE(Delegate<int>(std::function<void(int)>()));
    EXPECT_FALSE(Delegate<int>(static_cast<void (*)(int)>(nullptr)));
    EXPECT_EQ(Delegate<int>(), Delegate<int>());
}

}  // namespace
