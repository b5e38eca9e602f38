#pragma once

#include <string_view>

namespace GRVN::Utils {

// Keys of the engine's stored key-value settings. Each value equals its name; changing one
// orphans what players have already stored under it.
class StoredSettingsKeys {
public:
    // The main menu's tutorial flag.
    static constexpr std::string_view Tutorial = "Tutorial";
    // The meta progress.
    static constexpr std::string_view LastShownMapProgress = "LastShownMapProgress";
    static constexpr std::string_view MapProgress = "MapProgress";
    static constexpr std::string_view GamesPlayed = "GamesPlayed";
    static constexpr std::string_view GamesWon = "GamesWon";
    static constexpr std::string_view WinStreak = "WinStreak";
    static constexpr std::string_view LossStreak = "LossStreak";
};

}  // namespace GRVN::Utils
