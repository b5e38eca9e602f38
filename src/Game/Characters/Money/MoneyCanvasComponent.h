#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/EventSource.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Canvas;
class Text;
}  // namespace engine::ui

namespace GRVN::Game::Characters::Money {

// The pieces of a money label, set by its template; each may be empty.
struct MoneyCanvasParts {
    engine::Ref<engine::ui::Canvas> canvas;
    engine::Ref<engine::ui::Text> amountText;
    engine::Ref<engine::GameObject> moneyIcon;
    engine::Ref<engine::GameObject> richestIcon;
};

// A money label: the plate above a character, and the base of a resting pick-up. AmountChanged
// is raised with the label after every SetAmount, in the order its callbacks were added; it is
// handed out as an EventSource that must not outlive the label.
class MoneyCanvasComponent : public engine::Behaviour {
public:
    using AmountCallback = engine::Delegate<MoneyCanvasComponent&>;
    using AmountNotification = engine::EventSource<MoneyCanvasComponent&>;

    void SetParts(MoneyCanvasParts parts) { m_parts = std::move(parts); }

    AmountNotification AmountChanged() { return AmountNotification(m_amountChanged); }
    int32_t Amount() const { return m_amount; }
    bool IsRichest() const { return m_isRichest; }

    // Shows the amount in decimal, then AmountChanged.
    void SetAmount(int32_t amount);
    // The money icon shows when not richest, the richest icon when richest.
    void SetRichestStatus(bool isRichest);
    // Enables or disables the canvas.
    void ShowCanvas(bool show);

private:
    MoneyCanvasParts m_parts;
    int32_t m_amount = 0;
    bool m_isRichest = false;
    engine::Event<MoneyCanvasComponent&> m_amountChanged;
};

}  // namespace GRVN::Game::Characters::Money
