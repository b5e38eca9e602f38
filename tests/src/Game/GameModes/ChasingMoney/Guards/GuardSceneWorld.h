#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Game/Characters/Attacks/WeaponModelsBuilder.h"
#include "Game/Characters/Health/CharacterHealth.h"
#include "Game/Characters/Money/MoneyCanvasItem.h"
#include "Game/Characters/Money/MoneySpawnedEvent.h"
#include "Game/GameModes/ChasingMoney/Carriers/Events/CarrierDiedEvent.h"
#include "Game/GameModes/ChasingMoney/Guards/BotGuard.h"
#include "Game/GameModes/ChasingMoney/Guards/Events/GuardDespawnedEvent.h"
#include "Game/GameModes/ChasingMoney/Guards/Events/GuardDiedEvent.h"
#include "Game/GameModes/ChasingMoney/Guards/FollowTarget.h"
#include "Game/GameModes/ChasingMoney/Guards/GuardTemplate.h"
#include "Game/GameModes/ChasingMoney/Guards/TemplateBotGuardFactory.h"
#include "Game/Level/Paths/WalkableArea.h"
#include "Game/Level/Paths/WalkingWaypoint.h"
#include "Game/Scene/IPlayersProviderService.h"
#include "Services/Configs/Config.h"
#include "Services/GameModes/Common/ICarrierBotSpawner.h"
#include "engine/assets/ObjectTemplate.h"
#include "src/Game/Characters/NPC/StreetSceneWorld.h"

namespace GRVN::Tests {

// A carrier registry a test fills by hand.
class HandCarrierSpawner final : public Services::GameModes::Common::ICarrierBotSpawner {
public:
    const Bots& SpawnedCarrierBots() const override { return carriers; }
    const Bots& SpawnedGuardBots() const override { return guards; }
    void SetGuardsMoneyAmountToSpawnOnDeath(int32_t /*minAmount*/, int32_t /*maxAmount*/) override {}

    Bots carriers;
    Bots guards;
};

// A players registry a test fills by hand.
class HandPlayersProvider final : public Game::Scene::IPlayersProviderService {
public:
    const Players& SpawnedPlayers() const override { return players; }
    void SetRespawnEnabled(bool /*enabled*/) override {}

    Players players;
};

// The city's street scene with what guards need on top: a guards' parent, a carrier registry and
// a players registry filled by the test, the guard's template and the guard factory bound as
// the money chase's installer binds it, and a record of the guards' events. Carriers are plain
// objects standing on the first carrier path; players are unarmed bodies that do not move.
class GuardSceneWorld {
public:
    // A guard template whose dead guard stays in the scene, so a test can watch it after death.
    static constexpr const char* STAYING_GUARD = "Tests/StayingGuard";

    GuardSceneWorld() {
        const std::vector<std::string> weaponIds =
            Game::Characters::Attacks::WeaponModelsBuilder::PackagedWeaponIds(*scene.characters.services->Resources());
        engine::TemplateRegistry& templates = scene.world().App().Templates();
        engine::assets::AssetCatalog& catalog = *scene.characters.services->Catalog();
        Game::GameModes::ChasingMoney::Guards::GuardTemplate::Register(templates, catalog, weaponIds);
        templates.Register(STAYING_GUARD, [weaponIds](engine::GameObject& root) {
            Game::Characters::Templates::CharacterBodySettings settings;
            settings.autoDestroyWhenDead = false;
            Game::GameModes::ChasingMoney::Guards::GuardTemplate::Build(root, weaponIds, settings);
        });
        catalog.Register<engine::assets::ObjectTemplate>(STAYING_GUARD, [] {
            return std::make_shared<engine::assets::ObjectTemplate>(engine::assets::ObjectTemplate{STAYING_GUARD});
        });

        engine::di::Container& container = *scene.characters.container;
        container.Bind<Services::GameModes::Common::ICarrierBotSpawner>().FromInstance(carriers);
        container.Bind<Game::Scene::IPlayersProviderService>().FromInstance(players);
        scene.sceneProviders->SetGuards(
            engine::TransformRef(&scene.world().CreateGameObject("Guards")->GetTransform()));
        config = container.Resolve<Services::Configs::Config>();
        factory = MakeFactory(Game::GameModes::ChasingMoney::Guards::GuardTemplate::DefaultSkins());

        using QModules::EventsManager::IEventBus;
        using namespace Game::GameModes::ChasingMoney::Guards::Events;
        scene.characters.bus->AddListener<GuardDiedEvent>(IEventBus::Callback<GuardDiedEvent>(
            [this](std::shared_ptr<GuardDiedEvent> event) { died.push_back(event); }));
        scene.characters.bus->AddListener<GuardDespawnedEvent>(IEventBus::Callback<GuardDespawnedEvent>(
            [this](GuardDespawnedEvent event) { despawned.push_back(event); }));
        scene.characters.bus->AddListener<Game::Characters::Money::MoneySpawnedEvent>(
            IEventBus::Callback<Game::Characters::Money::MoneySpawnedEvent>(
                [this](std::shared_ptr<Game::Characters::Money::MoneySpawnedEvent> event) {
                    moneySpawned.push_back(event);
                }));

        const std::vector<engine::Ref<Game::Level::Paths::WalkableArea>>& paths =
            scene.level->BriefcaseCarrierWalkableAreas();
        if (paths.empty() || !paths[0] || paths[0]->WalkingWayPoints().size() < 2) {
            throw std::runtime_error("the city has no carrier path to stand on");
        }
        for (const engine::Ref<Game::Level::Paths::WalkingWaypoint>& waypoint : paths[0]->WalkingWayPoints()) {
            pathPoints.push_back(waypoint->Position());
        }
    }

