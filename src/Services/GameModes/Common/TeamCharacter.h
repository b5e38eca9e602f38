#pragma once

#include <cstdint>
#include <glm/glm.hpp>

#include "Services/GameModes/Common/OutlineMode.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace GRVN::Game::Characters::UI {
class ProgressBar;
}

namespace GRVN::Services::GameModes::Common {

class CharacterOutline;

// The team of a team match's player, on the player's root, and the team's look on the
// character: its outline and its health bar. A character without one belongs to no team: every
// team's enemy.
class TeamCharacter : public engine::Component {
public:
    int32_t TeamId() const { return m_teamId; }
    void SetTeamId(int32_t teamId) { m_teamId = teamId; }

    // Set by the template; either may be empty, and Setup then leaves that part alone.
    void SetOutline(engine::Ref<CharacterOutline> outline) { m_outline = std::move(outline); }
    void SetProgressBar(engine::Ref<Game::Characters::UI::ProgressBar> progressBar) {
        m_progressBar = std::move(progressBar);
    }
    const engine::Ref<CharacterOutline>& Outline() const { return m_outline; }
    const engine::Ref<Game::Characters::UI::ProgressBar>& ProgressBar() const { return m_progressBar; }

    // Joins the team: the outline takes `teamColor` and `outlineMode`, the health bar's fill
    // `teamColor` and the part that shows lost health `damageColor`. Colours are RGBA, 0 to 1.
    void Setup(int32_t teamId, const glm::vec4& teamColor, const glm::vec4& damageColor, OutlineMode outlineMode);

private:
    int32_t m_teamId = 0;
    engine::Ref<CharacterOutline> m_outline;
    engine::Ref<Game::Characters::UI::ProgressBar> m_progressBar;
};

}  // namespace GRVN::Services::GameModes::Common
