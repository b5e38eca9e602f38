/*
 * Moves an icon along a bar as the bar fills. Each LateUpdate compares the current fill with the
 * last one acted on and, when they differ, sets the icon's x from FillAreaWidth times the fill.
 */
#include "Game/WorldEffects/BarFollower.h"

#include <glm/glm.hpp>

#include "engine/math/MathUtils.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace GRVN::Game::WorldEffects {

void BarFollower::LateUpdate() {
    const engine::ui::Image* image = m_fillImage.Get();
    engine::ui::RectTransform* icon = m_iconToFollow.Get();
    const engine::ui::RectTransform* area = m_fillArea.Get();
    if (!image || !icon || !area) {
        return;
    }
    const float fill = image->FillAmount();
    if (engine::math::Approximately(fill, m_previousFill)) {
        return;
    }
    // Stored only once all three references resolved, so a change that comes while one is missing
    // is applied later.
    m_previousFill = fill;
    const glm::vec2 position = icon->AnchoredPosition();
    // A width of 200 and a fill of 0.25 put the icon at x = 50.
    icon->SetAnchoredPosition(glm::vec2(FillAreaWidth(*area) * fill, position.y));
}

float BarFollower::FillAreaWidth(const engine::ui::RectTransform& area) const {
    if (m_screen) {
        if (const auto rect = area.LocalRect(*m_screen)) {
            return rect->width;
        }
    }
    return area.SizeDelta().x;
}

}  // namespace GRVN::Game::WorldEffects
