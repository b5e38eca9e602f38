/*
 * Gives each key a dense index from 0 to 34 and a lower-case name. KeyInput uses the index as a
 * bit position in its key sets, and touch scripts find a key by its name.
 */
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/EnumNames.h"

namespace engine::input {

// The desktop keys the game and its scripts can hold. The names are what touch scripts write.
enum class Key : int32_t {
    // Values must stay gapless from 0: KeyInput casts keys to bit positions, and its ReleaseAll
    // casts positions back to keys.
    A = 0,
    B = 1,
    C = 2,
    D = 3,
    E = 4,
    F = 5,
    G = 6,
    H = 7,
    I = 8,
    J = 9,
    K = 10,
    L = 11,
    M = 12,
    N = 13,
    O = 14,
    P = 15,
    Q = 16,
    R = 17,
    S = 18,
    T = 19,
    U = 20,
    V = 21,
    W = 22,
    X = 23,
    Y = 24,
    Z = 25,
    Up = 26,
    Down = 27,
    Left = 28,
    Right = 29,
    Space = 30,
    Enter = 31,
    Escape = 32,
    Tab = 33,
    Shift = 34,
};

// One past the highest value, Shift = 34. KeyInput's bitsets have this size, and their test and
// set throw on a larger index.
inline constexpr int32_t KEY_COUNT = 35;

// The argument only selects the overload; its value is unused.
constexpr auto EnumEntries(Key) {
    return std::array{EnumEntry{Key::A, "a"},         EnumEntry{Key::B, "b"},         EnumEntry{Key::C, "c"},
                      EnumEntry{Key::D, "d"},         EnumEntry{Key::E, "e"},         EnumEntry{Key::F, "f"},
                      EnumEntry{Key::G, "g"},         EnumEntry{Key::H, "h"},         EnumEntry{Key::I, "i"},
                      EnumEntry{Key::J, "j"},         EnumEntry{Key::K, "k"},         EnumEntry{Key::L, "l"},
                      EnumEntry{Key::M, "m"},         EnumEntry{Key::N, "n"},         EnumEntry{Key::O, "o"},
                      EnumEntry{Key::P, "p"},         EnumEntry{Key::Q, "q"},         EnumEntry{Key::R, "r"},
                      EnumEntry{Key::S, "s"},         EnumEntry{Key::T, "t"},         EnumEntry{Key::U, "u"},
                      EnumEntry{Key::V, "v"},         EnumEntry{Key::W, "w"},         EnumEntry{Key::X, "x"},
                      EnumEntry{Key::Y, "y"},         EnumEntry{Key::Z, "z"},         EnumEntry{Key::Up, "up"},
                      EnumEntry{Key::Down, "down"},   EnumEntry{Key::Left, "left"},   EnumEntry{Key::Right, "right"},
                      EnumEntry{Key::Space, "space"}, EnumEntry{Key::Enter, "enter"}, EnumEntry{Key::Escape, "escape"},
                      EnumEntry{Key::Tab, "tab"},     EnumEntry{Key::Shift, "shift"}};
}

// Stops the build when a key is added to the table without raising KEY_COUNT, or the other way
// round.
static_assert(EnumEntries(Key{}).size() == KEY_COUNT);

}  // namespace engine::input
