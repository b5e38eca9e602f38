/*
 * Builds the police object in code and publishes it once per skin. Register gives the template
 * registry a recipe that runs Build on a root object, and gives the catalog an asset under the
 * same id that carries just that id. DefaultSkins makes its asset references from the same
 * TemplateName ids, so a skin drawn from the settings leads back to its recipe. The SKINS table
 * drives all of these and keeps the ids in step.
 */
#include "Game/Characters/NPC/Police/PoliceTemplate.h"

#include <array>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <utility>

#include "Game/Characters/Attacks/Projectiles/IProjectilesViewLoader.h"
#include "Game/Characters/Attacks/RangedAttack.h"
#include "Game/Characters/Attacks/WeaponModelsBuilder.h"
#include "Game/Characters/Money/IMoneyPoolSpawner.h"
#include "Game/Characters/Money/SpawnsMoneyOnDeath.h"
#include "Game/Characters/NPC/Behaviours/PursueCrime.h"
#include "Game/Characters/NPC/Police/BotPolice.h"
#include "Game/Characters/NPC/Police/PoliceAggressionRadius.h"
#include "Game/Characters/NPC/Templates/StreetCharacterBody.h"
#include "Game/Characters/UI/CharacterCanvas.h"
#include "Game/Characters/UI/CharacterCanvasTemplate.h"
#include "Game/Level/IGameLevel.h"
#include "Game/Scene/ICamerasProvider.h"
#include "Game/Scene/IGameSceneProviders.h"
#include "QModules/EventsManager/IEventBus.h"
#include "Services/Police/IPoliceConfigService.h"
#include "Services/Weapons/IWeaponsConfigService.h"
#include "Utils/Pools/ISceneObjectPoolFactory.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Renderer.h"

namespace GRVN::Game::Characters::NPC::Police {
namespace {

struct NamedSkin {
    PoliceSkinType skin;
    const char* name;
};

// Unknown has no row, so it gets neither a template nor a place in the default settings. The array
// size has to be raised along with the rows.
constexpr std::array<NamedSkin, 4> SKINS{{{PoliceSkinType::Male, "Male"},
                                          {PoliceSkinType::Female, "Female"},
                                          {PoliceSkinType::FBI, "FBI"},
                                          {PoliceSkinType::SWAT, "SWAT"}}};

// The highest police level the default table lists; higher levels send what it sends.
constexpr int32_t TOP_LISTED_LEVEL = 5;

// A flat unit square on the ground under the police, hidden until the local player comes near.
void AddAggressionRadius(engine::GameObject& root) {
    // As a child the circle follows the police, and it can be hidden without switching off the
    // root.
    engine::Ref<engine::GameObject> circle =
        root.GetScene().CreateGameObject(PoliceTemplate::AGGRESSION_RADIUS_NAME, &root.GetTransform());
    circle->GetTransform().SetLocalPosition(glm::vec3(0.0f, PoliceTemplate::AGGRESSION_RADIUS_HEIGHT, 0.0f));
    // A quarter turn about X lays the square, which spans X and Y, on the ground: its local (0, 1,
    // 0) ends up at (0, 0, 1).
    circle->GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(1.0f, 0.0f, 0.0f)));
    engine::Ref<engine::render::Renderer> renderer = circle->AddComponent<engine::render::Renderer>();
    // The bounds are given in the circle's own space, before the turn, so the flat axis is Z and
    // not Y.
    renderer->SetLocalBounds(engine::math::Bounds(glm::vec3(0.0f), glm::vec3(1.0f, 1.0f, 0.0f)));
    circle->SetActive(false);
    // The component sits on the root, not on the circle, so hiding the circle does not deactivate
    // it.
    root.AddComponent<PoliceAggressionRadius>()->SetCircle(renderer);
}

// The body has to be built first, because the hand hangs from the body part it returns and the
// weapon models hang from the hand.
void Build(engine::GameObject& root, const std::vector<std::string>& weaponIds) {
    root.SetName(PoliceTemplate::OBJECT_NAME);
    const Characters::Templates::CharacterBodyParts parts = Templates::StreetCharacterBody::Build(root);
    root.AddComponent<Behaviours::PursueCrime>();
    root.AddComponent<Attacks::RangedAttack>();
    engine::Ref<engine::GameObject> hand = root.GetScene().CreateGameObject("Hand", &parts.body->GetTransform());
    hand->GetTransform().SetLocalPosition(glm::vec3(0.0f, PoliceTemplate::HAND_HEIGHT, 0.4f));
    Attacks::WeaponModelsBuilder::AddWeaponModels(root, hand->GetTransform(), weaponIds, glm::vec3(0.0f, 0.0f, 0.3f));
    root.AddComponent<Money::SpawnsMoneyOnDeath>();
    UI::CharacterCanvasTemplate::Build(root);
    AddAggressionRadius(root);
    // Added last, when the other components and child objects are already in place.
    root.AddComponent<BotPolice>();
}

}  // namespace

// Male gives "Characters/Police/Male". Unknown, or a value outside the table, matches no row and
// gives an empty string.
std::string PoliceTemplate::TemplateName(PoliceSkinType skin) {
    for (const NamedSkin& named : SKINS) {
        if (named.skin == skin) {
            return std::string(NAME_PREFIX) + named.name;
        }
    }
    return {};
}

void PoliceTemplate::Register(engine::TemplateRegistry& templates, engine::assets::AssetCatalog& catalog,
                              std::vector<std::string> weaponIds) {
    // The recipes share one constant list: each lambda copies the pointer, not the strings, and
    // keeps the list alive after Register has returned.
    auto ids = std::make_shared<const std::vector<std::string>>(std::move(weaponIds));
    for (const NamedSkin& named : SKINS) {
        const std::string name = TemplateName(named.skin);
        templates.Register(name, [ids](engine::GameObject& root) { Build(root, *ids); });
        // The name is captured by value because the loader may run long after this iteration's
        // string is gone.
        catalog.Register<engine::assets::ObjectTemplate>(name, [name] {
            return std::make_shared<engine::assets::ObjectTemplate>(engine::assets::ObjectTemplate{name});
        });
    }
}

PoliceSkinsSettings PoliceTemplate::DefaultSkins() {
    PoliceSkinsSettings settings;
    for (const NamedSkin& named : SKINS) {
        settings.Skins.push_back(PoliceSkinData{named.skin, engine::assets::AssetReference{TemplateName(named.skin)}});
    }
    // Level 2 gets Male and Female, level 3 adds FBI, and level 5 passes both tests and gets all
    // four. Level 6 has no row, and TemplateBotPoliceFactory then allows the whole skin table,
    // which is the same four.
    for (int32_t level = 1; level <= TOP_LISTED_LEVEL; ++level) {
        PoliceLevelSkins skins{level, {PoliceSkinType::Male, PoliceSkinType::Female}};
        if (level >= 3) {
            skins.skins.push_back(PoliceSkinType::FBI);
        }
        if (level >= 4) {
            skins.skins.push_back(PoliceSkinType::SWAT);
        }
        settings.LevelSkins.push_back(std::move(skins));
    }
    return settings;
}

}  // namespace GRVN::Game::Characters::NPC::Police
