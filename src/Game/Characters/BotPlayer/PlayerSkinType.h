#pragma once

#include <array>
#include <cstdint>

#include "engine/core/EnumNames.h"

namespace GRVN::Game::Characters::BotPlayer {

// Which bot-player skins a request may get: `Random` any of them.
enum class PlayerSkinType : int32_t {
    Random = 0,
    Enemy = 1,
    Teammate = 2,
};

constexpr auto EnumEntries(PlayerSkinType) {
    return std::array{engine::EnumEntry{PlayerSkinType::Random, "Random"},
                      engine::EnumEntry{PlayerSkinType::Enemy, "Enemy"},
                      engine::EnumEntry{PlayerSkinType::Teammate, "Teammate"}};
}

}  // namespace GRVN::Game::Characters::BotPlayer
