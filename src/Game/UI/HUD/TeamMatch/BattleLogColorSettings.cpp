/*
 * Turns the text of a packaged asset into the four battle log colours. Load fetches the text,
 * parses it into StoredColors, then passes each list through ColorOf into a settings object that
 * starts out with the class defaults. A missing asset or a failed parse ends the load with
 * nothing, while a list of the wrong length costs just that one colour. Each of these failures
 * writes a log line.
 */
#include "Game/UI/HUD/TeamMatch/BattleLogColorSettings.h"

#include <string>
#include <tuple>
#include <vector>

#include "Utils/Logger/GRVNLogger.h"
#include "engine/assets/Resources.h"
#include "engine/json/Field.h"
#include "engine/json/Record.h"

namespace GRVN::Game::UI::HUD::TeamMatch {

namespace {

// The asset as stored: each colour a list, so a designer writes [r, g, b, a].
struct StoredColors {
    std::vector<float> BackgroundRegularColor;
    std::vector<float> BackgroundMainPlayerKillsColor;
    std::vector<float> TextColor;
    std::vector<float> TextMainPlayerDiedColor;

    // Ties each asset key to its member for engine::json::FromText. The string is what the asset
    // has to spell, so changing it breaks stored files, while a member can be renamed freely.
    static constexpr auto Fields() {
        return std::tuple{
            engine::json::Field{"BackgroundRegularColor", &StoredColors::BackgroundRegularColor},
            engine::json::Field{"BackgroundMainPlayerKillsColor", &StoredColors::BackgroundMainPlayerKillsColor},
            engine::json::Field{"TextColor", &StoredColors::TextColor},
            engine::json::Field{"TextMainPlayerDiedColor", &StoredColors::TextMainPlayerDiedColor}};
    }
};

void LogError(const std::string& reason) {
    GRVNLogger::LogError("[BattleLogColorSettings] Load: " + reason);
}

// The stored colour, or `fallback` when it is not four numbers.
glm::vec4 ColorOf(const std::vector<float>& stored, const char* name, const glm::vec4& fallback) {
    // Just the count is checked, not the range: [1, 0, 0] has three numbers and gives the
    // fallback, as does an empty list, while [2, 0, 0, 1] goes through as it is.
    if (stored.size() != 4) {
        LogError(std::string(name) + " is not a list [r, g, b, a]; its default is kept");
        return fallback;
    }
    return glm::vec4(stored[0], stored[1], stored[2], stored[3]);
}

}  // namespace

std::optional<BattleLogColorSettings> BattleLogColorSettings::Load(const engine::assets::Resources& resources) {
    const std::optional<std::string> text = resources.LoadText(RESOURCE_PATH);
    if (!text) {
        LogError("no battle log colours at " + std::string(RESOURCE_PATH));
        return std::nullopt;
    }
    std::string error;
    const std::optional<StoredColors> stored = engine::json::FromText<StoredColors>(*text, &error);
    if (!stored) {
        LogError(error);
        return std::nullopt;
    }
    // Each getter below supplies the default this fresh object still holds, so the default values
    // are written in the header alone.
    BattleLogColorSettings settings;
    settings.SetBackgroundRegularColor(
        ColorOf(stored->BackgroundRegularColor, "BackgroundRegularColor", settings.BackgroundRegularColor()));
    settings.SetBackgroundMainPlayerKillsColor(ColorOf(stored->BackgroundMainPlayerKillsColor,
                                                       "BackgroundMainPlayerKillsColor",
                                                       settings.BackgroundMainPlayerKillsColor()));
    settings.SetTextColor(ColorOf(stored->TextColor, "TextColor", settings.TextColor()));
    settings.SetTextMainPlayerDiedColor(
        ColorOf(stored->TextMainPlayerDiedColor, "TextMainPlayerDiedColor", settings.TextMainPlayerDiedColor()));
    return settings;
}

}  // namespace GRVN::Game::UI::HUD::TeamMatch
