#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Auto-generated/Resources.h"
#include "Game/Characters/Attacks/Events/ProjectileFiredEvent.h"
#include "Game/Characters/Attacks/WeaponModelsBuilder.h"
#include "Game/Characters/Health/ICharacterHealth.h"
#include "Game/GameModes/ChasingMoney/Carriers/BotCarrier.h"
#include "Game/GameModes/ChasingMoney/Carriers/CarrierBotSpawner.h"
#include "Game/GameModes/ChasingMoney/Carriers/CarrierTemplate.h"
#include "Game/GameModes/ChasingMoney/Carriers/Events/CarrierDiedEvent.h"
#include "Game/GameModes/ChasingMoney/Carriers/Events/CarrierSpawnedEvent.h"
#include "Game/GameModes/ChasingMoney/Carriers/TemplateBotCarrierFactory.h"
#include "Game/GameModes/ChasingMoney/Guards/BotGuard.h"
#include "Game/GameModes/ChasingMoney/Guards/GuardTemplate.h"
#include "Game/GameModes/ChasingMoney/Guards/TemplateBotGuardFactory.h"
#include "Game/Scene/IPlayersProviderService.h"
#include "QModules/GameConfiguration/ConfigLoader/ConfigData.h"
#include "Services/Assets/IAssetReferenceService.h"
#include "Services/GameModes/Common/ICarrierBotSpawner.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/json/Record.h"
#include "src/Game/Characters/NPC/StreetSceneWorld.h"
#include "src/Support/LoadedConfig.h"

namespace GRVN::Tests {

namespace Carriers = Game::GameModes::ChasingMoney::Carriers;
namespace Guards = Game::GameModes::ChasingMoney::Guards;
using Services::Levels::Data::CarrierInfo;
using Services::Levels::Data::CarrierWaveInfo;

// A players registry with nobody in it: the guards of these tests meet no enemy.
class NoPlayers final : public Game::Scene::IPlayersProviderService {
public:
    const Players& SpawnedPlayers() const override { return m_players; }
    void SetRespawnEnabled(bool /*enabled*/) override {}

private:
    Players m_players;
};

// Keeps the references the spawner releases; it loads nothing itself.
class ReleasedReferences final : public Services::Assets::IAssetReferenceService {
public:
    void UnloadAllAssetReferences() override {}
    void UnloadAssetReference(const engine::assets::AssetReference& assetReference) override {
        released.push_back(assetReference.id);
    }

    std::vector<std::string> released;

protected:
    engine::Task<std::shared_ptr<void>> LoadAsset(engine::assets::AssetReference /*reference*/,
                                                  std::type_index /*kind*/) override {
        return engine::Task<std::shared_ptr<void>>::FromResult(nullptr);
    }
    std::shared_ptr<void> LoadAssetSync(const engine::assets::AssetReference& /*reference*/,
                                        std::type_index /*kind*/) override {
        return nullptr;
    }
};

// The scene's carrier factory with what a test needs on top: it keeps every request, holds
// those made while `held` is set, or of `heldLevel`, until Open, and answers the carriers of
// `failingLevel` with no carrier (and the reference BROKEN).
class TestCarrierFactory final : public Carriers::BotCarrierFactory {
public:
    static constexpr const char* BROKEN = "Tests/BrokenCarrier";

    struct Request {
        CarrierInfo carrierInfo;
        glm::vec3 position{0.0f};
    };

    explicit TestCarrierFactory(std::shared_ptr<Carriers::BotCarrierFactory> inner) : m_inner(std::move(inner)) {}

    engine::Task<Carriers::SpawnedCarrier> Create(CarrierInfo carrierInfo, glm::vec3 position,
                                                  engine::TransformRef parent) override {
        requests.push_back({carrierInfo, position});
        const bool hold = held || (heldLevel && *heldLevel == carrierInfo.BriefcaseLevel);
        std::shared_ptr<engine::TaskCompletionSource<>> gate;
        if (hold) {
            gate = m_gates.emplace_back(std::make_shared<engine::TaskCompletionSource<>>());
        }
        return Make(gate, m_inner, carrierInfo, position, std::move(parent),
                    failingLevel && *failingLevel == carrierInfo.BriefcaseLevel);
    }

    // Lets the held requests go on to the scene's factory.
    void Open() {
        held = false;
        heldLevel.reset();
        for (const std::shared_ptr<engine::TaskCompletionSource<>>& gate : std::exchange(m_gates, {})) {
            gate->TrySetResult();
        }
    }

