/*
 * Checks that maps with string keys are read from and written to JSON objects, using three map
 * types and a small record as the value. Keys are data and keep their case, while the record's
 * field names are matched without regard to it. Reading a map is all or nothing, unlike reading a
 * record's fields.
 */
#include <gtest/gtest.h>
#include <tsl/ordered_map.h>

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/json/MapJson.h"

namespace {

using engine::json::Field;
using engine::json::FromText;
using engine::json::Parse;
using engine::json::ReadValue;
using engine::json::ToText;

struct Row {
    int32_t count = 0;
    static constexpr auto Fields() { return std::tuple{Field{"count", &Row::count}}; }
    bool operator==(const Row&) const = default;
};

TEST(MapJsonTest, ReadsEntriesInMemberOrderWithExactKeys) {
    // "A" and "a" stay two entries, yet "COUNT" still fills the field count. The ordered map shows
    // the text's member order, b, A, a.
    std::string error;
    const auto rows =
        FromText<tsl::ordered_map<std::string, Row>>(R"({"b":{"count":2},"A":{},"a":{"COUNT":1}})", &error);
    ASSERT_TRUE(rows.has_value()) << error;
    std::vector<std::string> keys;
    for (const auto& [key, row] : *rows) {
        keys.push_back(key);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"b", "A", "a"}));
    EXPECT_EQ(rows->at("a"), Row{1});
    EXPECT_EQ(rows->at("A"), Row{0});
    EXPECT_EQ(ToText(*rows), R"({"b":{"count":2},"A":{"count":0},"a":{"count":1}})");

    const auto numbers = FromText<std::map<std::string, std::vector<int32_t>>>(R"({"z":[1],"y":[]})", &error);
    ASSERT_TRUE(numbers.has_value()) << error;
    EXPECT_EQ(*numbers, (std::map<std::string, std::vector<int32_t>>{{"y", {}}, {"z", {1}}}));
}

TEST(MapJsonTest, IsReadWholeOrNotAtAll) {
    std::unordered_map<std::string, Row> rows{{"old", Row{9}}};
    std::string error;
    // Entry "a" is valid, but the bad "b" makes the whole read fail, so the old row must survive
    // and "a" must not appear.
    EXPECT_FALSE(ReadValue(*Parse(R"({"a":{"count":1},"b":{"count":"x"}})"), rows, &error));
    EXPECT_EQ(error, "b.count: expected an integer, got a string");
    EXPECT_EQ(rows, (std::unordered_map<std::string, Row>{{"old", Row{9}}}));

    EXPECT_FALSE(ReadValue(*Parse("[]"), rows, &error));
    EXPECT_EQ(error, "expected an object, got an array");
}

}  // namespace
