#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

// The name table of an `enum class`. Each enum declares, in its own namespace, a constexpr
// function found by argument-dependent lookup:
//
//     enum class CrateType : int32_t { Medkit = 0, Weapon = 1 };
//     constexpr auto EnumEntries(CrateType) {
//         return std::array{engine::EnumEntry{CrateType::Medkit, "Medkit"},
//                           engine::EnumEntry{CrateType::Weapon, "Weapon"}};
//     }
//
// Entries are listed in ascending order of value.
template <typename E>
struct EnumEntry {
    E value;
    std::string_view name;
};
template <typename E>
EnumEntry(E, const char*) -> EnumEntry<E>;

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    EnumEntries(e);
};

template <NamedEnum E>
constexpr auto EnumTable() {
    return EnumEntries(E{});
}

// The name of a value; empty when the value has no entry.
template <NamedEnum E>
constexpr std::string_view EnumToString(E value) {
    for (const auto& entry : EnumTable<E>()) {
        if (entry.value == value) {
            return entry.name;
        }
    }
    return {};
}

// The value of an exact (case-sensitive) name.
template <NamedEnum E>
constexpr std::optional<E> EnumFromString(std::string_view name) {
    for (const auto& entry : EnumTable<E>()) {
        if (entry.name == name) {
            return entry.value;
        }
    }
    return std::nullopt;
}

// Whether the integer is the value of an entry.
template <NamedEnum E>
constexpr bool EnumIsDefined(std::underlying_type_t<E> raw) {
    for (const auto& entry : EnumTable<E>()) {
        if (static_cast<std::underlying_type_t<E>>(entry.value) == raw) {
            return true;
        }
    }
    return false;
}

}  // namespace engine
