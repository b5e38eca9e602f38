/*
 * Covers the list helpers: extreme search by a metric, random picking and removal, and shuffling.
 * The picking helpers take a generator, seeded here so that runs repeat, while Shuffle is called
 * without one. Empty lists are valid input throughout and give a default value rather than an
 * error.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/vec3.hpp>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Utils/Extensions/ListExtensions.h"
#include "engine/core/Random.h"

namespace {

using GRVN::Utils::ListExtensions;

struct Scored {
    std::string name;
    float score;
    // Compares the name as well as the score, so two tied items still count as different.
    bool operator==(const Scored&) const = default;
};

struct FindCase {
    std::vector<float> scores;
    bool max;
    std::size_t expectedIndex;
};

TEST(ListExtensionsTest, FindMinAndMaxPickTheExtremeAndGiveTiesToTheLaterElement) {
    // Ties go to the later element: in {3, 5, 5} the maximum is index 2, and of the two -7 scores
    // the one at index 3 wins.
    const std::vector<FindCase> cases = {
        {{3.0f, 5.0f, 5.0f}, true, 2},
        {{2.0f, 1.0f, 1.0f}, false, 2},
        {{5.0f, 3.0f, 4.0f}, true, 0},
        {{1.0f, 3.0f, 2.0f}, false, 0},
        {{-1.0f, -7.0f, 4.0f, -7.0f, 0.0f}, false, 3},
        {{9.0f}, true, 0},
    };
    for (const auto& c : cases) {
        std::vector<Scored> items;
        for (std::size_t i = 0; i < c.scores.size(); ++i) {
            items.push_back({"item" + std::to_string(i), c.scores[i]});
        }
        // The metric must run once per element, which matters when it is costly or has side
        // effects.
        int calls = 0;
        const auto metric = [&calls](const Scored& item) {
            ++calls;
            return item.score;
        };
        const Scored found = c.max ? ListExtensions::FindMax(items, metric) : ListExtensions::FindMin(items, metric);
        EXPECT_EQ(found, items[c.expectedIndex]) << (c.max ? "max" : "min") << " of " << c.scores.size();
        EXPECT_EQ(calls, static_cast<int>(items.size()));
    }
}

TEST(ListExtensionsTest, EmptyListsGiveTheDefaultValue) {
    engine::Random random(7);
    std::vector<std::shared_ptr<int>> objects;
    std::vector<glm::vec3> vectors;
    EXPECT_EQ(ListExtensions::TakeRandom(objects, random), nullptr);
    EXPECT_EQ(ListExtensions::TakeRandom(vectors, random), glm::vec3(0.0f));
    EXPECT_EQ(ListExtensions::CutRandom(objects, random), nullptr);
    // Index 0 is returned even though an empty list has no such element, so callers must check for
    // emptiness before using it.
    EXPECT_EQ(ListExtensions::GetRandomIndex(vectors, random), 0);
    EXPECT_EQ(ListExtensions::FindMax(vectors, [](const glm::vec3& v) { return v.x; }), glm::vec3(0.0f));
}

TEST(ListExtensionsTest, CutRandomOfASingleElementEmptiesTheList) {
    engine::Random random(7);
    std::vector<std::string> list = {"only"};
    EXPECT_EQ(ListExtensions::CutRandom(list, random), "only");
    EXPECT_TRUE(list.empty());
}

TEST(ListExtensionsTest, RandomPicksCoverEveryIndexAndCutRemovesThePickedElement) {
    engine::Random random(11);
    const std::vector<int> source = {10, 20, 30, 40};
    std::set<int> taken;
    // With four elements, the chance that 200 even draws miss a given one is 0.75^200, so a gap
    // would point to a range error.
    for (int i = 0; i < 200; ++i) {
        const int32_t index = ListExtensions::GetRandomIndex(source, random);
        ASSERT_GE(index, 0);
        ASSERT_LT(index, 4);
        taken.insert(ListExtensions::TakeRandom(source, random));
    }
    EXPECT_EQ(taken, (std::set<int>{10, 20, 30, 40}));

    std::vector<int> list = source;
    std::vector<int> cut;
    while (!list.empty()) {
        const int element = ListExtensions::CutRandom(list, random);
        cut.push_back(element);
        // The source values are distinct, so a count of 0 proves that the picked element itself
        // was removed.
        EXPECT_EQ(std::count(list.begin(), list.end(), element), 0);
        // The source is ascending, so any reordering shows. Filling the gap with the last element
        // would turn {10, 20, 30, 40} into {40, 20, 30} and fail.
        EXPECT_TRUE(std::is_sorted(list.begin(), list.end())) << "the others keep their order";
    }
    std::sort(cut.begin(), cut.end());
    // Sorting undoes the random cutting order; equality then means that nothing was lost or
    // returned twice.
    EXPECT_EQ(cut, source);
}

TEST(ListExtensionsTest, ShuffleReachesEveryPermutationAndLeavesShortListsAlone) {
    std::set<std::vector<int>> seen;
    for (int i = 0; i < 600; ++i) {
        std::vector<int> list = {1, 2, 3};
        ListExtensions::Shuffle(list);
        seen.insert(list);
    }
    // Three elements have 3! = 6 orders, and 600 even shuffles leave practically no chance of
    // missing one.
    EXPECT_EQ(seen.size(), 6u);

    std::vector<int> empty;
    ListExtensions::Shuffle(empty);
    EXPECT_TRUE(empty.empty());
    std::vector<int> single = {5};
    ListExtensions::Shuffle(single);
    EXPECT_EQ(single, std::vector<int>{5});
}

}  // namespace
