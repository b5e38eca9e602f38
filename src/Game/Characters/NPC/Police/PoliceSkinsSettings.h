#pragma once

#include <cstdint>
#include <vector>

#include "Game/Characters/NPC/Police/PoliceSkinType.h"
#include "engine/assets/AssetReference.h"

namespace GRVN::Game::Characters::NPC::Police {

struct PoliceSkinData {
    PoliceSkinType SkinType = PoliceSkinType::Unknown;
    engine::assets::AssetReference AssetReference;
};

// The skins a police level may wear.
struct PoliceLevelSkins {
    int32_t level = 1;
    std::vector<PoliceSkinType> skins;
};

// The police's skins with their templates, and which of them each police level sends.
struct PoliceSkinsSettings {
    std::vector<PoliceSkinData> Skins;
    std::vector<PoliceLevelSkins> LevelSkins;
};

}  // namespace GRVN::Game::Characters::NPC::Police
