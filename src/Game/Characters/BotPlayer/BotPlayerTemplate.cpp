/*
 * Turns each bot skin into a template and an asset id that share one name. RegisterSet gives the
 * template registry a builder that makes the body and then lets the set's callback add its
 * controls, and gives the catalog a loader whose ObjectTemplate carries just that name.
 * DefaultSkins gets its references from the same TemplateName, so a set's settings find its
 * templates as long as both calls are given the same set string.
 */
#include "Game/Characters/BotPlayer/BotPlayerTemplate.h"

#include <glm/glm.hpp>
#include <memory>
#include <utility>

#include "Game/Characters/Attacks/Projectiles/IProjectilesViewLoader.h"
#include "Game/Characters/Attacks/RangedAttack.h"
#include "Game/Characters/Attacks/WeaponModelsBuilder.h"
#include "Game/Characters/BotPlayer/IdleBotPlayer.h"
#include "Game/Characters/Templates/CharacterBodyBuilder.h"
#include "Game/Characters/UI/CharacterCanvas.h"
#include "Game/Characters/UI/CharacterCanvasTemplate.h"
#include "Game/Crates/ICrateSpawner.h"
#include "Game/GameModes/Teams/TeamColors.h"
#include "Game/Scene/ICamerasProvider.h"
#include "Game/Scene/IGameSceneProviders.h"
#include "QModules/EventsManager/IEventBus.h"
#include "Services/Assets/IAssetReferenceService.h"
#include "Services/Configs/Config.h"
#include "Services/GameModes/Common/CharacterOutline.h"
#include "Services/GameModes/Common/ICharactersSpawner.h"
#include "Services/GameModes/Common/TeamCharacter.h"
#include "Services/Vibrations/IVibrationService.h"
#include "Services/Weapons/IWeaponsConfigService.h"
#include "Utils/Pools/ISceneObjectPoolFactory.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace GRVN::Game::Characters::BotPlayer {
namespace {

// Both RegisterSet and DefaultSkins walk this list, so a skin has a template exactly when the
// default settings refer to it.
constexpr PlayerSkinType SKINS[] = {PlayerSkinType::Teammate, PlayerSkinType::Enemy};

}  // namespace

// Joins the pieces with no separator, which is why a named set has to bring its own trailing '/'.
// An empty set puts the skin's name right after the prefix.
std::string BotPlayerTemplate::TemplateName(PlayerSkinType skin, const std::string& set) {
    return std::string(NAME_PREFIX) + set + std::string(engine::EnumToString(skin));
}

BotPlayerParts BotPlayerTemplate::BuildBody(engine::GameObject& root, PlayerSkinType skin,
                                            const std::vector<std::string>& weaponIds) {
    root.SetName(OBJECT_NAME);
    // A dead bot stays in the scene: it comes back where its spawner says.
    Templates::CharacterBodySettings bodySettings;
    bodySettings.autoDestroyWhenDead = false;
    const Templates::CharacterBodyParts body = Templates::CharacterBodyBuilder::Build(root, bodySettings);
    // Used for the colour alone here; any skin other than Teammate gets colour 1.
    const int32_t team = skin == PlayerSkinType::Teammate ? 0 : 1;
    if (engine::render::Renderer* renderer = body.renderer.Get()) {
        renderer->SetSharedMaterials({std::make_shared<const engine::render::Material>(
            OBJECT_NAME, GameModes::Teams::TeamColors::TeamColor(team))});
    }

    root.AddComponent<Attacks::RangedAttack>();
    // Hangs under the body's transform, so the weapon models attached to the hand move and turn
    // with the body.
    engine::Ref<engine::GameObject> hand = root.GetScene().CreateGameObject("Hand", &body.body->GetTransform());
    hand->GetTransform().SetLocalPosition(glm::vec3(0.0f, HAND_HEIGHT, 0.4f));
    Attacks::WeaponModelsBuilder::AddWeaponModels(root, hand->GetTransform(), weaponIds, glm::vec3(0.0f, 0.0f, 0.3f));
    // Built before the TeamCharacter, which takes its progress bar from this canvas.
    const engine::Ref<UI::CharacterCanvas> canvas = UI::CharacterCanvasTemplate::Build(root);

    engine::Ref<Services::GameModes::Common::TeamCharacter> teamCharacter =
        root.AddComponent<Services::GameModes::Common::TeamCharacter>();
    teamCharacter->SetOutline(root.AddComponent<Services::GameModes::Common::CharacterOutline>());
    teamCharacter->SetProgressBar(canvas->Parts().progressBar);

    // The controls don't exist yet at this point; the caller adds them and passes these references
    // on through SetParts.
    return BotPlayerParts{body.characterController, body.bulletCollider, canvas};
}

void BotPlayerTemplate::Register(engine::TemplateRegistry& templates, engine::assets::AssetCatalog& catalog,
                                 std::vector<std::string> weaponIds) {
    // The empty set name matches the default argument of DefaultSkins and TemplateName, so a plain
    // DefaultSkins() refers to these templates.
    RegisterSet(templates, catalog, std::move(weaponIds), "",
                [](engine::GameObject& root, const BotPlayerParts& parts) {
                    root.AddComponent<IdleBotPlayer>()->SetParts(parts);
                });
}

void BotPlayerTemplate::RegisterSet(engine::TemplateRegistry& templates, engine::assets::AssetCatalog& catalog,
                                    std::vector<std::string> weaponIds, std::string set, AddControls addControls) {
    // Held through shared pointers because the builders use them after this call has returned;
    // both skins' builders read the same constant list and callback.
    auto ids = std::make_shared<const std::vector<std::string>>(std::move(weaponIds));
    auto controls = std::make_shared<const AddControls>(std::move(addControls));
    for (const PlayerSkinType skin : SKINS) {
        const std::string name = TemplateName(skin, set);
        // The body has to come first, since the controls callback receives the parts that
        // BuildBody returns. Everything is captured by value, as the loop's variables are gone
        // when the builder runs later.
        templates.Register(name, [ids, controls, skin](engine::GameObject& root) {
            const BotPlayerParts parts = BuildBody(root, skin, *ids);
            (*controls)(root, parts);
        });
        // Loading the asset doesn't build a bot; it yields the name under which the builder was
        // registered, so the two names must stay identical.
        catalog.Register<engine::assets::ObjectTemplate>(name, [name] {
            return std::make_shared<engine::assets::ObjectTemplate>(engine::assets::ObjectTemplate{name});
        });
    }
}

PlayerBotSkinsSettings BotPlayerTemplate::DefaultSkins(const std::string& set) {
    PlayerBotSkinsSettings settings;
    for (const PlayerSkinType skin : SKINS) {
        settings.Skins.push_back(PlayerSkinData{skin, engine::assets::AssetReference{TemplateName(skin, set)}});
    }
    return settings;
}

}  // namespace GRVN::Game::Characters::BotPlayer
