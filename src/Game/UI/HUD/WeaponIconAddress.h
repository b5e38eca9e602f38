#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace GRVN::Game::UI::HUD {

// Where a weapon's button icon is packaged, from the weapon's ButtonIcon. The icon name comes
// from the configuration, which may come from a server, so only names of letters, digits, "_"
// and "-" go into an address; any other name (an empty one too) gives none.
class WeaponIconAddress {
public:
    static constexpr std::string_view PREFIX = "Assets/_Core/Sprites/Game/UI/HUD/Buttons/Weapons/SM_Wep_";
    static constexpr std::string_view SUFFIX = ".png";

    static std::optional<std::string> Of(std::string_view buttonIcon);
};

}  // namespace GRVN::Game::UI::HUD
