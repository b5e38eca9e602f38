#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <string_view>

namespace engine::assets {
class Resources;
}

namespace GRVN::Game::UI::HUD::TeamMatch {

// The battle log's colours, a settings asset the game scene's installer hands to the team
// modes' controllers, which pick an entry's colours from it:
// - background: `BackgroundMainPlayerKillsColor` when the local player made the kill, else
//   `BackgroundRegularColor`;
// - killer's name: `TextColor`; victim's name: `TextMainPlayerDiedColor` when the victim is
//   the local player, else `TextColor`.
class BattleLogColorSettings {
public:
    // Below the packaged resources' root; each colour is a list [r, g, b, a] of 0..1.
    static constexpr std::string_view RESOURCE_PATH = "HUD/BattleLogColorSettings";

    // The packaged asset; empty when it is missing or does not read (both logged). A colour
    // that is not a list of four numbers is logged and keeps its default.
    static std::optional<BattleLogColorSettings> Load(const engine::assets::Resources& resources);

    const glm::vec4& BackgroundRegularColor() const { return m_backgroundRegularColor; }
    void SetBackgroundRegularColor(const glm::vec4& color) { m_backgroundRegularColor = color; }
    const glm::vec4& BackgroundMainPlayerKillsColor() const { return m_backgroundMainPlayerKillsColor; }
    void SetBackgroundMainPlayerKillsColor(const glm::vec4& color) { m_backgroundMainPlayerKillsColor = color; }
    const glm::vec4& TextColor() const { return m_textColor; }
    void SetTextColor(const glm::vec4& color) { m_textColor = color; }
    const glm::vec4& TextMainPlayerDiedColor() const { return m_textMainPlayerDiedColor; }
    void SetTextMainPlayerDiedColor(const glm::vec4& color) { m_textMainPlayerDiedColor = color; }

private:
    glm::vec4 m_backgroundRegularColor{0.0f, 0.0f, 0.0f, 0.6f};
    glm::vec4 m_backgroundMainPlayerKillsColor{0.1f, 0.45f, 0.15f, 0.8f};
    glm::vec4 m_textColor{1.0f};
    glm::vec4 m_textMainPlayerDiedColor{1.0f, 0.25f, 0.2f, 1.0f};
};

}  // namespace GRVN::Game::UI::HUD::TeamMatch
