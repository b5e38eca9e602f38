/*
 * Pins the scene build list: nextSceneIndex gives the following index and wraps from 10 to 0,
 * while the list's length and order must agree with the scene constants.
 */
#include <gtest/gtest.h>

#include <cstddef>

#include "Auto-generated/Scenes.h"

namespace {

TEST(ScenesTest, NextSceneIndexFollowsTheBuildListAndWraps) {
    EXPECT_EQ(k::Scenes::nextSceneIndex(3), 4);
    EXPECT_EQ(k::Scenes::nextSceneIndex(0), 1);
    EXPECT_EQ(k::Scenes::nextSceneIndex(10), 0);
    EXPECT_EQ(k::Scenes::BUILD_LIST.size(), static_cast<std::size_t>(k::Scenes::TOTAL_SCENES));
    EXPECT_EQ(k::Scenes::BUILD_LIST.front(), k::Scenes::INIT);
    EXPECT_EQ(k::Scenes::BUILD_LIST[3], k::Scenes::LIGHTING_TEST);
    EXPECT_EQ(k::Scenes::BUILD_LIST.back(), k::Scenes::MAIN_MENU);
}

}  // namespace
