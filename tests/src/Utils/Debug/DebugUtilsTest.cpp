/*
 * Pins the exact text that the debug printers give for lists and maps, including empty and null
 * input.
 */
#include <gtest/gtest.h>
#include <tsl/ordered_map.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Utils/Debug/DebugUtils.h"

namespace {

using GRVN::Utils::Debug::DebugUtils;

TEST(DebugUtilsTest, CollectionsPrintInBracketsWithTheirSeparator) {
    const std::vector<std::string> items{"a", "b", "c"};
    const std::vector<std::string> one{"x"};
    // A null collection pointer prints as a word, which keeps it distinct from an empty
    // collection's brackets.
    const std::vector<int32_t>* none = nullptr;
    EXPECT_EQ(DebugUtils::PrintCollection(items), "[a, b, c]");
    EXPECT_EQ(DebugUtils::PrintCollection(std::vector<int32_t>{}), "[]");
    EXPECT_EQ(DebugUtils::PrintCollection(none), "null");
    EXPECT_EQ(DebugUtils::PrintCollection(one, ";"), "[x]");
    EXPECT_EQ(DebugUtils::PrintCollection(items, ";"), "[a;b;c]");
}

TEST(DebugUtilsTest, DictionariesPrintTheirEntriesInTheirOwnOrder) {
    // This map iterates in insertion order, so key 2 stays ahead of key 1, while std::map sorts
    // its keys.
    tsl::ordered_map<int32_t, std::string> entries;
    entries[2] = "b";
    entries[1] = "a";
    EXPECT_EQ(DebugUtils::PrintDictionary(entries), "{2=b,1=a}");
    EXPECT_EQ(DebugUtils::PrintDictionary(std::map<int32_t, std::string>{{1, "a"}, {2, "b"}}), "{1=a,2=b}");
    // A null value inside a map leaves nothing after the equals sign, unlike the null collection
    // above.
    std::map<std::string, std::shared_ptr<int32_t>> empties{{"k", nullptr}};
    EXPECT_EQ(DebugUtils::PrintDictionary(empties), "{k=}");
}

}  // namespace
