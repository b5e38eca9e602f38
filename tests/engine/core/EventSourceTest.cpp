#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/EventSource.h"

namespace {

using engine::Delegate;
using engine::Event;
using engine::EventSource;

// Only the owner of the Event can raise or clear it.
template <typename Source>
concept CanRaise = requires(Source source) {
    source.Invoke(1);
};
template <typename Source>
concept CanClear = requires(Source source) {
    source.Clear();
};
static_assert(!CanRaise<EventSource<int>>);
static_assert(!CanClear<EventSource<int>>);

struct Listener {
    void OnValue(int value) { heard.push_back(value); }
    std::vector<int> heard;
};

TEST(EventSourceTest, AddsAndRemovesOnTheOwnersEventThroughEveryCopy) {
    Event<int> owned;
    Listener listener;
    std::vector<std::string> lambdaCalls;
    const EventSource<int> source(owned);
    const EventSource<int> copy = source;

    source += Delegate<int>::From(&listener, &Listener::OnValue);
    copy.Add([&lambdaCalls](int value) { lambdaCalls.push_back(std::to_string(value)); });
    owned.Invoke(1);

    // A fresh delegate of the same pair removes the one added through the other copy.
    copy -= Delegate<int>::From(&listener, &Listener::OnValue);
    owned.Invoke(2);

    EXPECT_EQ(listener.heard, std::vector<int>{1});
    EXPECT_EQ(lambdaCalls, (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(owned.Count(), 1u);
}

}  // namespace
