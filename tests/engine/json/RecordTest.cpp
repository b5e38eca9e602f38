/*
 * Checks how structs that list their members in Fields() are read from and written to JSON.
 * ReadRecord fills an existing record field by field: a mismatch is reported and that field
 * skipped, while the others are still read. FromText is stricter and returns nothing if the text
 * is malformed or anything mismatches. Error texts carry a path such as waves[1].armor, built up
 * as nested readers return. Row gathers the supported field types, and most tests start from a Row
 * and compare what changed.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/json/Record.h"

namespace {

using engine::json::Field;
using engine::json::FromText;
using engine::json::Parse;
using engine::json::ReadRecord;
using engine::json::ReadValue;
using engine::json::ToText;
using engine::json::Value;

enum class Kind : int32_t { Melee = 0, Ranged = 1, Support = 5 };
// The unnamed parameter only picks this overload by enum type. The values jump from 1 to 5, so a
// number has to be looked up among the entries; a range check would let 2 through.
constexpr auto EnumEntries(Kind) {
    return std::array{engine::EnumEntry{Kind::Melee, "Melee"}, engine::EnumEntry{Kind::Ranged, "Ranged"},
                      engine::EnumEntry{Kind::Support, "Support"}};
}

// This enum has no EnumEntries, so it is written as its plain number, and even the name "None" is
// refused when reading.
enum class Flags : uint8_t { None = 0 };

// The defaults are not zero, so a test can tell a field that kept its default from one that was
// cleared.
struct Stats {
    int32_t hp = 100;
    float armor = 0.5f;

    static constexpr auto Fields() { return std::tuple{Field{"hp", &Stats::hp}, Field{"armor", &Stats::armor}}; }
    bool operator==(const Stats&) const = default;
};

struct Row {
    std::string id;
    int32_t count = 0;
    float speed = 0;
    std::vector<std::string> tags;
    Kind kind{};
    std::optional<int64_t> big;
    bool enabled = false;
    uint64_t seed = 0;
    double ratio = 0;
    int8_t small = 0;
    Stats stats;
    std::vector<Stats> waves;
    Flags flags{};

    // The order of this tuple is the order of the written members and of the error messages,
    // whatever order the JSON has.
    static constexpr auto Fields() {
        return std::tuple{Field{"id", &Row::id},           Field{"count", &Row::count}, Field{"speed", &Row::speed},
                          Field{"tags", &Row::tags},       Field{"kind", &Row::kind},   Field{"big", &Row::big},
                          Field{"enabled", &Row::enabled}, Field{"seed", &Row::seed},   Field{"ratio", &Row::ratio},
                          Field{"small", &Row::small},     Field{"stats", &Row::stats}, Field{"waves", &Row::waves},
                          Field{"flags", &Row::flags}};
    }
    bool operator==(const Row&) const = default;
};

// Reads text that is expected to match and returns the filled Row. ASSERT macros cannot be used in
// a function that returns a value, so a parse failure is only recorded, and value_or supplies a
// default Value instead of dereferencing an empty optional.
Row Read(const std::string& text) {
    const auto value = Parse(text);
    EXPECT_TRUE(value.has_value()) << text;
    Row row;
    std::string error;
    EXPECT_TRUE(ReadRecord(value.value_or(Value()), row, &error)) << text << ": " << error;
    return row;
}

TEST(RecordTest, WritesFieldsInDeclarationOrderAndReadsThemBack) {
    Row row;
    row.id = "crate_01";
    row.count = -3;
    row.speed = 2.1f;
    row.tags = {"heavy", "wood"};
    row.kind = Kind::Support;
    row.big = std::numeric_limits<int64_t>::max();
    row.enabled = true;
    row.seed = std::numeric_limits<uint64_t>::max();
    row.ratio = 0.1;
    row.small = -128;
    row.stats = {250, 0.75f};
    row.waves = {{1, 0.0f}, {2, 1.5f}};
    // 3 is not a named value, but the fixed underlying type makes the cast valid, and the number
    // must survive the round trip.
    row.flags = static_cast<Flags>(3);

    const std::string text = ToText(row);
    EXPECT_EQ(text,
              R"({"id":"crate_01","count":-3,"speed":2.1,"tags":["heavy","wood"],"kind":"Support",)"
              R"("big":9223372036854775807,"enabled":true,"seed":18446744073709551615,"ratio":0.1,"small":-128,)"
              R"("stats":{"hp":250,"armor":0.75},"waves":[{"hp":1,"armor":0.0},{"hp":2,"armor":1.5}],"flags":3})");

    std::string error;
    const auto back = FromText<Row>(text, &error);
    ASSERT_TRUE(back.has_value()) << error;
    EXPECT_EQ(*back, row);

    row.big.reset();
    EXPECT_NE(ToText(row).find(R"("big":null)"), std::string::npos);
}

TEST(RecordTest, MatchesNamesIgnoringCaseAndKeepsDefaultsForMissingMembers) {
    // "unknown" is skipped with everything inside it. "Stats" sets only hp, so armor keeps its
    // default of 0.5.
    const Row row = Read(R"({"ID":"a","Count":7,"TAGS":["x"],"unknown":{"deep":[1,2]},"Stats":{"HP":9}})");
    EXPECT_EQ(row.id, "a");
    EXPECT_EQ(row.count, 7);
    EXPECT_EQ(row.tags, std::vector<std::string>{"x"});
    EXPECT_EQ(row.stats.hp, 9);
    EXPECT_EQ(row.stats.armor, 0.5f);
    EXPECT_EQ(row.speed, 0.0f);
    EXPECT_FALSE(row.big.has_value());
}

TEST(RecordTest, ExactNameWinsOverOtherCase) {
    // The other spelling comes first in the text, so taking the first match would give 1.
    EXPECT_EQ(Read(R"({"COUNT":1,"count":2})").count, 2);
}

TEST(RecordTest, ReadsEnumsFromValuesAndNames) {
    struct Case {
        std::string member;
        std::optional<Kind> expected;
    };
    // "5.0" counts as 5 because it has no fraction. "2" lies in the gap between the entries, and
    // the quoted "1" is taken as a name, not as a number.
    const std::vector<Case> cases = {
        {"1", Kind::Ranged},
        {"5", Kind::Support},
        {"5.0", Kind::Support},
        {R"("Ranged")", Kind::Ranged},
        {R"("support")", Kind::Support},
        {R"("MELEE")", Kind::Melee},
        {"2", std::nullopt},
        {R"("Sniper")", std::nullopt},
        {"true", std::nullopt},
        {R"("1")", std::nullopt},
    };
    for (const Case& c : cases) {
        Row row;
        // Starting from Ranged, not the zero value Melee, shows that a refused value leaves the
        // field alone instead of resetting it.
        row.kind = Kind::Ranged;
        std::string error;
        const bool read = ReadRecord(*Parse(R"({"kind":)" + c.member + "}"), row, &error);
        EXPECT_EQ(read, c.expected.has_value()) << c.member << ": " << error;
        EXPECT_EQ(row.kind, c.expected.value_or(Kind::Ranged)) << c.member;
    }
}

TEST(RecordTest, MismatchedMemberIsSkippedWithAMessageAndTheRestIsRead) {
    struct Case {
        std::string members;
        std::string error;
    };
    // The range cases sit one past a limit: 2147483648 for int32_t, 128 for int8_t and
    // 9223372036854775808 for int64_t. In "tags" and "waves" one bad element refuses the whole
    // list, so the old list stays.
    const std::vector<Case> cases = {
        {R"("count":"12")", "count: expected an integer, got a string"},
        {R"("count":1.5)", "count: expected an integer, got a number with a fraction"},
        {R"("count":2147483648)", "count: the number 2147483648 is out of range"},
        {R"("small":128)", "small: the number 128 is out of range"},
        {R"("seed":-1)", "seed: the number -1 is out of range"},
        {R"("big":9223372036854775808)", "big: the number 9223372036854775808 is out of range"},
        {R"("speed":1e300)", "speed: the number 1e+300 is out of range"},
        {R"("speed":"fast")", "speed: expected a number, got a string"},
        {R"("id":5)", "id: expected a string, got an integer"},
        {R"("enabled":1)", "enabled: expected a bool, got an integer"},
        {R"("tags":"x")", "tags: expected an array, got a string"},
        {R"("tags":["a",2])", "tags[1]: expected a string, got an integer"},
        {R"("kind":"Sniper")", "kind: unknown enum name \"Sniper\""},
        {R"("kind":7)", "kind: 7 is not an enum value"},
        {R"("stats":[])", "stats: expected an object, got an array"},
        {R"("stats":{"hp":"x"})", "stats.hp: expected an integer, got a string"},
        {R"("waves":[{"hp":1},{"armor":null}])", "waves[1].armor: expected a number, got null"},
        {R"("big":"1")", "big: expected an integer, got a string"},
        {R"("flags":"None")", "flags: unknown enum name \"None\""},
    };
    for (const Case& c : cases) {
        // These fields get values unlike their defaults, so a failed read that cleared or half
        // filled one would show in the final comparison.
        Row row;
        row.id = "old";
        row.count = 4;
        row.speed = 3.0f;
        row.tags = {"old"};
        row.kind = Kind::Ranged;
        row.big = 11;
        row.waves = {{5, 5.0f}};
        Row expected = row;
        // The one change expected is ratio, which proves that a mismatch elsewhere does not stop
        // the remaining fields.
        expected.ratio = 0.25;
        std::string error;
        EXPECT_FALSE(ReadRecord(*Parse("{" + c.members + R"(,"ratio":0.25})"), row, &error)) << c.members;
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(row, expected) << c.members;
    }
}

TEST(RecordTest, ReportsEveryMismatchAndReadsNestedRecordsFieldByField) {
    Row row;
    std::string error;
    // A nested record is filled in place, unlike a list: hp is refused and stays 100, while armor
    // beside it still becomes 2. The text has "stats" before "enabled", but the messages come out
    // the other way round.
    EXPECT_FALSE(
        ReadRecord(*Parse(R"({"id":1,"stats":{"hp":true,"armor":2},"count":9,"enabled":"yes"})"), row, &error));
    // Messages follow the fields' declaration order.
    EXPECT_EQ(error,
              "id: expected a string, got an integer; enabled: expected a bool, got a string; "
              "stats.hp: expected an integer, got a bool");
    EXPECT_EQ(row.count, 9);
    EXPECT_EQ(row.stats, (Stats{100, 2.0f}));
}

TEST(RecordTest, NullEmptiesAnOptionalAndIntegralNumbersFitIntegers) {
    Row row;
    row.big = 5;
    // An explicit null empties the optional. For a plain field such as a float, null is a mismatch
    // instead.
    ASSERT_TRUE(ReadRecord(*Parse(R"({"big":null})"), row));
    EXPECT_FALSE(row.big.has_value());
    // 1e3 is written in floating-point form but has no fraction, so the int32_t field takes it as
    // 1000.
    const Row read = Read(R"({"big":-9223372036854775808,"count":1e3,"seed":18446744073709551615,"speed":7})");
    EXPECT_EQ(read.big, std::numeric_limits<int64_t>::min());
    EXPECT_EQ(read.count, 1000);
    EXPECT_EQ(read.seed, std::numeric_limits<uint64_t>::max());
    EXPECT_EQ(read.speed, 7.0f);
}

TEST(RecordTest, NonObjectLeavesTheRecordUntouched) {
    Row row;
    row.id = "same";
    std::string error;
    EXPECT_FALSE(ReadRecord(Value(Value::Array{1}), row, &error));
    EXPECT_EQ(error, "expected an object, got an array");
    EXPECT_EQ(row.id, "same");
}

// Bad syntax and a single mismatch both give no record at all, whereas ReadRecord would have kept
// the good "id". An unknown member such as "extra" is not a mismatch.
TEST(RecordTest, FromTextIsEmptyOnBadTextOrAnyMismatch) {
    std::string error;
    EXPECT_FALSE(FromText<Row>(R"({"id":"a",)", &error).has_value());
    EXPECT_NE(error.find("syntax error"), std::string::npos) << error;
    EXPECT_FALSE(FromText<Row>(R"({"id":"a","count":"3"})", &error).has_value());
    EXPECT_EQ(error, "count: expected an integer, got a string");
    EXPECT_FALSE(FromText<Row>("[]", &error).has_value());
    EXPECT_EQ(error, "expected an object, got an array");
    const auto row = FromText<Row>(R"({"id":"a","extra":[{}]})", &error);
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->id, "a");
}

TEST(RecordTest, ReadsAnArrayOfRecords) {
    std::vector<Stats> list;
    std::string error;
    // Each element starts from the defaults of Stats, so {} becomes {100, 0.5}.
    ASSERT_TRUE(ReadValue(*Parse(R"([{"hp":1},{"HP":2,"armor":0.25},{}])"), list, &error)) << error;
    EXPECT_EQ(list, (std::vector<Stats>{{1, 0.5f}, {2, 0.25f}, {100, 0.5f}}));

    // The first element is valid but is dropped with the rest: the list keeps the three entries of
    // the earlier read. The index in the message counts from zero.
    EXPECT_FALSE(ReadValue(*Parse(R"([{"hp":1},7])"), list, &error));
    EXPECT_EQ(error, "[1]: expected an object, got an integer");
    EXPECT_EQ(list.size(), 3u);

    const auto fromText = FromText<std::vector<Kind>>(R"(["Melee",1,"support"])", &error);
    ASSERT_TRUE(fromText.has_value()) << error;
    EXPECT_EQ(*fromText, (std::vector<Kind>{Kind::Melee, Kind::Ranged, Kind::Support}));
}

// A field of type Value takes whatever JSON stands there, without a type check.
struct WithRawValue {
    std::string name;
    Value extra;
    static constexpr auto Fields() {
        return std::tuple{Field{"name", &WithRawValue::name}, Field{"extra", &WithRawValue::extra}};
    }
};

TEST(RecordTest, ValueFieldsAreKeptAsTheyAre) {
    // Member order inside "extra" (b before a) and the largest uint64_t must both survive, so the
    // written text equals the input.
    const std::string text = R"({"name":"n","extra":{"b":[1,"two",null],"a":18446744073709551615}})";
    const auto record = FromText<WithRawValue>(text);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->extra.Find("a")->AsUInt64(), std::numeric_limits<uint64_t>::max());
    EXPECT_EQ(ToText(*record), text);
}

}  // namespace
