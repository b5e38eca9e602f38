/*
 * Switches a pick-up between its visual variants and forwards the camera to its billboard.
 */
#include "Game/Characters/Money/MoneyCanvasItem.h"

#include <cstddef>

#include "Utils/Billboards/Billboard.h"
#include "engine/core/GameObject.h"

namespace GRVN::Game::Characters::Money {

void MoneyCanvasItem::ShowItem(int32_t index) {
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        if (engine::GameObject* item = m_items[i].Get()) {
            // The sign is tested first, so a negative index is never cast to a huge unsigned one.
            item->SetActive(index >= 0 && static_cast<std::size_t>(index) == i);
        }
    }
}

void MoneyCanvasItem::SetCameraTransform(engine::TransformRef cameraTransform) {
    if (Utils::Billboard* billboard = m_billboard.Get()) {
        billboard->SetCameraTransform(cameraTransform.Get());
    }
}

}  // namespace GRVN::Game::Characters::Money
