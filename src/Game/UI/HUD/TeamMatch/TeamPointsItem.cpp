/*
 * Writes one team's name, points and colours into the UI elements given by SetParts. Each setter
 * checks its own element first, so a plate that lacks one part still shows the others. Nothing is
 * stored for later: a value set before SetParts is dropped.
 */
#include "Game/UI/HUD/TeamMatch/TeamPointsItem.h"

#include <utility>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace GRVN::Game::UI::HUD::TeamMatch {

void TeamPointsItem::SetParts(engine::Ref<engine::ui::Image> background, engine::Ref<engine::ui::Text> teamName,
                              engine::Ref<engine::ui::Text> teamPoints) {
    m_background = std::move(background);
    m_teamName = std::move(teamName);
    m_teamPoints = std::move(teamPoints);
}

void TeamPointsItem::SetName(const std::string& text) {
    if (m_teamName) {
        m_teamName->SetText(text);
    }
}

void TeamPointsItem::SetPoints(int32_t points) {
    if (m_teamPoints) {
        m_teamPoints->SetText(std::to_string(points));
    }
}

void TeamPointsItem::SetBackgroundColor(const glm::vec4& color) {
    if (m_background) {
        m_background->SetColor(color);
    }
}

void TeamPointsItem::SetTextColors(const glm::vec4& color) {
    if (m_teamName) {
        m_teamName->SetColor(color);
    }
    // Checked apart from the name, so a plate without a name text still gets its points coloured.
    if (m_teamPoints) {
        m_teamPoints->SetColor(color);
    }
}

}  // namespace GRVN::Game::UI::HUD::TeamMatch
