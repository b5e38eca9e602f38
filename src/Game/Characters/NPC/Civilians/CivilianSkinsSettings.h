#pragma once

#include <vector>

#include "Game/Characters/NPC/Civilians/CivilianSkinType.h"
#include "engine/assets/AssetReference.h"

namespace GRVN::Game::Characters::NPC::Civilians {

struct CivilianSkinData {
    CivilianSkinType SkinType = CivilianSkinType::Unknown;
    engine::assets::AssetReference AssetReference;
};

// The civilians' skins, each with the template it is made from.
struct CivilianSkinsSettings {
    std::vector<CivilianSkinData> Skins;
};

}  // namespace GRVN::Game::Characters::NPC::Civilians
