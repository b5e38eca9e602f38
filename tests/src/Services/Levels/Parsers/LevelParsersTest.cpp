/*
 * Feeds JSON texts to the level parsers and checks both the value they return and the error line
 * they log. Each test is a table of ParseCase rows that RunCases walks through, with a small
 * lambda adapting the parser's signature. The parsers differ in what survives a failure: weapon
 * crates and medkits keep the items read before the bad one, while spawn points, carrier waves and
 * walkable areas return nothing. Empty text and null count as no data in every table and log no
 * error.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Services/Levels/Parsers/CarrierParser.h"
#include "Services/Levels/Parsers/CrateParser.h"
#include "Services/Levels/Parsers/SpawnPointsParser.h"
#include "Services/Levels/Parsers/WalkableAreasParser.h"
#include "engine/testing/LogCapture.h"
#include "src/Support/GlmPrinters.h"
#include "src/Support/LogLines.h"

namespace GRVN::Services::Levels::Parsers {
namespace {

using Data::CarrierInfo;
using Data::CarrierWaveInfo;
using Data::SpawnPointLists;
using Data::WalkableAreaInfo;
using Data::WeaponCrateInfo;
using Tests::ExpectErrors;
using Tests::ExpectErrorsStartingWith;

// What a parser keeps from one text and what it logs: an empty `logged` means no line.
template <typename Result>
struct ParseCase {
    // Shown together with the JSON when a check fails, since all rows of a table run inside one
    // test.
    std::string name;
    std::string json;
    // For parsers with an errors flag this is a pair of the value and the flag, so one comparison
    // covers both.
    Result expected;
    // The one error line logged, if any.
    std::optional<std::string> logged;
    // The logged line ends in the JSON reader's own wording, so only its start is fixed.
    bool loggedIsPrefix = false;
};

// Result cannot be deduced from the nested braces of a table, so each caller names it explicitly,
// while Parse is deduced from the lambda.
template <typename Result, typename Parse>
void RunCases(const std::vector<ParseCase<Result>>& cases, Parse parse) {
    for (const ParseCase<Result>& testCase : cases) {
        SCOPED_TRACE(testCase.name + ": " + testCase.json);
        // A new capture for each row keeps the error of one row from being counted against the
        // next.
        engine::testing::LogCapture capture;
        EXPECT_EQ(parse(testCase.json), testCase.expected);
        // A row without an expected error gives an empty list, which still goes through the check
        // below and so demands that nothing was logged.
        const std::vector<std::string> lines =
            testCase.logged ? std::vector<std::string>{*testCase.logged} : std::vector<std::string>{};
        if (testCase.loggedIsPrefix) {
            ExpectErrorsStartingWith(capture, lines);
        } else {
            ExpectErrors(capture, lines);
        }
    }
}

// One bad point empties the whole result, including lists that were already complete. Error paths
// count from 0: in [[[1,0,2]],[[5,0]]] the short point is the first of the second list, hence
// [1][0]. Numbers after the third are ignored, so [1.5,0,-2.25,9] gives the point 1.5, 0, -2.25,
// and an empty list inside the outer one is kept.
TEST(SpawnPointsParserTest, ReadsListsOfPointsAndDropsEverythingOnAFailure) {
    RunCases<SpawnPointLists>(
        {
            {"empty text", "", {}, std::nullopt},
            {"null", "null", {}, std::nullopt},
            {"no lists", "[]", {}, std::nullopt},
            {"two lists", "[[[1,0,2],[3,0,4]],[[5,0,6]]]", {{{1, 0, 2}, {3, 0, 4}}, {{5, 0, 6}}}, std::nullopt},
            {"decimals and a fourth number", "[[[1.5,0,-2.25,9]],[]]", {{{1.5f, 0, -2.25f}}, {}}, std::nullopt},
            {"a short point drops the lists before it",
             "[[[1,0,2]],[[5,0]]]",
             {},
             "[1][0]: expected at least three numbers, got 2"},
            {"a point of the wrong form", "[[[1,\"0\",2]]]", {}, "[0][0][1]: expected a number, got a string"},
            {"not an array", "{\"x\":1}", {}, "expected an array, got an object"},
            {"a null list", "[null]", {}, "[0]: expected an array, got null"},
            {"malformed", "[[[1,0,2]]", {}, "", true},
        },
        [](const std::string& json) { return SpawnPointsParser::ParseSpawnPoints(json); });
}

// Items are taken in order until the first bad one, so a failure at [1] leaves the crate at [0] in
// the result. Malformed text is different: it yields nothing even when its first crate is
// complete, because the text as a whole cannot be read. A number as id becomes its text, 7 turning
// into "7", but a null id is an error.
TEST(CrateParserTest, WeaponCratesKeepWhatWasReadBeforeAFailure) {
    // Put before the path in each expected message. Malformed text is checked against this part
    // alone, as the rest is worded by the JSON reader.
    const std::string prefix = "Error parsing weapon crates JSON: ";
    RunCases<std::vector<WeaponCrateInfo>>(
        {
            {"empty text", "", {}, std::nullopt},
            {"null", "null", {}, std::nullopt},
            {"two crates",
             "[[\"grenade\",[1,0,1]],[\"rifle\",[2.5,1,-3,7]]]",
             {{"grenade", {1, 0, 1}}, {"rifle", {2.5f, 1, -3}}},
             std::nullopt},
            {"an id that is not a string is taken as its text", "[[7,[1,2,3]]]", {{"7", {1, 2, 3}}}, std::nullopt},
            {"a short position",
             "[[\"grenade\",[1,0,1]],[\"grenade\",[2,0]]]",
             {{"grenade", {1, 0, 1}}},
             prefix + "[1][1]: expected at least three numbers, got 2"},
            {"a pair without a position",
             "[[\"grenade\",[1,0,1]],[\"rifle\"]]",
             {{"grenade", {1, 0, 1}}},
             prefix + "[1]: expected a weapon id and a position, got 1 items"},
            {"a null id", "[[null,[1,0,1]]]", {}, prefix + "[0][0]: expected a weapon id, got null"},
            {"not an array", "\"grenade\"", {}, prefix + "expected an array, got a string"},
            {"malformed", "[[\"grenade\",[1,0,1]", {}, prefix, true},
        },
        [](const std::string& json) { return CrateParser::ParseWeapons(json); });
}

// Follows the same rule as the crates, but the points stand directly in the outer array. A bad
// second point is therefore reported at [1] and not at [1][1].
TEST(CrateParserTest, MedkitsKeepWhatWasReadBeforeAFailure) {
    const std::string prefix = "Error parsing medkits JSON: ";
    RunCases<std::vector<glm::vec3>>(
        {
            {"empty text", "", {}, std::nullopt},
            {"null", "null", {}, std::nullopt},
            {"two points", "[[1,0,1],[2,0.5,2]]", {{1, 0, 1}, {2, 0.5f, 2}}, std::nullopt},
            {"a short point", "[[1,0,1],[2,0]]", {{1, 0, 1}}, prefix + "[1]: expected at least three numbers, got 2"},
            {"a point of the wrong form",
             "[[1,0,1],{\"x\":2}]",
             {{1, 0, 1}},
             prefix + "[1]: expected an array, got an object"},
            {"malformed", "[[1,0,1],", {}, prefix, true},
        },
        [](const std::string& json) { return CrateParser::ParseMedkits(json); });
}

// The numbers in CarrierInfo stand for money, guards, briefcase level and path, in that order. So
// {"moneyamount":50,"PATHID":3} becomes {50, 0, 0, 3}, with zeros for the two members left out. A
// wrong value in the second wave also discards the good first wave, and its path ends in the
// member's name: [1][0].Guards.
TEST(CarrierParserTest, ReadsWavesOfCarriersOrNothing) {
    const std::string prefix = "CarrierParser: ParseWaves: ";
    RunCases<std::vector<CarrierWaveInfo>>(
        {
            {"empty text", "", {}, std::nullopt},
            {"null", "null", {}, std::nullopt},
            {"a wave and an empty wave",
             R"([[{"MoneyAmount":100,"Guards":2,"BriefcaseLevel":1,"PathID":0}],[]])",
             {CarrierWaveInfo{{CarrierInfo{100, 2, 1, 0}}}, CarrierWaveInfo{}},
             std::nullopt},
            {"names in any case, unknown members ignored, missing ones 0",
             R"([[{"moneyamount":50,"PATHID":3,"colour":"red"},{"Guards":1}]])",
             {CarrierWaveInfo{{CarrierInfo{50, 0, 0, 3}, CarrierInfo{0, 1, 0, 0}}}},
             std::nullopt},
            {"a value of the wrong form drops every wave",
             R"([[{"Guards":2}],[{"Guards":"two"}]])",
             {},
             prefix + "[1][0].Guards: expected an integer, got a string"},
            {"malformed", "[[{\"Guards\":2}]", {}, prefix, true},
        },
        [](const std::string& json) { return CarrierParser::ParseWaves(json); });
}

// The flag tells a failure apart from a level that simply has no areas, since the returned list is
// empty in both cases. An amount of 1.5 is refused rather than rounded, and the valid area before
// it is dropped as well.
TEST(WalkableAreasParserTest, QuotasAndTheErrorsFlag) {
    const std::string prefix = "Error parsing walkable areas JSON: ";
    RunCases<std::pair<std::vector<WalkableAreaInfo>, bool>>(
        {
            {"empty text", "", {{}, false}, std::nullopt},
            {"null", "null", {{}, false}, std::nullopt},
            {"names in any case, a missing member 0",
             R"([{"pathID":0,"amount":2},{"PATHID":1}])",
             {{{0, 2}, {1, 0}}, false},
             std::nullopt},
            {"a value of the wrong form",
             R"([{"pathID":0,"amount":2},{"pathID":1,"amount":1.5}])",
             {{}, true},
             prefix,
             true},
            {"malformed", "[{\"pathID\":0", {{}, true}, prefix, true},
        },
        [](const std::string& json) {
            bool errors = true;  // cleared on entry
            auto areas = WalkableAreasParser::ParseWalkableAreas(json, errors);
            // Paired up so that RunCases can compare the list and the flag with a single equality
            // check.
            return std::pair{areas, errors};
        });
}

// The position in the outer array plus one is the key: index 0 holds the quotas of level 1, index
// 1 those of level 2. Error paths keep the array's own count from 0, so the bad list for level 2
// is reported at [1]. As with the plain list, one failure drops the levels already read.
TEST(WalkableAreasParserTest, QuotasByPoliceLevelFromOne) {
    using ByLevel = tsl::ordered_map<int32_t, std::vector<WalkableAreaInfo>>;
    const std::string prefix = "Error parsing walkable areas by level JSON: ";
    RunCases<std::pair<ByLevel, bool>>(
        {
            {"empty text", "", {{}, false}, std::nullopt},
            {"null", "null", {{}, false}, std::nullopt},
            {"two levels",
             R"([[{"pathID":0,"amount":2}],[{"pathID":0,"amount":3},{"pathID":1,"amount":1}]])",
             {ByLevel{{1, {{0, 2}}}, {2, {{0, 3}, {1, 1}}}}, false},
             std::nullopt},
            {"a quota list of the wrong form",
             R"([[{"pathID":0,"amount":2}],{"pathID":1}])",
             {{}, true},
             prefix + "[1]: expected an array, got an object"},
            {"malformed", "[[", {{}, true}, prefix, true},
        },
        [](const std::string& json) {
            // Starts with the opposite of what the successful rows expect, so those rows pass just
            // when the parser itself sets the flag to false.
            bool errors = true;
            auto byLevel = WalkableAreasParser::ParseWalkableAreasByLevel(json, errors);
            return std::pair{byLevel, errors};
        });
}

}  // namespace
}  // namespace GRVN::Services::Levels::Parsers
