#pragma once

#include <cstdint>
#include <vector>

#include "Game/Characters/Money/MoneyCanvasComponent.h"
#include "engine/core/Ref.h"
#include "engine/core/TransformRef.h"

namespace GRVN::Utils {
class Billboard;
}

namespace GRVN::Game::Characters::Money {

// A money pick-up resting on the ground: a label, one visual variant per pack kind, and a
// billboard that turns the label toward the camera. Pooled by the money spawner: an amount of 0
// means it was collected and is on its way back.
class MoneyCanvasItem : public MoneyCanvasComponent {
public:
    void SetItems(std::vector<engine::Ref<engine::GameObject>> items) { m_items = std::move(items); }
    void SetBillboard(engine::Ref<Utils::Billboard> billboard) { m_billboard = std::move(billboard); }
    const std::vector<engine::Ref<engine::GameObject>>& Items() const { return m_items; }

    // Activates the variant at `index` and deactivates the others; an index outside the list
    // shows none.
    void ShowItem(int32_t index);
    // Hands the camera (or none, which stops the turning) to the billboard.
    void SetCameraTransform(engine::TransformRef cameraTransform);

private:
    std::vector<engine::Ref<engine::GameObject>> m_items;
    engine::Ref<Utils::Billboard> m_billboard;
};

}  // namespace GRVN::Game::Characters::Money
