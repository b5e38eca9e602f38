/*
 * Pins down the arithmetic of a money drop without building a scene: cutting an amount into packs,
 * arranging packs in rings, throwing a ring, taking a share from a purse and placing a pick-up
 * under a tipped bundle. The functions under test are called directly on the class names, and just
 * the purse, a MoneyService, keeps state. Most tests run a table of cases and attach the case's
 * name or inputs to the failure text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Game/Characters/Money/MoneyDropPlan.h"
#include "Game/Characters/Money/MoneyExplosionItem.h"
#include "Game/Characters/Money/MoneyLostOnDeath.h"
#include "Services/Money/MoneyService.h"

namespace GRVN::Game::Characters::Money {
namespace {

using Packs = std::vector<MoneyPack>;
using Table = std::vector<glm::vec2>;

// In a table entry x is the smallest rest that may become a partial pack and y is the size of a
// full pack. An expected pack pairs its amount with the index of the entry it came from.
struct SplitCase {
    const char* name;
    int32_t amount;
    Table table;
    Packs packs;
};

// Entries are consumed from the last index to the first, so a table is listed from small to large.
// With 237, two packs of 100 leave 37, which is below the large minimum of 50 and passes on to the
// tens: 10, 10, 10 and a partial 7. With 23 and a minimum of 5, the final 3 vanishes, so the packs
// can add up to less than the amount.
TEST(MoneyDropPlanTest, SplitsTheAmountIntoPacksFromTheLargestEntry) {
    const Table smallAndLarge{{1.0f, 10.0f}, {50.0f, 100.0f}};
    const std::vector<SplitCase> cases{
        {"a rest below the large minimum goes to the small packs",
         237,
         smallAndLarge,
         {{100, 1}, {100, 1}, {10, 0}, {10, 0}, {10, 0}, {7, 0}}},
        {"a rest at the large minimum is one partial pack",
         257,
         {{1.0f, 10.0f}, {5.0f, 100.0f}},
         {{100, 1}, {100, 1}, {57, 1}}},
        {"a rest below every minimum is not dropped", 23, {{5.0f, 10.0f}}, {{10, 0}, {10, 0}}},
        {"one below a full pack is a partial pack of the first entry", 1, {{1.0f, 10.0f}}, {{1, 0}}},
        {"exactly full packs take nothing of the smaller entry", 200, smallAndLarge, {{100, 1}, {100, 1}}},
        {"nothing for 0", 0, smallAndLarge, {}},
        {"nothing for a negative amount", -40, smallAndLarge, {}},
        {"an entry of size 0 is skipped", 25, {{1.0f, 10.0f}, {1.0f, 0.0f}}, {{10, 0}, {10, 0}, {5, 0}}},
        {"an entry of negative size is skipped", 12, {{1.0f, 10.0f}, {1.0f, -5.0f}}, {{10, 0}, {2, 0}}},
    };
    for (const SplitCase& c : cases) {
        EXPECT_EQ(MoneyDropPlan::SplitIntoPacks(c.amount, c.table), c.packs) << c.name;
    }
}

// The last ring takes whatever is left: 14 packs fill 1 + 4 + 8 = 13 places and the fourteenth
// opens a new ring. 29 fills four rings exactly, so no empty fifth ring may follow.
TEST(MoneyDropPlanTest, RingsHoldOneThenFourThenTwiceThePreviousRing) {
    const std::vector<std::pair<std::size_t, std::vector<int32_t>>> cases{
        {0, {}}, {1, {1}}, {5, {1, 4}}, {6, {1, 4, 1}}, {14, {1, 4, 8, 1}}, {29, {1, 4, 8, 16}}, {30, {1, 4, 8, 16, 1}},
    };
    for (const auto& [packs, rings] : cases) {
        EXPECT_EQ(MoneyDropPlan::RingSizes(packs), rings) << packs << " packs";
    }
}

TEST(MoneyDropPlanTest, ThrowsTiltUpwardAtThreeUnitsPerRing) {
    // The sine and cosine of 45 degrees, about 0.707: ring 1 has an impulse of length 3, split
    // into about 2.12 up and 2.12 outward.
    const float half = std::sqrt(0.5f);
    // Ring 0 stays at the body, so its yaw must have no influence.
    EXPECT_EQ(MoneyDropPlan::ThrowImpulse(0, 123.0f), glm::vec3(0.0f));
    const glm::vec3 forward = MoneyDropPlan::ThrowImpulse(1, 0.0f);
    EXPECT_NEAR(forward.x, 0.0f, 1e-5f);
    EXPECT_NEAR(forward.y, 3.0f * half, 1e-5f);
    EXPECT_NEAR(forward.z, 3.0f * half, 1e-5f);
    // A positive yaw turns +z toward +x.
    const glm::vec3 right = MoneyDropPlan::ThrowImpulse(2, 90.0f);
    EXPECT_NEAR(right.x, 6.0f * half, 1e-5f);
    EXPECT_NEAR(right.y, 6.0f * half, 1e-5f);
    EXPECT_NEAR(right.z, 0.0f, 1e-5f);
}

// Halves go to the even neighbour: 10 x 0.25 = 2.5 loses 2, while 14 x 0.25 = 3.5 loses 4. Shares
// above 1 take the whole purse, and a negative share or a purse at or below zero loses nothing.
TEST(MoneyLostOnDeathTest, DropsTheShareRoundedHalfToEvenAndKeepsTheRest) {
    struct Case {
        int32_t money;
        float share;
        int32_t lost;
    };
    const std::vector<Case> cases{
        {100, 0.25f, 25}, {10, 0.25f, 2},  {14, 0.25f, 4}, {100, 1.0f, 100}, {100, 1.5f, 100},
        {100, 0.0f, 0},   {100, -1.0f, 0}, {0, 0.5f, 0},   {-10, 0.5f, 0},   {1, 0.5f, 0},
    };
    for (const Case& c : cases) {
        Services::Money::MoneyService money;
        money.AddAmount(c.money);
        EXPECT_EQ(MoneyLostOnDeath::Take(money, c.share), c.lost) << c.money << " x " << c.share;
        EXPECT_EQ(money.Amount(), c.money - c.lost) << c.money << " x " << c.share;
    }
}

// The expected offsets follow from a position at the centre of the bundle's underside. On its
// right side the bundle reaches half its width, 0.2, below that point, and its middle lies half
// its height, 0.05, along its own up axis. Upside down it hangs a full height, 0.1, below.
TEST(MoneyExplosionItemTest, APickUpUnderABundleOnItsSideStandsOnTheFloor) {
    const glm::vec3 p(1.0f, 2.0f, 3.0f);
    const glm::vec3 size(0.4f, 0.1f, 0.2f);
    auto about = [](float degrees, glm::vec3 axis) { return glm::angleAxis(glm::radians(degrees), axis); };
    struct Case {
        const char* name;
        glm::quat rotation;
        glm::vec3 expected;
    };
    const std::vector<Case> cases{
        {"flat", glm::quat(1.0f, 0.0f, 0.0f, 0.0f), p},
        {"flat within 5 degrees", about(4.0f, {1.0f, 0.0f, 0.0f}), p},
        {"upside down", about(180.0f, {1.0f, 0.0f, 0.0f}), p - glm::vec3(0.0f, 0.1f, 0.0f)},
        {"right side up", about(90.0f, {0.0f, 0.0f, 1.0f}), p + glm::vec3(-0.05f, -0.2f, 0.0f)},
        {"right side down", about(-90.0f, {0.0f, 0.0f, 1.0f}), p + glm::vec3(0.05f, -0.2f, 0.0f)},
        {"forward up", about(-90.0f, {1.0f, 0.0f, 0.0f}), p + glm::vec3(0.0f, -0.1f, -0.05f)},
        {"forward down", about(90.0f, {1.0f, 0.0f, 0.0f}), p + glm::vec3(0.0f, -0.1f, 0.05f)},
        {"tilted, no axis near vertical", about(45.0f, {1.0f, 0.0f, 0.0f}), p},
    };
    for (const Case& c : cases) {
        const glm::vec3 floor = MoneyExplosionItem::RestingFloorPosition(p, c.rotation, size);
        EXPECT_NEAR(glm::distance(floor, c.expected), 0.0f, 1e-5f) << c.name;
    }
}

}  // namespace
}  // namespace GRVN::Game::Characters::Money
