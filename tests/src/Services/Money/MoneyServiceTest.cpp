/*
 * Runs a table of single changes against a new MoneyService each time, checking the resulting
 * amount and the differences reported through MoneyChanged.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Services/Money/MoneyService.h"

namespace GRVN::Services::Money {
namespace {

// Adding 0 is silent, but a reset reports even when there was nothing to clear. A reset reports
// the amount taken away as a negative number: 7 becomes 0 and raises -7. The amount may go below
// 0.
TEST(MoneyServiceTest, ChangesTheAmountAndReportsEachSignedChange) {
    struct Case {
        std::string name;
        int32_t start;
        std::function<void(MoneyService&)> change;
        int32_t amount;
        std::vector<int32_t> raised;
    };
    const std::vector<Case> cases = {
        {"adding 0 raises nothing", 3, [](MoneyService& m) { m.AddAmount(0); }, 3, {}},
        {"a gain", 3, [](MoneyService& m) { m.AddAmount(7); }, 10, {7}},
        {"a loss below 0", 3, [](MoneyService& m) { m.AddAmount(-5); }, -2, {-5}},
        {"a reset", 7, [](MoneyService& m) { m.ResetAmount(); }, 0, {-7}},
        {"a reset of nothing still reports", 0, [](MoneyService& m) { m.ResetAmount(); }, 0, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MoneyService money;
        // Done before the listener is added, so the starting amount does not show up among the
        // reported changes.
        money.AddAmount(c.start);
        std::vector<int32_t> raised;
        money.MoneyChanged().Add([&raised](int32_t delta) { raised.push_back(delta); });
        c.change(money);
        EXPECT_EQ(money.Amount(), c.amount);
        EXPECT_EQ(raised, c.raised);
    }
}

}  // namespace
}  // namespace GRVN::Services::Money
