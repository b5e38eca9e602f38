/*
 * Turns the shared bot body into a money-chase bot. Registration passes AddControls to the shared
 * template code, which owns the body building, and the default skins are asked for under the same
 * set name, so both speak of one set. AddControls puts components on the finished root and on one
 * new child, collects references to them, and hands them to the bot component at the end.
 */
#include "Game/GameModes/ChasingMoney/Bots/ChasingMoneyBotPlayerTemplate.h"

#include <glm/glm.hpp>
#include <utility>

#include "Auto-generated/Layers.h"
#include "Game/Characters/Money/GatheringMoney.h"
#include "Game/Characters/Money/SpawnsMoneyOnDeath.h"
#include "Game/Characters/Templates/CharacterBodyBuilder.h"
#include "Game/Characters/UI/CharacterCanvas.h"
#include "Game/GameModes/ChasingMoney/Bots/ChasingMoneyBotPlayer.h"
#include "Game/GameModes/ChasingMoney/Bots/ChasingMoneySetDestinationTarget.h"
#include "Game/GameModes/ChasingMoney/Bots/SeekMoneyTarget.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace GRVN::Game::GameModes::ChasingMoney::Bots {

void ChasingMoneyBotPlayerTemplate::Register(engine::TemplateRegistry& templates, engine::assets::AssetCatalog& catalog,
                                             std::vector<std::string> weaponIds) {
    Characters::BotPlayer::BotPlayerTemplate::RegisterSet(templates, catalog, std::move(weaponIds), SET,
                                                          &ChasingMoneyBotPlayerTemplate::AddControls);
}

Characters::BotPlayer::PlayerBotSkinsSettings ChasingMoneyBotPlayerTemplate::DefaultSkins() {
    return Characters::BotPlayer::BotPlayerTemplate::DefaultSkins(SET);
}

void ChasingMoneyBotPlayerTemplate::AddControls(engine::GameObject& root,
                                                const Characters::BotPlayer::BotPlayerParts& parts) {
    engine::Ref<engine::navigation::NavMeshAgent> agent = root.AddComponent<engine::navigation::NavMeshAgent>();
    agent->SetRadius(AGENT_RADIUS);
    agent->SetHeight(Characters::Templates::CharacterBodyBuilder::HEIGHT);

    // Collects references to components on two objects, the root and the gatherer child, so the
    // bot gets them in one piece below.
    ChasingMoneyBotParts moneyParts;
    moneyParts.seekMoneyTarget = root.AddComponent<SeekMoneyTarget>();
    moneyParts.chasingMoneySetDestinationTarget = root.AddComponent<ChasingMoneySetDestinationTarget>();
    moneyParts.chasingMoneySetDestinationTarget->SetNavMeshAgent(agent);
    moneyParts.spawnsMoneyOnDeath = root.AddComponent<Characters::Money::SpawnsMoneyOnDeath>();

    // The resting pick-ups are static, so the trigger that touches them rides a kinematic body.
    engine::Ref<engine::GameObject> gatherer = root.GetScene().CreateGameObject(GATHERER_NAME, &root.GetTransform());
    gatherer->SetLayer(k::Layers::CHARACTER);
    // Lifting the sphere by its own radius rests it on the root's origin: with 0.6 it spans local
    // heights 0 to 1.2.
    gatherer->GetTransform().SetLocalPosition(glm::vec3(0.0f, GATHERER_RADIUS, 0.0f));
    gatherer->AddComponent<engine::physics::Rigidbody>()->SetIsKinematic(true);
    engine::Ref<engine::physics::SphereCollider> trigger = gatherer->AddComponent<engine::physics::SphereCollider>();
    trigger->SetRadius(GATHERER_RADIUS);
    trigger->SetIsTrigger(true);
    moneyParts.gatheringMoney = gatherer->AddComponent<Characters::Money::GatheringMoney>();

    // A body without a canvas is still completed; only the label is skipped.
    if (Characters::UI::CharacterCanvas* canvas = parts.characterCanvas.Get()) {
        canvas->ShowMoneyCanvas(true);
    }
    // Comes after the other components so that both part sets are complete when they are handed
    // over.
    engine::Ref<ChasingMoneyBotPlayer> bot = root.AddComponent<ChasingMoneyBotPlayer>();
    bot->SetParts(parts);
    // The references are moved out, so moneyParts must not be read after this.
    bot->SetMoneyChaseParts(std::move(moneyParts));
}

}  // namespace GRVN::Game::GameModes::ChasingMoney::Bots
