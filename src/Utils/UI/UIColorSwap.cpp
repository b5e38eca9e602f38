/*
 * Keeps one tint for a graphic and copies it into the vertices when the renderer asks. Start
 * chooses the material name, while Set only stores the value and marks the vertices dirty.
 */
#include "Utils/UI/UIColorSwap.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Graphic.h"

namespace Brivex::Game::UI::Utils {

void UIColorSwap::Start() {
    m_graphic = GetGameObject().GetComponent<engine::ui::Graphic>();
    if (!m_graphic) {
        engine::Log::Error("Please attach component to a Graphical UI component");
        return;
    }
    if (!m_material.empty() && (m_graphicMaterial.empty() || m_graphicMaterial == DEFAULT_UI_MATERIAL)) {
        // A copy of its own, so that tinting one graphic leaves the others alone.
        m_graphicMaterial = m_material + " (Instance)";
    }
    m_verticesDirty = true;
}

void UIColorSwap::Set(const glm::vec4& tintColor, bool enableShader) {
    // The given alpha is dropped, since the fourth component carries the flag: (1, 0, 0, 0.5) with
    // the effect on is stored as (1, 0, 0, 0).
    m_tintColor = glm::vec4(tintColor.r, tintColor.g, tintColor.b, enableShader ? 0.0f : 1.0f);
    m_verticesDirty = true;
}

void UIColorSwap::ModifyMesh(std::span<glm::vec4> secondChannel) const {
    if (!IsEnabled() || !GetGameObject().ActiveInHierarchy()) {
        return;
    }
    std::fill(secondChannel.begin(), secondChannel.end(), m_tintColor);
}

}  // namespace Brivex::Game::UI::Utils
