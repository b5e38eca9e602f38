/*
 * Keeps a label's amount and richest flag and pushes them into the widgets set for it, skipping
 * those that are missing.
 */
#include "Game/Characters/Money/MoneyCanvasComponent.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace GRVN::Game::Characters::Money {

void MoneyCanvasComponent::SetAmount(int32_t amount) {
    m_amount = amount;
    if (engine::ui::Text* text = m_parts.amountText.Get()) {
        text->SetText(std::to_string(amount));
    }
    // Raised last, so a callback that reads the label finds the new amount; it is raised even when
    // the amount stays the same.
    m_amountChanged.Invoke(*this);
}

void MoneyCanvasComponent::SetRichestStatus(bool isRichest) {
    m_isRichest = isRichest;
    if (engine::GameObject* icon = m_parts.moneyIcon.Get()) {
        icon->SetActive(!isRichest);
    }
    if (engine::GameObject* icon = m_parts.richestIcon.Get()) {
        icon->SetActive(isRichest);
    }
}

void MoneyCanvasComponent::ShowCanvas(bool show) {
    if (engine::ui::Canvas* canvas = m_parts.canvas.Get()) {
        canvas->SetEnabled(show);
    }
}

}  // namespace GRVN::Game::Characters::Money
