/*
 * Tests a table of asset references that is read by index or by id. A lookup that finds nothing
 * gives an empty optional, and duplicate ids stay in the table as separate rows.
 */
#include <gtest/gtest.h>

#include <optional>

#include "Utils/Settings/AssetReferenceTable.h"

namespace {

using engine::assets::AssetReference;
using GRVN::Utils::AssetIdRef;
using GRVN::Utils::AssetReferenceTable;

// The id "rifle" appears twice on purpose: the count and the index see both rows, while a lookup
// by id stops at the first.
AssetReferenceTable MakeTable() {
    return AssetReferenceTable({
        {"rifle", AssetReference{"Weapons/Rifle"}},
        {"pistol", AssetReference{"Weapons/Pistol"}},
        {"rifle", AssetReference{"Weapons/RifleDuplicate"}},
    });
}

TEST(AssetReferenceTableTest, LooksUpByIndexWithinRange) {
    const AssetReferenceTable table = MakeTable();
    EXPECT_EQ(table.ElementsCount(), 3);
    EXPECT_EQ(table.GetElement(0), AssetReference{"Weapons/Rifle"});
    EXPECT_EQ(table.GetElement(2), AssetReference{"Weapons/RifleDuplicate"});
    // Three rows make 0 to 2 the valid indices, so 3 is the first one past the end.
    EXPECT_EQ(table.GetElement(3), std::nullopt);
    EXPECT_EQ(table.GetElement(-1), std::nullopt);
}

TEST(AssetReferenceTableTest, LooksUpTheFirstExactIdMatch) {
    const AssetReferenceTable table = MakeTable();
    EXPECT_EQ(table.GetElement("rifle"), AssetReference{"Weapons/Rifle"});
    EXPECT_EQ(table.GetElement("pistol"), AssetReference{"Weapons/Pistol"});
    // Ids are compared with case, so "Rifle" does not match "rifle".
    EXPECT_EQ(table.GetElement("Rifle"), std::nullopt);
    EXPECT_EQ(table.GetElement(""), std::nullopt);
}

TEST(AssetReferenceTableTest, EmptyTableAnswersNothing) {
    AssetReferenceTable table;
    EXPECT_EQ(table.ElementsCount(), 0);
    EXPECT_EQ(table.GetElement(0), std::nullopt);
    EXPECT_EQ(table.GetElement("rifle"), std::nullopt);
    // A table without rows does not pass its own check.
    EXPECT_FALSE(table.Check());
}

}  // namespace
