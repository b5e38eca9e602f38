#pragma once

#include <cstdint>

#include "engine/core/EventSource.h"

namespace GRVN::MainMenu::Views {

// The main menu screen as its presenter sees it. The notifications point into the view and must
// not outlive it.
class IMainMenuView {
public:
    virtual ~IMainMenuView() = default;

    virtual engine::EventSource<> PlayButtonClicked() = 0;
    virtual engine::EventSource<> SettingsButtonClicked() = 0;
    // Shows the map progress at once.
    virtual void SetProgress(float progress) = 0;
    // Moves the map progress bar to the value with its animation.
    virtual void AnimateProgress(float progress) = 0;
    virtual void SetEnemiesCount(int32_t count) = 0;
};

}  // namespace GRVN::MainMenu::Views
