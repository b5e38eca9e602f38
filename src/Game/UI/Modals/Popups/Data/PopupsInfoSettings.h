#pragma once

#include <vector>

#include "Game/UI/Modals/Popups/Data/PopupInfo.h"

namespace GRVN::Game::UI::Modals::Popups::Data {

// The settings asset of the popup manager: the template of every popup type that can be shown,
// each type listed at most once.
struct PopupsInfoSettings {
    std::vector<PopupInfo> popups;
};

}  // namespace GRVN::Game::UI::Modals::Popups::Data
