/*
 * Defines the popup types and pairs each one with its name in a compile-time table.
 */
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/EnumNames.h"

namespace GRVN::Game::UI::Modals::Popups::Data {

// The key of the popup registry; `None` is no popup. Stored in settings by value.
enum class PopupType : int32_t {
    // Settings hold these numbers, so changing or reusing one would make stored entries mean
    // another popup.
    None = 0,
    GameOver = 1,
    TeamMatchResults = 2,
    MatchResults = 3,
    TimerRespawn = 4,
    Tutorial = 5,
    Settings = 6,
};

// The unnamed parameter only selects this overload by its type. Nothing ties the list to the enum,
// so a new type has to be added here as well.
constexpr auto EnumEntries(PopupType) {
    return std::array{engine::EnumEntry{PopupType::None, "None"},
                      engine::EnumEntry{PopupType::GameOver, "GameOver"},
                      engine::EnumEntry{PopupType::TeamMatchResults, "TeamMatchResults"},
                      engine::EnumEntry{PopupType::MatchResults, "MatchResults"},
                      engine::EnumEntry{PopupType::TimerRespawn, "TimerRespawn"},
                      engine::EnumEntry{PopupType::Tutorial, "Tutorial"},
                      engine::EnumEntry{PopupType::Settings, "Settings"}};
}

}  // namespace GRVN::Game::UI::Modals::Popups::Data
