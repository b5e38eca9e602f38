#pragma once

#include <string>
#include <vector>

#include "Utils/UI/HideActivatorUtils/HiderElementUI.h"
#include "engine/core/Behaviour.h"

namespace Brivex::Game::UI::Utils::HideActivatorUtils {

// Named looks of a UI object, switched by one id; the first state is the default one.
// Switching (nothing happens without states): the previous state is the one of the stored id,
// else the first; the new id is stored even when no state has it, and then nothing on screen
// changes. Otherwise the previous state's objects that the new one does not list are hidden and
// the new state's shown; without tints of its own the new state turns the previous state's
// colour swaps white with the effect off, else it sets its own; then the first state's image and
// text colours are laid down (unless the new state is the first) and the new state's on top. With
// `defaultStateOnDisable` (the default) disabling the component goes back to the first state.
class HideActivatorUI : public engine::Behaviour {
public:
    void SetStates(std::vector<HiderElementUI> states) { m_uiStates = std::move(states); }
    const std::vector<HiderElementUI>& UIStates() const { return m_uiStates; }

    const std::string& CurrentState() const { return m_currentState; }
    void SetCurrentState(const std::string& id);
    void SetDefaultStateOnDisable(bool value) { m_defaultStateOnDisable = value; }

protected:
    void OnDisable() override;

private:
    const HiderElementUI* Find(const std::string& id) const;

    std::vector<HiderElementUI> m_uiStates;
    std::string m_currentState;
    bool m_defaultStateOnDisable = true;
};

}  // namespace Brivex::Game::UI::Utils::HideActivatorUtils
