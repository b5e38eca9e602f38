#pragma once

#include "Game/UI/Modals/Popups/Data/PopupType.h"
#include "engine/assets/AssetReference.h"

namespace GRVN::Game::UI::Modals::Popups::Data {

// Which object template shows a popup type.
struct PopupInfo {
    PopupType popupType = PopupType::None;
    engine::assets::AssetReference asset;

    bool operator==(const PopupInfo&) const = default;
};

}  // namespace GRVN::Game::UI::Modals::Popups::Data
