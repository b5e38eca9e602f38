/*
 * Turns an amount of money into packs, spreads the packs over rings and works out how each is
 * thrown. The functions share no state: the number of packs from SplitIntoPacks feeds RingSizes,
 * and a ring's position in that result is the ring number for ThrowImpulse.
 */
#include "Game/Characters/Money/MoneyDropPlan.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace GRVN::Game::Characters::Money {

namespace {

constexpr int32_t FIRST_RING_SIZE = 1;
constexpr int32_t SECOND_RING_SIZE = 4;
constexpr float THROW_TILT_DEGREES = 45.0f;
constexpr glm::vec3 UP{0.0f, 1.0f, 0.0f};
constexpr glm::vec3 FORWARD{0.0f, 0.0f, 1.0f};

}  // namespace

std::vector<MoneyPack> MoneyDropPlan::SplitIntoPacks(int32_t amount, const std::vector<glm::vec2>& packTable) {
    std::vector<MoneyPack> packs;
    int64_t left = amount;
    // With the entries (1, 10) and (30, 50), 127 gives two packs of 50; the rest of 27 is below
    // 30, so the first entry adds two packs of 10 and a partial one of 7.
    for (std::size_t entry = packTable.size(); entry-- > 0 && left > 0;) {
        const float minimum = packTable[entry].x;
        const auto size = static_cast<int64_t>(packTable[entry].y);
        if (size <= 0) {
            continue;
        }
        const int64_t fullPacks = left / size;
        const auto index = static_cast<int32_t>(entry);
        for (int64_t pack = 0; pack < fullPacks; ++pack) {
            packs.push_back({static_cast<int32_t>(size), index});
        }
        const int64_t rest = left - fullPacks * size;
        if (minimum <= static_cast<float>(rest) && rest > 0) {
            packs.push_back({static_cast<int32_t>(rest), index});
            break;
        }
        left = rest;
    }
    return packs;
}

std::vector<int32_t> MoneyDropPlan::RingSizes(std::size_t packCount) {
    std::vector<int32_t> rings;
    auto left = static_cast<int64_t>(packCount);
    int64_t ringSize = FIRST_RING_SIZE;
    while (left > 0) {
        const int64_t taken = std::min(ringSize, left);
        rings.push_back(static_cast<int32_t>(taken));
        left -= taken;
        // Ten packs give rings of 1, 4 and 5: the third could hold 8.
        ringSize = rings.size() == 1 ? SECOND_RING_SIZE : ringSize * 2;
    }
    return rings;
}

glm::vec3 MoneyDropPlan::ThrowImpulse(int32_t ring, float yawDegrees) {
    const glm::vec3 direction = glm::angleAxis(glm::radians(yawDegrees), UP) * FORWARD;
    const glm::vec3 side = glm::angleAxis(glm::radians(90.0f), UP) * direction;
    // At yaw 0 the side is +x, and turning about -x lifts +z to about (0, 0.71, 0.71).
    const glm::vec3 thrown = glm::angleAxis(glm::radians(THROW_TILT_DEGREES), -side) * direction;
    // Ring 0 gets a zero impulse, ring 2 one of length 6.
    return thrown * (static_cast<float>(ring) * IMPULSE_INCREASE_BY_RADIUS);
}

}  // namespace GRVN::Game::Characters::Money
