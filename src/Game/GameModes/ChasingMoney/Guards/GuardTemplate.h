#pragma once

#include <string>
#include <vector>

#include "Game/Characters/Templates/CharacterBodyBuilder.h"
#include "Game/GameModes/ChasingMoney/Guards/GuardSkinsSettings.h"

namespace engine {
class GameObject;
class TemplateRegistry;
}  // namespace engine
namespace engine::assets {
class AssetCatalog;
}

namespace GRVN::Game::GameModes::ChasingMoney::Guards {

// The guard's template "Characters/Guard", loaded by the asset reference of the same id: an
// armed character's body in the guards' dark suit without a character controller, moved by its
// navigation agent, with FollowTarget, PursueCrime, EscapeGrenades, a ranged attack with a hand
// holding a model of every weapon in `weaponIds`, a SpawnsMoneyOnDeath, the character canvas,
// a CharacterOutline and the BotGuard controls.
class GuardTemplate {
public:
    static constexpr const char* NAME = "Characters/Guard";
    static constexpr const char* OBJECT_NAME = "Guard";
    // The hand's height above the root, where the muzzles are.
    static constexpr float HAND_HEIGHT = 1.3f;
    static constexpr float AGENT_RADIUS = 0.4f;
    static constexpr float ANGULAR_SPEED = 360.0f;

    static void Register(engine::TemplateRegistry& templates, engine::assets::AssetCatalog& catalog,
                         std::vector<std::string> weaponIds);
    // Builds the guard on `root`; the body's own settings may be given (the template uses the
    // defaults, so a dead guard's object goes and its body stays until it is out of sight).
    static void Build(engine::GameObject& root, const std::vector<std::string>& weaponIds,
                      Characters::Templates::CharacterBodySettings bodySettings = {});
    // The settings that name the registered template.
    static GuardSkinsSettings DefaultSkins();
};

}  // namespace GRVN::Game::GameModes::ChasingMoney::Guards
