/*
 * Lists the kinds of pointer event and pairs them with their names through EnumEntries, so a new
 * kind needs an entry in both places.
 */
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/EnumNames.h"

namespace engine::ui {

enum class PointerEventKind : int32_t {
    Down = 0,
    Up = 1,
    Click = 2,
    Drag = 3,
};

constexpr auto EnumEntries(PointerEventKind) {
    return std::array{EnumEntry{PointerEventKind::Down, "Down"}, EnumEntry{PointerEventKind::Up, "Up"},
                      EnumEntry{PointerEventKind::Click, "Click"}, EnumEntry{PointerEventKind::Drag, "Drag"}};
}

}  // namespace engine::ui
