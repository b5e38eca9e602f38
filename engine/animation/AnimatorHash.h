#pragma once

#include <cstdint>
#include <string_view>

namespace engine::animation {

// The id of an animator parameter or state name: 32-bit FNV-1a of its bytes. constexpr, so a
// caller keeps its ids as constants worked out at compile time:
//     static constexpr uint32_t DODGE = AnimatorHash("Dodge");
// Controllers refuse names whose ids collide within the same table.
constexpr uint32_t AnimatorHash(std::string_view name) {
    uint32_t hash = 2166136261u;
    for (const char c : name) {
        hash ^= static_cast<uint8_t>(c);
        hash *= 16777619u;
    }
    return hash;
}

}  // namespace engine::animation
