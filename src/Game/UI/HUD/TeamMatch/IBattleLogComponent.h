#pragma once

#include <glm/glm.hpp>
#include <string>

namespace GRVN::Game::UI::HUD::TeamMatch {

// The kill feed: entries of who killed whom, the newest on top, each expiring after its lifetime.
class IBattleLogComponent {
public:
    virtual ~IBattleLogComponent() = default;

    // Lifetime of entries added from now on, in real seconds; 0 or less keeps them until disposal.
    virtual void Configure(float secondsItemLifeTime) = 0;
    virtual void AddBattleLog(const std::string& playerName, const std::string& diedPlayerName,
                              const glm::vec4& backgroundColor, const glm::vec4& playerNameTextColor,
                              const glm::vec4& diedPlayerNameTextColor) = 0;
};

}  // namespace GRVN::Game::UI::HUD::TeamMatch
