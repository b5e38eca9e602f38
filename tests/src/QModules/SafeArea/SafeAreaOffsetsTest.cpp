/*
 * Checks the four-sided offsets value: arithmetic by side, tolerant comparison, the test for
 * finite numbers and the text form. The comparison and the text matter beyond this code, as the
 * other safe-area tests judge and print their results with them.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "QModules/SafeArea/SafeAreaOffsets.h"

namespace {

using QModules::SafeArea::SafeAreaOffsets;

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float INF = std::numeric_limits<float>::infinity();

// Compares exactly, without the tolerance of Equals. That works because the results below, such as
// 0.5 and 0.75, have exact float values.
void ExpectOffsets(const SafeAreaOffsets& actual, const SafeAreaOffsets& expected) {
    EXPECT_EQ(actual.left, expected.left);
    EXPECT_EQ(actual.right, expected.right);
    EXPECT_EQ(actual.bottom, expected.bottom);
    EXPECT_EQ(actual.top, expected.top);
}

// With factors 2 and 10, left and right give 2 and 4 while bottom and top give 30 and 40. Nothing
// is clamped: the top of the last difference is 4 - 5 = -1.
TEST(SafeAreaOffsetsTest, ScalesHorizontalSidesByXAndVerticalOnesByY) {
    const SafeAreaOffsets offsets{1, 2, 3, 4};
    ExpectOffsets(offsets * glm::vec2(2, 10), {2, 4, 30, 40});
    ExpectOffsets(offsets / glm::vec2(2, 4), {0.5f, 1, 0.75f, 1});
    ExpectOffsets(offsets + SafeAreaOffsets{10, 20, 30, 40}, {11, 22, 33, 44});
    ExpectOffsets(offsets - SafeAreaOffsets{1, 1, 1, 5}, {0, 1, 2, -1});
}

// The tolerance grows with the values compared. Near 400 it is about 0.0004, so a difference of
// 0.0003 passes and 0.001 fails. One side out of tolerance makes the whole unequal, and NaN is
// unequal even to itself.
TEST(SafeAreaOffsetsTest, EqualsWithinAMillionthOfTheMagnitude) {
    struct Case {
        SafeAreaOffsets x;
        SafeAreaOffsets y;
        bool equal;
    };
    const std::vector<Case> cases = {
        {{100, 200, 300, 400}, {100.00005f, 200.0001f, 299.9999f, 400.0003f}, true},
        {{100, 200, 300, 400}, {100, 200, 300, 400.001f}, false},
        {{0, 0, 0, 0}, {0, 0, 0, 0}, true},
        // Near zero only a few of the smallest floats apart count as equal.
        {{0, 0, 0, 0}, {0, 0, 0, std::numeric_limits<float>::denorm_min() * 7}, true},
        {{0, 0, 0, 0}, {0, 0, 0, 1e-30f}, false},
        {{NaN, 0, 0, 0}, {NaN, 0, 0, 0}, false},
        {{0, 0, 0, 0}, {0, 0, NaN, 0}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SafeAreaOffsets::Equals(c.x, c.y), c.equal) << c.x.ToString() << " " << c.y.ToString();
        // Swapping the operands must not change the answer, so the tolerance cannot depend on just
        // one of them.
        EXPECT_EQ(SafeAreaOffsets::Equals(c.y, c.x), c.equal) << c.y.ToString() << " " << c.x.ToString();
    }
}

// Sign and size do not matter here: -5 and 1e30 are valid. A single NaN or infinity of either sign
// on one side is enough to fail.
TEST(SafeAreaOffsetsTest, OnlyFiniteSidesAreValid) {
    struct Case {
        SafeAreaOffsets offsets;
        bool valid;
    };
    const std::vector<Case> cases = {
        {{0, 0, 0, 0}, true},    {{-5, 1e30f, 0.5f, 3}, true}, {{NaN, 0, 0, 0}, false},
        {{0, 0, 0, NaN}, false}, {{0, INF, 0, 0}, false},      {{0, 0, -INF, 0}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.offsets.IsValid(), c.valid) << c.offsets.ToString();
    }
}

// Numbers use the short general format, so 0.1f reads 0.1 without its rounding digits, 44.5 has no
// trailing zeros and 1e-7 gets a two-digit exponent.
TEST(SafeAreaOffsetsTest, TextNamesEachSideAndClosesItsParenthesis) {
    EXPECT_EQ((SafeAreaOffsets{0, 44.5f, 34, -2}).ToString(), "(left: 0 right: 44.5 bottom: 34 top: -2)");
    EXPECT_EQ((SafeAreaOffsets{0.1f, 1e-7f, NaN, INF}).ToString(), "(left: 0.1 right: 1e-07 bottom: nan top: inf)");
}

}  // namespace
