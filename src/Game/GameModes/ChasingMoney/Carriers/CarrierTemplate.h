#pragma once

#include "Game/Characters/Templates/CharacterBodyBuilder.h"
#include "Game/GameModes/ChasingMoney/Carriers/CarrierSkinsSettings.h"

namespace engine {
class GameObject;
class TemplateRegistry;
}  // namespace engine
namespace engine::assets {
class AssetCatalog;
}

namespace GRVN::Game::GameModes::ChasingMoney::Carriers {

// The briefcase carrier's template "Characters/BriefcaseCarrier", loaded by the asset reference
// of the same id: the street character's body (no character controller; its navigation agent
// moves it) in a light suit, a briefcase box in its right hand, WalkingAround,
// FreezeWhenShotNear, EscapeGrenades, a SpawnsMoneyOnDeath, a CharacterOutline and the
// BotCarrier controls. It carries no weapon and no character canvas.
class CarrierTemplate {
public:
    static constexpr const char* NAME = "Characters/BriefcaseCarrier";
    // The name a carrier's object comes with, before the spawner adds its number.
    static constexpr const char* OBJECT_NAME = "Carrier";
    static constexpr const char* BRIEFCASE_NAME = "Briefcase";

    static void Register(engine::TemplateRegistry& templates, engine::assets::AssetCatalog& catalog);
    // Builds the carrier on `root`; the body's own settings may be given.
    static void Build(engine::GameObject& root, Characters::Templates::CharacterBodySettings bodySettings = {});
    // The settings that name the registered template.
    static CarrierSkinsSettings DefaultSkins();
};

}  // namespace GRVN::Game::GameModes::ChasingMoney::Carriers
