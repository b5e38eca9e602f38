/*
 * Names the kinds of marker, which select a template and group the markers in the HUD.
 */
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/EnumNames.h"

namespace GRVN::Game::UI::HUD::Markers {

// What an off-screen marker points at.
enum class MarkerType : int32_t {
    Police = 0,
    Shooting = 1,
    Carrier = 2,
    RichestPlayer = 3,
};

// A new kind needs an entry here for its name, and a case in MarkersHUD::CreateMarker to get a
// template.
constexpr auto EnumEntries(MarkerType) {
    return std::array{engine::EnumEntry{MarkerType::Police, "Police"},
                      engine::EnumEntry{MarkerType::Shooting, "Shooting"},
                      engine::EnumEntry{MarkerType::Carrier, "Carrier"},
                      engine::EnumEntry{MarkerType::RichestPlayer, "RichestPlayer"}};
}

}  // namespace GRVN::Game::UI::HUD::Markers
