#pragma once

#include <cstdint>

#include "engine/core/Delegate.h"

namespace GRVN::MainMenu::Views {

// The main menu screen as its presenter sees it.
class IMainMenuView {
public:
    virtual ~IMainMenuView() = default;

    virtual void AddPlayButtonClicked(engine::Delegate<> listener) = 0;
    virtual void RemovePlayButtonClicked(const engine::Delegate<>& listener) = 0;
    virtual void AddSettingsButtonClicked(engine::Delegate<> listener) = 0;
    virtual void RemoveSettingsButtonClicked(const engine::Delegate<>& listener) = 0;
    // Shows the map progress at once.
    virtual void SetProgress(float progress) = 0;
    // Moves the map progress bar to the value with its animation.
    virtual void AnimateProgress(float progress) = 0;
    virtual void SetEnemiesCount(int32_t count) = 0;
};

}  // namespace GRVN::MainMenu::Views
