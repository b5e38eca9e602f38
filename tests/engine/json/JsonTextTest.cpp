/*
 * Pins down how JSON text becomes a Value tree through Parse and turns back into text through
 * Write. The tests cover exact round trips, number limits, error messages, nesting depth, repeated
 * names and the two write styles. The last two look at a parsed Value directly: accessors answer
 * with null or empty results on the wrong type, and name lookup may ignore case. Parse reports
 * failure by an empty result plus a message in the caller's string, so no exception is expected
 * here.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/json/JsonText.h"

namespace {

using engine::json::Parse;
using engine::json::Value;
using engine::json::ValueType;
using engine::json::Write;
using engine::json::WriteStyle;

TEST(JsonTextTest, CompactTextRoundTripsExactly) {
    // Input and output are compared as text, so each sample must already be in the form Write
    // picks: no spaces, and 1e+300 with its sign. "zeta" stands before "alpha" to show that
    // members are not sorted.
    const std::vector<std::string> texts = {
        R"({"zeta":1,"alpha":2,"mid":{"y":null,"x":[true,false]}})",
        "[-9223372036854775808,9223372036854775807,18446744073709551615,0]",
        "[0.1,-2.5,1e+300,5e-324]",
        R"(["plain","quote\" backslash\\ tab\t newline\n","é 漢字 🎮",""])",
        "{}",
        "[]",
        "null",
        "42",
    };
    for (const std::string& text : texts) {
        std::string error;
        const auto value = Parse(text, &error);
        ASSERT_TRUE(value.has_value()) << text << ": " << error;
        EXPECT_EQ(Write(*value), text);
    }
}

TEST(JsonTextTest, IntegersKeepAll64Bits) {
    // 9007199254740993 is 2^53 + 1, which a double cannot hold; a detour through double would give
    // 9007199254740992.
    const auto value = Parse("[9007199254740993, -9223372036854775808, 18446744073709551615, 7]");
    ASSERT_TRUE(value.has_value());
    const auto& items = value->Items();
    EXPECT_EQ(items[0].AsInt64(), int64_t{9007199254740993});
    EXPECT_EQ(items[1].AsInt64(), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(items[2].Type(), ValueType::Unsigned);
    EXPECT_EQ(items[2].AsUInt64(), std::numeric_limits<uint64_t>::max());
    // A conversion that does not fit gives an empty result instead of wrapping: the first value is
    // above the int64_t maximum, the second is negative.
    EXPECT_FALSE(items[2].AsInt64().has_value());
    EXPECT_FALSE(items[1].AsUInt64().has_value());
    // Non-negative integers are Integer whichever way they were made, so they compare equal.
    EXPECT_EQ(items[3].Type(), ValueType::Integer);
    EXPECT_EQ(items[3], Value(uint64_t{7}));
    EXPECT_EQ(Value(uint64_t{7}).Type(), ValueType::Integer);
}

TEST(JsonTextTest, RejectsBadTextWithAMessage) {
    struct Case {
        std::string text;
        std::string messagePart;
    };
    // The 300 brackets are also never closed, so the depth message shows that parsing stops at the
    // limit, before it meets the end of the input.
    const std::vector<Case> cases = {
        {"", "unexpected end of input"}, {"{\"a\":1", "line 1, column 7"},
        {"[1,]", "syntax error"},        {"{\"a\":1} x", "expected end of input"},
        {"{'a':1}", "syntax error"},     {"[1] // note", "syntax error"},
        {"\"\xff\"", "invalid string"},  {"1e999", "number overflow"},
        {"[NaN]", "syntax error"},       {std::string(300, '['), "deeper than 256 levels"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Parse(c.text, &error).has_value()) << c.text;
        EXPECT_NE(error.find(c.messagePart), std::string::npos) << c.text << " gave: " << error;
        // The underlying library's own message prefix must not reach callers.
        EXPECT_EQ(error.find("json.exception"), std::string::npos) << error;
    }
}

TEST(JsonTextTest, NestingUpToTheLimitParses) {
    const size_t depth = engine::json::MAX_DEPTH;
    const std::string text = std::string(depth, '[') + std::string(depth, ']');
    const auto value = Parse(text);
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(Write(*value), text);
}

TEST(JsonTextTest, RepeatedNameKeepsLastValueAtFirstPlace) {
    // The second "a" overwrites 1 with 3 but keeps the slot ahead of "b".
    const auto value = Parse(R"({"a":1,"b":2,"a":3})");
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(Write(*value), R"({"a":3,"b":2})");
}

TEST(JsonTextTest, PrettyIndentsByTwoSpaces) {
    Value value = Value::MakeObject();
    value.Set("name", "Crate");
    value.Set("sizes", Value(Value::Array{1, 2}));
    value.Set("empty", Value::MakeObject());
    // The empty object stays on one line as {} even in the pretty style.
    EXPECT_EQ(Write(value, WriteStyle::Pretty),
              "{\n  \"name\": \"Crate\",\n  \"sizes\": [\n    1,\n    2\n  ],\n  \"empty\": {}\n}");
}

TEST(JsonTextTest, WritesFloatsByTheirShortestFormAndNonFiniteAsNull) {
    // Widened to double, 0.1f is about 0.10000000149, so the text has to be chosen at float
    // precision to come out as 0.1.
    EXPECT_EQ(Write(Value(0.1f)), "0.1");
    EXPECT_EQ(Write(Value(16777216.0f)), "16777216.0");
    EXPECT_EQ(static_cast<float>(*Parse(Write(Value(0.1f)))->AsDouble()), 0.1f);
    EXPECT_EQ(Write(Value(std::nan(""))), "null");
    EXPECT_EQ(Write(Value(std::numeric_limits<double>::infinity())), "null");
}

TEST(JsonTextTest, InvalidUtf8IsReplacedWhenWriting) {
    // The literal is split because a hex escape takes as many digits as it can: "\xffb" would be
    // read as one escape. The expected bytes EF BF BD are U+FFFD, the replacement character.
    EXPECT_EQ(Write(Value(std::string("a\xff"
                                      "b"))),
              "\"a\xEF\xBF\xBD"
              "b\"");
}

TEST(JsonValueTest, AccessorsAreEmptyForOtherTypes) {
    const auto value = Parse(R"({"Name":"x","n":1.5,"list":[1]})");
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(value->Find("name"), nullptr);
    ASSERT_NE(value->FindIgnoreCase("name"), nullptr);
    EXPECT_EQ(*value->FindIgnoreCase("NAME")->AsString(), "x");
    EXPECT_EQ(value->Find("n")->AsDouble(), 1.5);
    EXPECT_FALSE(value->Find("n")->AsInt64().has_value());
    EXPECT_EQ(value->Find("n")->AsString(), nullptr);
    // Items and Members give an empty list for the wrong type, so a loop over them runs zero
    // times.
    EXPECT_TRUE(value->Find("n")->Items().empty());
    EXPECT_TRUE(value->Find("list")->Members().empty());
    EXPECT_EQ(value->Find("list")->Size(), 1u);
    EXPECT_EQ(value->Find("missing"), nullptr);

    std::vector<std::string> names;
    for (const auto& member : value->Members()) {
        names.push_back(member.name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Name", "n", "list"}));
}

TEST(JsonValueTest, FindIgnoreCasePrefersTheExactName) {
    const auto value = Parse(R"({"ID":1,"id":2,"Id":3})");
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(value->FindIgnoreCase("Id")->AsInt64(), 3);
    // "iD" matches no name exactly, so the first match in member order wins, which is "ID" with 1.
    EXPECT_EQ(value->FindIgnoreCase("iD")->AsInt64(), 1);
}

}  // namespace