    std::vector<Request> requests;
    bool held = false;
    std::optional<int32_t> heldLevel;
    std::optional<int32_t> failingLevel;

private:
    static engine::Task<Carriers::SpawnedCarrier> Make(std::shared_ptr<engine::TaskCompletionSource<>> gate,
                                                       std::shared_ptr<Carriers::BotCarrierFactory> inner,
                                                       CarrierInfo carrierInfo, glm::vec3 position,
                                                       engine::TransformRef parent, bool fail) {
        if (gate) {
            co_await gate->GetTask();
        }
        if (fail) {
            co_return Carriers::SpawnedCarrier{{}, engine::assets::AssetReference{BROKEN}};
        }
        co_return co_await inner->Create(carrierInfo, position, std::move(parent));
    }

    std::shared_ptr<Carriers::BotCarrierFactory> m_inner;
    std::vector<std::shared_ptr<engine::TaskCompletionSource<>>> m_gates;
};

// The scene's guard factory, keeping every request; with `light` set it makes bare guards
// instead (a BotGuard on a plain object, never constructed, so it does nothing), and with
// `none` set it makes no guard.
class TestGuardFactory final : public Guards::BotGuardFactory {
public:
    static constexpr const char* LIGHT_TEMPLATE = "Tests/LightGuard";

    struct Request {
        std::string carrierId;
        glm::vec3 position{0.0f};
    };

    TestGuardFactory(std::shared_ptr<Guards::BotGuardFactory> inner, engine::testing::World& world)
        : m_inner(std::move(inner)), m_world(world) {}

    engine::Task<Guards::SpawnedGuard> Create(std::string carrierId, glm::vec3 position,
                                              engine::TransformRef parent) override {
        requests.push_back({carrierId, position});
        if (none) {
            return engine::Task<Guards::SpawnedGuard>::FromResult({});
        }
        if (light) {
            engine::Ref<engine::GameObject> object = m_world.CreateGameObject(Guards::GuardTemplate::OBJECT_NAME);
            object->GetTransform().SetPosition(position);
            return engine::Task<Guards::SpawnedGuard>::FromResult(
                {object->AddComponent<Guards::BotGuard>(), engine::assets::AssetReference{LIGHT_TEMPLATE}});
        }
        return m_inner->Create(std::move(carrierId), position, std::move(parent));
    }

    std::vector<Request> requests;
    bool light = false;
    bool none = false;

private:
    std::shared_ptr<Guards::BotGuardFactory> m_inner;
    engine::testing::World& m_world;
};

// The city's street scene with the money chase's carriers on top: the carrier and guard
// templates, the scene's parents for them, the two factories as the money chase's installer
// makes them (behind the test factories above), and a carrier spawner made by hand, not yet
// initialised, on a copy of the packaged configuration whose carrier numbers a test may change
// before it calls MakeSpawner. The spawner is the scene's ICarrierBotSpawner, so guards bind
// to its carriers. CarrierSpawnedEvent and CarrierDiedEvent are recorded.
class CarrierSceneWorld {
public:
    CarrierSceneWorld() {
        engine::TemplateRegistry& templates = scene.world().App().Templates();
        engine::assets::AssetCatalog& catalog = *scene.characters.services->Catalog();
        const std::vector<std::string> weaponIds =
            Game::Characters::Attacks::WeaponModelsBuilder::PackagedWeaponIds(*scene.characters.services->Resources());
        Carriers::CarrierTemplate::Register(templates, catalog);
        Guards::GuardTemplate::Register(templates, catalog, weaponIds);
        scene.sceneProviders->SetCarriers(
            engine::TransformRef(&scene.world().CreateGameObject("Carriers")->GetTransform()));
        scene.sceneProviders->SetGuards(
            engine::TransformRef(&scene.world().CreateGameObject("Guards")->GetTransform()));
        scene.characters.container->Bind<Game::Scene::IPlayersProviderService>().FromInstance(
            std::make_shared<NoPlayers>());

        carrierFactory = std::make_shared<TestCarrierFactory>(std::make_shared<Carriers::TemplateBotCarrierFactory>(
            scene.characters.container, scene.characters.assets, Carriers::CarrierTemplate::DefaultSkins()));
        guardFactory = std::make_shared<TestGuardFactory>(
            std::make_shared<Guards::TemplateBotGuardFactory>(scene.characters.container, scene.characters.assets,
                                                              Guards::GuardTemplate::DefaultSkins()),
            scene.world());

        const std::optional<std::string> text =
            scene.characters.services->Resources()->LoadText(k::Resources::GAME_CONFIG_A);
        if (!text) {
            throw std::runtime_error("no packaged configuration");
        }
        std::optional<QModules::GameConfiguration::ConfigLoader::ConfigData> data =
            engine::json::FromText<QModules::GameConfiguration::ConfigLoader::ConfigData>(*text);
        if (!data) {
            throw std::runtime_error("the packaged configuration does not read");
        }
        spawnerData = std::move(*data);

        using QModules::EventsManager::IEventBus;
        scene.characters.bus->AddListener<Carriers::Events::CarrierSpawnedEvent>(
            IEventBus::Callback<Carriers::Events::CarrierSpawnedEvent>(
                [this](Carriers::Events::CarrierSpawnedEvent event) { spawned.push_back(event); }));
        scene.characters.bus->AddListener<Carriers::Events::CarrierDiedEvent>(
            IEventBus::Callback<Carriers::Events::CarrierDiedEvent>(
                [this](Carriers::Events::CarrierDiedEvent event) { died.push_back(event); }));
    }

