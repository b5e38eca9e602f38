/*
 * Checks that an enum's values and names are served from a per-type cache in ascending numeric
 * order, whatever order its entries were listed in.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "Utils/Enums/EnumInfo.h"
#include "engine/core/EnumNames.h"

namespace enum_info_test {

// A negative value and a gap show that sorting goes by the number and that values need not be
// contiguous.
enum class Weather : int32_t { Storm = -1, Clear = 0, Rain = 4 };

// Listed out of order on purpose: the cache still reads in value order.
constexpr auto EnumEntries(Weather) {
    return std::array{engine::EnumEntry{Weather::Rain, "Rain"}, engine::EnumEntry{Weather::Storm, "Storm"},
                      engine::EnumEntry{Weather::Clear, "Clear"}};
}

enum class Single : int32_t { Only = 3 };
// Each overload sits in its enum's own namespace, so argument-dependent lookup finds it from a
// template elsewhere.
constexpr auto EnumEntries(Single) {
    return std::array{engine::EnumEntry{Single::Only, "Only"}};
}

}  // namespace enum_info_test

namespace {

using enum_info_test::Single;
using enum_info_test::Weather;
using GRVN::Utils::EnumInfo;

TEST(EnumInfoTest, ValuesAndNamesFollowValueOrderAndAreCachedPerType) {
    EXPECT_EQ(EnumInfo<Weather>::Values(), (std::vector{Weather::Storm, Weather::Clear, Weather::Rain}));
    EXPECT_EQ(EnumInfo<Weather>::Names(), (std::vector<std::string_view>{"Storm", "Clear", "Rain"}));
    // Equal addresses mean that the second call returned the same stored vector rather than
    // building a new one.
    EXPECT_EQ(&EnumInfo<Weather>::Values(), &EnumInfo<Weather>::Values());
    EXPECT_EQ(EnumInfo<Single>::Names(), (std::vector<std::string_view>{"Only"}));
}

}  // namespace
