#pragma once

#include <cstddef>
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace GRVN::Game::Characters::Money {

// One bundle of a money drop: its amount and the index of the pack-table entry it came from,
// which is also the pick-up's visual variant.
struct MoneyPack {
    int32_t amount = 0;
    int32_t index = 0;

    bool operator==(const MoneyPack&) const = default;
};

// The arithmetic of a money drop, kept apart from the scene so it can be checked on its own.
class MoneyDropPlan {
public:
    // Added to the character's position to give the throw origin.
    static constexpr glm::vec3 GROUND_OFFSET{0.0f, 1.0f, 0.0f};
    // The throw speed added per ring.
    static constexpr float IMPULSE_INCREASE_BY_RADIUS = 3.0f;

    // Splits `amount` into packs, walking the table (x = the smallest amount worth a partial
    // pack, y = the size of a full pack) from its last entry to its first: full packs of each
    // entry, then a partial pack when the rest reaches the entry's minimum, which ends the split;
    // a rest of 0 ends it too. What is still left after the first entry is not dropped. Entries
    // whose size is 0 or less are skipped. Nothing for an amount of 0 or less.
    static std::vector<MoneyPack> SplitIntoPacks(int32_t amount, const std::vector<glm::vec2>& packTable);

    // How many packs each ring holds for `packCount` packs: 1, 4, then twice the previous
    // ring, the last ring holding what is left.
    static std::vector<int32_t> RingSizes(std::size_t packCount);

    // The impulse of a pack of ring `ring` thrown at `yawDegrees` about the up axis: world
    // forward turned by the yaw and tilted 45 degrees upward, times ring x the increase per ring.
    static glm::vec3 ThrowImpulse(int32_t ring, float yawDegrees);
};

}  // namespace GRVN::Game::Characters::Money