    ~CarrierSceneWorld() {
        if (spawner && !spawner->IsDisposed()) {
            spawner->Dispose();
        }
    }

    CarrierSceneWorld(const CarrierSceneWorld&) = delete;
    CarrierSceneWorld& operator=(const CarrierSceneWorld&) = delete;

    QModules::GameConfiguration::ConfigLoader::Settings& SpawnerSettings() { return spawnerData.settings["main"]; }

    // The city's current level with `waves` as its carrier waves.
    void SetWaves(std::vector<CarrierWaveInfo> waves) {
        Services::Levels::Data::LevelInfo level = scene.Levels().CurrentLevel();
        level.CarrierWaves = std::move(waves);
        scene.levelRows->currentLevel = level;
    }

    // The spawner on the configuration as edited so far, bound as the scene's carrier registry.
    Carriers::CarrierBotSpawner& MakeSpawner() {
        spawnerConfig = std::make_unique<LoadedConfig>(spawnerData);
        spawner = std::make_shared<Carriers::CarrierBotSpawner>(
            spawnerConfig->Config(), scene.characters.bus, carrierFactory, guardFactory, scene.levelRows,
            engine::Ref<Game::Scene::IGameSceneProviders>(scene.sceneProviders),
            engine::Ref<Game::Level::IGameLevel>(scene.level), releasedReferences,
            std::shared_ptr<engine::Random>(std::shared_ptr<void>(), &scene.world().App().GetRandom()));
        scene.characters.container->Bind<Services::GameModes::Common::ICarrierBotSpawner>().FromInstance(spawner);
        return *spawner;
    }

    engine::Ref<Carriers::BotCarrier> Carrier(const std::string& id) const {
        const auto found = spawner->SpawnedCarrierBots().find(id);
        return found == spawner->SpawnedCarrierBots().end() || !found->second
                   ? engine::Ref<Carriers::BotCarrier>()
                   : found->second->GetComponent<Carriers::BotCarrier>();
    }

    void Kill(const engine::Ref<engine::GameObject>& character) const {
        character->GetComponent<Game::Characters::Health::ICharacterHealth>()->Kill(Shot());
    }

    static Game::Characters::Data::ShooterInformation Shot() {
        return Game::Characters::Data::ShooterInformation(Game::Characters::Data::CharacterType::Player,
                                                          std::string("0"), glm::vec3(0.0f, 0.0f, 1.0f), 0.0f, 0.0f,
                                                          1000, engine::TransformRef(), false, 0);
    }

    // A shot fired from `position` (by the local player).
    void FireFrom(const glm::vec3& position) const {
        scene.characters.bus->Send(Game::Characters::Attacks::Events::ProjectileFiredEvent(position, Shot()));
    }

    // Before the scene, whose carriers still report while it unloads.
    std::vector<Carriers::Events::CarrierSpawnedEvent> spawned;
    std::vector<Carriers::Events::CarrierDiedEvent> died;
    StreetSceneWorld scene;
    std::shared_ptr<TestCarrierFactory> carrierFactory;
    std::shared_ptr<TestGuardFactory> guardFactory;
    std::shared_ptr<ReleasedReferences> releasedReferences = std::make_shared<ReleasedReferences>();
    QModules::GameConfiguration::ConfigLoader::ConfigData spawnerData;
    std::unique_ptr<LoadedConfig> spawnerConfig;
    std::shared_ptr<Carriers::CarrierBotSpawner> spawner;
};

}  // namespace GRVN::Tests
