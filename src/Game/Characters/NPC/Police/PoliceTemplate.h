#pragma once

#include <string>
#include <vector>

#include "Game/Characters/NPC/Police/PoliceSkinsSettings.h"

namespace engine {
class TemplateRegistry;
}
namespace engine::assets {
class AssetCatalog;
}

namespace GRVN::Game::Characters::NPC::Police {

// The police's templates, one per skin, "Characters/Police/<skin>", each loaded by the asset
// reference of the same id: the street character's body, PursueCrime, a ranged attack with a
// hand holding a model of every weapon in `weaponIds`, a SpawnsMoneyOnDeath, the character
// canvas, the aggression-radius circle on a child object and the BotPolice controls. The skins differ only in name for
// now.
class PoliceTemplate {
public:
    static constexpr const char* NAME_PREFIX = "Characters/Police/";
    static constexpr const char* OBJECT_NAME = "Police";
    // The hand's height above the root, where the muzzles are.
    static constexpr float HAND_HEIGHT = 1.3f;
    static constexpr const char* AGGRESSION_RADIUS_NAME = "AggressionRadius";
    // Just above the ground, so the circle is not hidden in it.
    static constexpr float AGGRESSION_RADIUS_HEIGHT = 0.05f;

    static void Register(engine::TemplateRegistry& templates, engine::assets::AssetCatalog& catalog,
                         std::vector<std::string> weaponIds);
    // Every skin but Unknown; levels 1 and 2 send the uniformed police, 3 the FBI too, 4 and
    // above SWAT as well.
    static PoliceSkinsSettings DefaultSkins();
    static std::string TemplateName(PoliceSkinType skin);
};

}  // namespace GRVN::Game::Characters::NPC::Police
