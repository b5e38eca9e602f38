#pragma once

#include <vector>

#include "Game/Characters/BotPlayer/PlayerSkinType.h"
#include "engine/assets/AssetReference.h"

namespace GRVN::Game::Characters::BotPlayer {

struct PlayerSkinData {
    PlayerSkinType SkinType = PlayerSkinType::Random;
    engine::assets::AssetReference AssetReference;
};

// The bot players' skins, each with the template it is made from. Several entries may share a
// type; a request for a type picks one of them at random.
struct PlayerBotSkinsSettings {
    std::vector<PlayerSkinData> Skins;
};

}  // namespace GRVN::Game::Characters::BotPlayer
