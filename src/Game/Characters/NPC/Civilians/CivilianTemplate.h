#pragma once

#include <string>

#include "Game/Characters/NPC/Civilians/CivilianSkinsSettings.h"

namespace engine {
class TemplateRegistry;
}
namespace engine::assets {
class AssetCatalog;
}

namespace GRVN::Game::Characters::NPC::Civilians {

// The civilian's templates, one per skin, "Characters/Civilians/<skin>", each loaded by the
// asset reference of the same id: the street character's body, RunningInPanic, a
// SpawnsMoneyOnDeath and the BotCivilian controls. The skins differ only in name for now.
class CivilianTemplate {
public:
    static constexpr const char* NAME_PREFIX = "Characters/Civilians/";
    // The name a civilian's object comes with, before the spawner adds its number.
    static constexpr const char* OBJECT_NAME = "Civilian";

    static void Register(engine::TemplateRegistry& templates, engine::assets::AssetCatalog& catalog);
    // Every skin but Unknown, each with its template.
    static CivilianSkinsSettings DefaultSkins();
    static std::string TemplateName(CivilianSkinType skin);
};

}  // namespace GRVN::Game::Characters::NPC::Civilians
