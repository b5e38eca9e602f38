#include "Services/GameModes/Common/TeamCharacter.h"

#include <vector>

#include "Game/Characters/UI/ProgressBar.h"
#include "Services/GameModes/Common/CharacterOutline.h"
#include "engine/core/GameObject.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/PrimitiveShape.h"
#include "engine/render/Renderer.h"

namespace GRVN::Services::GameModes::Common {

void TeamCharacter::Setup(int32_t teamId, const glm::vec4& teamColor, const glm::vec4& damageColor,
                          OutlineMode outlineMode) {
    m_teamId = teamId;
    TintBody(teamColor);
    if (CharacterOutline* outline = m_outline.Get()) {
        outline->SetOutlineColor(teamColor);
        outline->SetOutlineMode(outlineMode);
    }
    if (Game::Characters::UI::ProgressBar* bar = m_progressBar.Get()) {
        bar->SetProgressColor(teamColor);
        bar->SetHighlightColor(damageColor);
    }
}

void TeamCharacter::TintBody(const glm::vec4& teamColor) {
    std::vector<engine::Ref<engine::render::Renderer>> renderers;
    GetGameObject().GetComponentsInChildren<engine::render::Renderer>(renderers, true);
    for (const engine::Ref<engine::render::Renderer>& renderer : renderers) {
        engine::render::Renderer* body = renderer.Get();
        if (body == nullptr || body->Shape() != engine::render::PrimitiveShape::Capsule) {
            continue;
        }
        engine::render::MaterialPropertyBlock block;
        body->GetPropertyBlock(block);
        block.SetVector(engine::render::Renderer::COLOR_ID, teamColor);
        body->SetPropertyBlock(block);
    }
}

}  // namespace GRVN::Services::GameModes::Common
