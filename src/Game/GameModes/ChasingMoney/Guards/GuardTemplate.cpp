/*
 * Assembles a guard from the shared character body plus the components that move, arm and show it,
 * and publishes that assembly under one id. Register puts a building closure into the template
 * registry and an ObjectTemplate with the same id into the asset catalog; DefaultSkins returns a
 * reference to that id. Build makes the body first, since the suit and the hand need its parts.
 */
#include "Game/GameModes/ChasingMoney/Guards/GuardTemplate.h"

#include <glm/glm.hpp>
#include <memory>
#include <utility>

#include "Game/Characters/Attacks/Projectiles/IProjectilesViewLoader.h"
#include "Game/Characters/Attacks/RangedAttack.h"
#include "Game/Characters/Attacks/WeaponModelsBuilder.h"
#include "Game/Characters/Money/IMoneyPoolSpawner.h"
#include "Game/Characters/Money/SpawnsMoneyOnDeath.h"
#include "Game/Characters/NPC/Behaviours/EscapeGrenades.h"
#include "Game/Characters/NPC/Behaviours/PursueCrime.h"
#include "Game/Characters/UI/CharacterCanvas.h"
#include "Game/Characters/UI/CharacterCanvasTemplate.h"
#include "Game/GameModes/ChasingMoney/Guards/BotGuard.h"
#include "Game/GameModes/ChasingMoney/Guards/FollowTarget.h"
#include "Game/Scene/ICamerasProvider.h"
#include "Game/Scene/IGameSceneProviders.h"
#include "Game/Scene/IPlayersProviderService.h"
#include "QModules/EventsManager/IEventBus.h"
#include "Services/Configs/Config.h"
#include "Services/GameModes/Common/CharacterOutline.h"
#include "Services/GameModes/Common/ICarrierBotSpawner.h"
#include "Services/Weapons/IWeaponsConfigService.h"
#include "Utils/Pools/ISceneObjectPoolFactory.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace GRVN::Game::GameModes::ChasingMoney::Guards {
namespace {

// The guards' dark suits, apart from the street police and the teams.
const glm::vec4 SUIT_COLOR{0.16f, 0.17f, 0.2f, 1.0f};

}  // namespace

void GuardTemplate::Build(engine::GameObject& root, const std::vector<std::string>& weaponIds,
                          Characters::Templates::CharacterBodySettings bodySettings) {
    root.SetName(OBJECT_NAME);
    // Overrides the caller's choice, because the navigation agent is what moves a guard. The
    // settings were passed by value, so the caller's copy stays as it was.
    bodySettings.withCharacterController = false;
    const Characters::Templates::CharacterBodyParts parts =
        Characters::Templates::CharacterBodyBuilder::Build(root, bodySettings);
    // A body without a renderer is accepted and simply gets no suit. The material is made anew in
    // each Build, so guards do not share one instance.
    if (engine::render::Renderer* renderer = parts.renderer.Get()) {
        renderer->SetSharedMaterials({std::make_shared<const engine::render::Material>(OBJECT_NAME, SUIT_COLOR)});
    }
    engine::Ref<engine::navigation::NavMeshAgent> agent = root.AddComponent<engine::navigation::NavMeshAgent>();
    agent->SetRadius(AGENT_RADIUS);
    agent->SetHeight(Characters::Templates::CharacterBodyBuilder::HEIGHT);
    agent->SetAngularSpeed(ANGULAR_SPEED);
    // FollowTarget and EscapeGrenades receive the same agent, so a change one of them makes to it
    // also holds for the other.
    root.AddComponent<FollowTarget>()->SetAgent(agent);
    root.AddComponent<Characters::NPC::Behaviours::PursueCrime>();
    root.AddComponent<Characters::NPC::Behaviours::EscapeGrenades>()->SetAgent(agent);
    root.AddComponent<Characters::Attacks::RangedAttack>();
    // The hand hangs from the body, not from the root, so it follows the body's own transform.
    engine::Ref<engine::GameObject> hand = root.GetScene().CreateGameObject("Hand", &parts.body->GetTransform());
    hand->GetTransform().SetLocalPosition(glm::vec3(0.0f, HAND_HEIGHT, 0.4f));
    Characters::Attacks::WeaponModelsBuilder::AddWeaponModels(root, hand->GetTransform(), weaponIds,
                                                              glm::vec3(0.0f, 0.0f, 0.3f));
    root.AddComponent<Characters::Money::SpawnsMoneyOnDeath>();
    Characters::UI::CharacterCanvasTemplate::Build(root);
    root.AddComponent<Services::GameModes::Common::CharacterOutline>();
    root.AddComponent<BotGuard>();
}

void GuardTemplate::Register(engine::TemplateRegistry& templates, engine::assets::AssetCatalog& catalog,
                             std::vector<std::string> weaponIds) {
    // The closure owns the list through a shared pointer, so the ids live as long as the registry
    // keeps the closure, and copying the closure does not copy the strings.
    auto ids = std::make_shared<const std::vector<std::string>>(std::move(weaponIds));
    templates.Register(NAME, [ids](engine::GameObject& root) { Build(root, *ids); });
    // The catalog entry carries only the id. The object itself comes from the closure registered
    // above, so both must use the same NAME.
    catalog.Register<engine::assets::ObjectTemplate>(
        NAME, [] { return std::make_shared<engine::assets::ObjectTemplate>(engine::assets::ObjectTemplate{NAME}); });
}

GuardSkinsSettings GuardTemplate::DefaultSkins() {
    return GuardSkinsSettings{engine::assets::AssetReference{NAME}};
}

}  // namespace GRVN::Game::GameModes::ChasingMoney::Guards