    std::shared_ptr<Game::GameModes::ChasingMoney::Guards::TemplateBotGuardFactory> MakeFactory(
        Game::GameModes::ChasingMoney::Guards::GuardSkinsSettings skins) {
        return std::make_shared<Game::GameModes::ChasingMoney::Guards::TemplateBotGuardFactory>(
            scene.characters.container, scene.characters.assets, std::move(skins));
    }

    const QModules::GameConfiguration::ConfigLoader::Settings& Settings() const { return config->Settings(); }

    // A carrier registered under `id` (its object's name) at `position`.
    engine::Ref<engine::GameObject> Carrier(const std::string& id, const glm::vec3& position) {
        engine::Ref<engine::GameObject> carrier = scene.world().CreateGameObject(id);
        carrier->GetTransform().SetPosition(position);
        carriers->carriers[id] = carrier;
        return carrier;
    }

    // A living player registered under `id` at `position`, too tough to die in a test.
    engine::Ref<engine::GameObject> Player(const std::string& id, const glm::vec3& position) {
        Game::Characters::Templates::CharacterBodySettings settings;
        settings.withCharacterController = false;
        settings.autoDestroyWhenDead = false;
        const Game::Characters::Testing::CharacterTestWorld::Character player =
            scene.characters.SpawnCharacter(settings, position);
        player.root->SetName("Player" + id);
        player.parts.health->Setup(1.0e6f);
        players->players[id] = player.root;
        return player.root;
    }

    // Asks `from` (the scene's factory when none) for a guard of `carrierId` at `position` and
    // lets the template load.
    engine::Ref<Game::GameModes::ChasingMoney::Guards::BotGuard> Guard(
        const std::string& carrierId, const glm::vec3& position,
        std::shared_ptr<Game::GameModes::ChasingMoney::Guards::TemplateBotGuardFactory> from = nullptr) {
        engine::Task<Game::GameModes::ChasingMoney::Guards::SpawnedGuard> task =
            (from ? from : factory)->Create(carrierId, position, scene.sceneProviders->Guards());
        scene.Frame(3);
        if (!task.IsCompletedSuccessfully()) {
            throw std::runtime_error("the guard factory did not finish");
        }
        return task.Result().guard;
    }

    // A resting pack of `amount` at `position`, announced as dropped by `characterId`.
    engine::Ref<Game::Characters::Money::MoneyCanvasItem> Pack(const std::string& characterId,
                                                               const glm::vec3& position, int32_t amount = 10) {
        engine::Ref<Game::Characters::Money::MoneyCanvasItem> pack = scene.money->SpawnMoney(position, amount, 0, {});
        auto event = std::make_shared<Game::Characters::Money::MoneySpawnedEvent>();
        event->characterId = characterId;
        event->moneyCanvasItem = pack;
        scene.characters.bus->Send(event);
        return pack;
    }

    void CarrierDied(engine::GameObject& carrier) {
        scene.characters.bus->Send(Game::GameModes::ChasingMoney::Carriers::Events::CarrierDiedEvent(
            engine::TransformRef(&carrier.GetTransform()), Shot()));
    }

    Game::Characters::Data::ShooterInformation Shot() const {
        return Game::Characters::Data::ShooterInformation(Game::Characters::Data::CharacterType::Player,
                                                          std::string("0"), glm::vec3(0.0f, 0.0f, 1.0f), 0.0f, 0.0f,
                                                          1000, engine::TransformRef(), false, 0);
    }

    // The main camera straight above `point`, looking down on it; or looking up at the sky.
    void LookAt(const glm::vec3& point) {
        engine::Transform& camera = scene.cameras->MainCamera()->GetTransform();
        camera.SetPosition(point + glm::vec3(0.0f, 20.0f, 0.0f));
        camera.SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)));
    }
    void LookAway() {
        scene.cameras->MainCamera()->GetTransform().SetRotation(
            glm::angleAxis(glm::radians(-90.0f), glm::vec3(1, 0, 0)));
    }

    // Every guard has had exactly `turns` of its staggered turns.
    void Turns(int32_t turns) { scene.Frame(5 * turns); }

    // Before the scene, whose guards still report while it unloads.
    std::vector<std::shared_ptr<Game::GameModes::ChasingMoney::Guards::Events::GuardDiedEvent>> died;
    std::vector<Game::GameModes::ChasingMoney::Guards::Events::GuardDespawnedEvent> despawned;
    std::vector<std::shared_ptr<Game::Characters::Money::MoneySpawnedEvent>> moneySpawned;
    StreetSceneWorld scene;
    std::shared_ptr<HandCarrierSpawner> carriers = std::make_shared<HandCarrierSpawner>();
    std::shared_ptr<HandPlayersProvider> players = std::make_shared<HandPlayersProvider>();
    std::shared_ptr<Services::Configs::Config> config;
    std::shared_ptr<Game::GameModes::ChasingMoney::Guards::TemplateBotGuardFactory> factory;
    // The waypoints of the city's first carrier path.
    std::vector<glm::vec3> pathPoints;
};

}  // namespace GRVN::Tests
