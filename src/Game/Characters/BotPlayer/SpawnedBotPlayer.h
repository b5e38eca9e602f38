#pragma once

#include "engine/assets/AssetReference.h"
#include "engine/core/Ref.h"

namespace GRVN::Game::Characters::BotPlayer {

class BotPlayer;

// What the bot-player factory yields: the new bot's controls (empty when it could not be made)
// and the reference of the template it was made from (empty when no skin was found), which the
// caller holds and releases when it goes.
struct SpawnedBotPlayer {
    engine::Ref<BotPlayer> botPlayer;
    engine::assets::AssetReference assetReference;
};

}  // namespace GRVN::Game::Characters::BotPlayer
