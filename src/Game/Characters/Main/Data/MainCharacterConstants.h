#pragma once

#include <cstdint>
#include <string_view>

namespace GRVN::Game::Characters::Main::Data {

// The local player is "0" in every mode, and its team is 0.
struct MainCharacterConstants {
    static constexpr std::string_view CharacterId = "0";
    static constexpr int32_t TEAM_ID = 0;
};

}  // namespace GRVN::Game::Characters::Main::Data
