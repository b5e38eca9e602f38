/*
 * Assembles the briefcase carrier from the shared character body and makes it loadable by name.
 * Register files the builder in the template registry and an ObjectTemplate carrying the same id
 * in the asset catalog, so the reference from DefaultSkins leads through NAME to Build. Build
 * works in order: the body first, then the suit and briefcase hung on the parts it returned, then
 * the navigation agent, then the behaviours that are handed that agent.
 */
#include "Game/GameModes/ChasingMoney/Carriers/CarrierTemplate.h"

#include <glm/glm.hpp>
#include <memory>

#include "Game/Characters/Money/IMoneyPoolSpawner.h"
#include "Game/Characters/Money/SpawnsMoneyOnDeath.h"
#include "Game/Characters/NPC/Behaviours/EscapeGrenades.h"
#include "Game/Characters/NPC/Behaviours/WalkingAround.h"
#include "Game/Characters/NPC/Templates/StreetCharacterBody.h"
#include "Game/GameModes/ChasingMoney/Carriers/BotCarrier.h"
#include "Game/GameModes/ChasingMoney/Carriers/FreezeWhenShotNear.h"
#include "Game/Scene/ICamerasProvider.h"
#include "Game/Scene/IGameSceneProviders.h"
#include "QModules/EventsManager/IEventBus.h"
#include "Services/Configs/Config.h"
#include "Services/GameModes/Common/CharacterOutline.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Material.h"
#include "engine/render/PrimitiveShape.h"
#include "engine/render/Renderer.h"

namespace GRVN::Game::GameModes::ChasingMoney::Carriers {
namespace {

// A banker's light suit, so a carrier stands out from the street and from its dark guards.
const glm::vec4 SUIT_COLOR{0.86f, 0.82f, 0.7f, 1.0f};
const glm::vec4 BRIEFCASE_COLOR{0.3f, 0.18f, 0.08f, 1.0f};
// Held low at the right side, along the body.
const glm::vec3 BRIEFCASE_POSITION{0.45f, 0.6f, 0.0f};
// Thinnest across the body (x) and longest front to back (z), so the case lies flat alongside the
// leg.
const glm::vec3 BRIEFCASE_SIZE{0.12f, 0.34f, 0.46f};

// The case is a child of the body's transform, so it follows the body, and its position is an
// offset in the body's own space.
void AddBriefcase(engine::GameObject& body) {
    engine::Ref<engine::GameObject> briefcase =
        body.GetScene().CreateGameObject(CarrierTemplate::BRIEFCASE_NAME, &body.GetTransform());
    briefcase->GetTransform().SetLocalPosition(BRIEFCASE_POSITION);
    engine::Ref<engine::render::Renderer> renderer = briefcase->AddComponent<engine::render::Renderer>();
    renderer->SetLocalBounds(engine::math::Bounds(glm::vec3(0.0f), BRIEFCASE_SIZE));
    renderer->SetShape(engine::render::PrimitiveShape::Box);
    renderer->SetSharedMaterials(
        {std::make_shared<const engine::render::Material>(CarrierTemplate::BRIEFCASE_NAME, BRIEFCASE_COLOR)});
}

}  // namespace

void CarrierTemplate::Build(engine::GameObject& root, Characters::Templates::CharacterBodySettings bodySettings) {
    using Characters::NPC::Templates::StreetCharacterBody;
    root.SetName(OBJECT_NAME);
    // Forced whatever the caller passed; the settings came by value, so the caller's own copy
    // keeps its setting.
    bodySettings.withCharacterController = false;
    const Characters::Templates::CharacterBodyParts parts =
        Characters::Templates::CharacterBodyBuilder::Build(root, bodySettings);
    // A body built without a renderer keeps no suit; otherwise this list replaces the materials
    // the builder gave it.
    if (engine::render::Renderer* renderer = parts.renderer.Get()) {
        renderer->SetSharedMaterials({std::make_shared<const engine::render::Material>(OBJECT_NAME, SUIT_COLOR)});
    }
    if (parts.body) {
        AddBriefcase(*parts.body);
    }
    // The agent must exist before WalkingAround and EscapeGrenades below, since both are given
    // this reference. Its radius and turning speed are the street character's own.
    engine::Ref<engine::navigation::NavMeshAgent> agent = root.AddComponent<engine::navigation::NavMeshAgent>();
    agent->SetRadius(StreetCharacterBody::AGENT_RADIUS);
    agent->SetHeight(Characters::Templates::CharacterBodyBuilder::HEIGHT);
    agent->SetAngularSpeed(StreetCharacterBody::ANGULAR_SPEED);
    root.AddComponent<Characters::NPC::Behaviours::WalkingAround>()->SetAgent(agent);
    root.AddComponent<FreezeWhenShotNear>();
    root.AddComponent<Characters::NPC::Behaviours::EscapeGrenades>()->SetAgent(agent);
    root.AddComponent<Characters::Money::SpawnsMoneyOnDeath>();
    root.AddComponent<Services::GameModes::Common::CharacterOutline>();
    // Added last, when every other component of the carrier is already on the root.
    root.AddComponent<BotCarrier>();
}

void CarrierTemplate::Register(engine::TemplateRegistry& templates, engine::assets::AssetCatalog& catalog) {
    // The lambda is what applies Build's default body settings: a default argument is lost when a
    // function is passed by pointer.
    templates.Register(NAME, [](engine::GameObject& root) { Build(root); });
    catalog.Register<engine::assets::ObjectTemplate>(
        NAME, [] { return std::make_shared<engine::assets::ObjectTemplate>(engine::assets::ObjectTemplate{NAME}); });
}

CarrierSkinsSettings CarrierTemplate::DefaultSkins() {
    return CarrierSkinsSettings{engine::assets::AssetReference{NAME}};
}

}  // namespace GRVN::Game::GameModes::ChasingMoney::Carriers
