#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace GRVN::Game::UI::HUD::TeamMatch {

// One team's plate: its name and points on a coloured background. Parts that are not set are
// skipped.
class TeamPointsItem : public engine::Behaviour {
public:
    void SetParts(engine::Ref<engine::ui::Image> background, engine::Ref<engine::ui::Text> teamName,
                  engine::Ref<engine::ui::Text> teamPoints);

    void SetName(const std::string& text);
    void SetPoints(int32_t points);
    void SetBackgroundColor(const glm::vec4& color);
    // The colour of both the name and the points.
    void SetTextColors(const glm::vec4& color);

    const engine::Ref<engine::ui::Image>& Background() const { return m_background; }
    const engine::Ref<engine::ui::Text>& TeamName() const { return m_teamName; }
    const engine::Ref<engine::ui::Text>& TeamPoints() const { return m_teamPoints; }

private:
    engine::Ref<engine::ui::Image> m_background;
    engine::Ref<engine::ui::Text> m_teamName;
    engine::Ref<engine::ui::Text> m_teamPoints;
};

}  // namespace GRVN::Game::UI::HUD::TeamMatch
