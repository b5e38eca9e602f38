/*
 * Records a character's team and colours its outline and health bar to match. The id is stored
 * before either part is looked up, so a character with neither still joins the team.
 */
#include "Services/GameModes/Common/TeamCharacter.h"

#include "Game/Characters/UI/ProgressBar.h"
#include "Services/GameModes/Common/CharacterOutline.h"

namespace GRVN::Services::GameModes::Common {

void TeamCharacter::Setup(int32_t teamId, const glm::vec4& teamColor, const glm::vec4& damageColor,
                          OutlineMode outlineMode) {
    m_teamId = teamId;
    if (CharacterOutline* outline = m_outline.Get()) {
        outline->SetOutlineColor(teamColor);
        outline->SetOutlineMode(outlineMode);
    }
    if (Game::Characters::UI::ProgressBar* bar = m_progressBar.Get()) {
        bar->SetProgressColor(teamColor);
        bar->SetHighlightColor(damageColor);
    }
}

}  // namespace GRVN::Services::GameModes::Common
