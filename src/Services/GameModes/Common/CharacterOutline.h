#pragma once

#include <glm/glm.hpp>

#include "Services/GameModes/Common/OutlineMode.h"
#include "engine/core/Component.h"

namespace GRVN::Services::GameModes::Common {

// The outline a character is drawn with: its colour (RGBA, 0 to 1) and which parts show. A
// renderer that draws outlines reads it from the character's root.
class CharacterOutline : public engine::Component {
public:
    const glm::vec4& OutlineColor() const { return m_outlineColor; }
    void SetOutlineColor(const glm::vec4& color) { m_outlineColor = color; }
    Common::OutlineMode OutlineMode() const { return m_outlineMode; }
    void SetOutlineMode(Common::OutlineMode mode) { m_outlineMode = mode; }

private:
    glm::vec4 m_outlineColor{1.0f};
    Common::OutlineMode m_outlineMode = Common::OutlineMode::OutlineAll;
};

}  // namespace GRVN::Services::GameModes::Common
