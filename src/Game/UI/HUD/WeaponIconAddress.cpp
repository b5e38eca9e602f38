/*
 * Tests an icon name character by character before joining it to the fixed prefix and suffix.
 */
#include "Game/UI/HUD/WeaponIconAddress.h"

#include <algorithm>

namespace GRVN::Game::UI::HUD {

std::optional<std::string> WeaponIconAddress::Of(std::string_view buttonIcon) {
    const auto allowed = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    };
    // all_of is true for an empty range, so the empty name needs its own test.
    if (buttonIcon.empty() || !std::all_of(buttonIcon.begin(), buttonIcon.end(), allowed)) {
        return std::nullopt;
    }
    std::string address(PREFIX);
    address.append(buttonIcon);
    address.append(SUFFIX);
    return address;
}

}  // namespace GRVN::Game::UI::HUD
