/*
 * Switches a UI object between named looks by applying the difference between the look being left
 * and the one being entered. A lookup by id yields pointers into the stored list, and the switch
 * uses two of them side by side: one to undo, one to apply. Disabling the component goes through
 * the same switch, so the return to the first look follows the same steps.
 */
#include "Utils/UI/HideActivatorUtils/HideActivatorUI.h"

#include <algorithm>

#include "Utils/UI/UIColorSwap.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Brivex::Game::UI::Utils::HideActivatorUtils {
namespace {

// Empty references are skipped, and when a state lists the same element twice the later entry
// wins.
void ApplyColors(const HiderElementUI& state) {
    for (const ColorElementUI& element : state.ColorsToChange) {
        if (element.Image) {
            element.Image->SetColor(element.Color);
        }
    }
    for (const TextElementUI& element : state.TextsToChange) {
        if (element.Text) {
            element.Text->SetColor(element.Color);
        }
    }
}

}  // namespace

// A linear scan, so the first of two states with the same id wins. The pointer goes into
// m_uiStates and must not be kept across SetStates.
const HiderElementUI* HideActivatorUI::Find(const std::string& id) const {
    for (const HiderElementUI& state : m_uiStates) {
        if (state.StateId == id) {
            return &state;
        }
    }
    return nullptr;
}

void HideActivatorUI::SetCurrentState(const std::string& id) {
    if (m_uiStates.empty()) {
        return;
    }
    const HiderElementUI* previous = Find(m_currentState);
    if (!previous) {
        previous = &m_uiStates.front();
    }
    // The outgoing state has to be looked up before this line, which overwrites the only record of
    // it.
    m_currentState = id;
    const HiderElementUI* next = Find(id);
    if (!next) {
        return;
    }
    for (const engine::Ref<engine::GameObject>& object : previous->ObjectsToShow) {
        // Objects in both states are not switched off and on again: going from {A, B} to {B, C}
        // hides A only, then activates B and C.
        const bool keep =
            std::find(next->ObjectsToShow.begin(), next->ObjectsToShow.end(), object) != next->ObjectsToShow.end();
        if (object && !keep) {
            object->SetActive(false);
        }
    }
    for (const engine::Ref<engine::GameObject>& object : next->ObjectsToShow) {
        if (object) {
            object->SetActive(true);
        }
    }
    if (next->ShadersToChange.empty()) {
        for (const ShaderElementUI& element : previous->ShadersToChange) {
            if (element.ColorSwapUI) {
                element.ColorSwapUI->Set(glm::vec4(1.0f), false);
            }
        }
    } else {
        for (const ShaderElementUI& element : next->ShadersToChange) {
            if (element.ColorSwapUI) {
                element.ColorSwapUI->Set(element.Color, true);
            }
        }
    }
    // Each state's elements are its own records, so only the first state lists the first state's.
    if (next != &m_uiStates.front()) {
        // The first state's colours go down before the new state's, so an element the new state
        // does not mention returns to its default colour, and one listed by both ends with the new
        // state's.
        ApplyColors(m_uiStates.front());
    }
    ApplyColors(*next);
}

void HideActivatorUI::OnDisable() {
    if (m_defaultStateOnDisable && !m_uiStates.empty() && m_currentState != m_uiStates.front().StateId) {
        SetCurrentState(m_uiStates.front().StateId);
    }
}

}  // namespace Brivex::Game::UI::Utils::HideActivatorUtils
