/*
 * Fills the game scene's dependency container from m_settings. InstallBindings binds what all game
 * types share, such as cameras, pools, crates, vehicles and the match controller, and calls
 * InstallStreetCharacters and InstallGameMode for the parts that depend on the enableBots flag and
 * the game type. Some objects are built by the container, some are components found in the scene,
 * and some come from methods that resolve their own dependencies. Whichever game type is set,
 * InstallGameMode has to bind a characters spawner, because GameController takes one in its
 * constructor.
 */
#include "Game/Scene/GameInstaller.h"

#include <memory>
#include <string>

#include "Game/Characters/Attacks/Projectiles/ProjectilesViewLoader.h"
#include "Game/Characters/BotPlayer/BotPlayerFactory.h"
#include "Game/Characters/BotPlayer/TemplateBotPlayerFactory.h"
#include "Game/Characters/InputHandler/IInputControlModeService.h"
#include "Game/Characters/Money/MoneyPoolSpawner.h"
#include "Game/Characters/NPC/Civilians/TemplateBotCivilianFactory.h"
#include "Game/Characters/NPC/Police/TemplateBotPoliceFactory.h"
#include "Game/Characters/NPC/Spawner/BotCivilianFactory.h"
#include "Game/Characters/NPC/Spawner/BotPoliceFactory.h"
#include "Game/Characters/NPC/Spawner/BotSpawner.h"
#include "Game/Characters/NPC/Spawner/IBotsBehaviourService.h"
#include "Game/Characters/NPC/Spawner/MockBotsProvider.h"
#include "Game/Characters/Targets/TargetsProvider.h"
#include "Game/Crates/CrateFactory.h"
#include "Game/Crates/CrateSpawner.h"
#include "Game/Crates/TemplateCrateFactory.h"
#include "Game/GameModes/ChasingMoney/Carriers/BotCarrierFactory.h"
#include "Game/GameModes/ChasingMoney/Carriers/CarrierBotSpawner.h"
#include "Game/GameModes/ChasingMoney/Carriers/TemplateBotCarrierFactory.h"
#include "Game/GameModes/ChasingMoney/ChasingMoneyController.h"
#include "Game/GameModes/ChasingMoney/Guards/BotGuardFactory.h"
#include "Game/GameModes/ChasingMoney/Guards/TemplateBotGuardFactory.h"
#include "Game/GameModes/ChasingMoney/HUD/ChasingMoneyHUD.h"
#include "Game/GameModes/ChasingMoney/PoliceLevelController.h"
#include "Game/GameModes/District/DistrictController.h"
#include "Game/GameModes/District/MainCharactersSpawner.h"
#include "Game/GameModes/Teams/ChasingMoneyCharactersSpawner.h"
#include "Game/GameModes/Teams/TeamDeathMatchCharactersSpawner.h"
#include "Game/GameModes/Teams/TeamGameModePlayersService.h"
#include "Game/Level/GameLevel.h"
#include "Game/Scene/CamerasProvider.h"
#include "Game/Scene/EmptyCharactersSpawner.h"
#include "Game/Scene/GameController.h"
#include "Game/Scene/GameSceneProviders.h"
#include "Game/Scene/ICameraSetter.h"
#include "Game/Scene/ICamerasProvider.h"
#include "Game/Scene/IGameSceneProviders.h"
#include "Game/Scene/IPlayersProviderService.h"
#include "Game/Scene/PlayerCameraSwitcher.h"
#include "Game/Scene/PlayersProviderService.h"
#include "Game/Scene/SceneCamerasService.h"
#include "Game/UI/HUD/GameHUD.h"
#include "Game/UI/HUD/TeamMatch/TeamDeathMatchHUD.h"
#include "Game/Vehicles/TemplateVehiclesFactory.h"
#include "Game/Vehicles/VehiclesFactory.h"
#include "Game/Vehicles/VehiclesSpawner.h"
#include "QModules/EventsManager/IEventBus.h"
#include "Services/Assets/IAssetReferenceService.h"
#include "Services/Configs/Config.h"
#include "Services/GameModes/ChasingMoney/IChasingMoneyConfigService.h"
#include "Services/GameModes/Common/ICarrierBotSpawner.h"
#include "Services/GameModes/Common/ITeamGameModePlayersService.h"
#include "Services/GameModes/Common/MockCarrierBotSpawner.h"
#include "Services/GameModes/GameModeProviderService.h"
#include "Services/GameModes/TeamDeathMatch/ITeamDeathMatchConfigService.h"
#include "Services/Levels/ILevelsConfigService.h"
#include "Services/MetaProgress/IMetaProgressService.h"
#include "Services/Persistency/Memory/IMemoryPersistencyService.h"
#include "Services/Police/IPoliceConfigService.h"
#include "Services/TimeService/ITimeService.h"
#include "Services/TimeService/TimeControlService.h"
#include "Utils/Logger/GRVNLogger.h"
#include "Utils/Pools/ISceneObjectPoolFactory.h"
#include "Utils/Pools/SceneObjectPoolFactory.h"
#include "Utils/Settings/AssetReferenceTable.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/di/ConcreteBinder.h"
#include "engine/di/Container.h"
#include "engine/di/ContractBinder.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/tween/TweenManager.h"

namespace GRVN::Game::Scene {

namespace {

using Services::GameModes::GameType;

}  // namespace

void GameInstaller::InstallBindings(engine::di::Container& container) {
    // Handed over as a finished instance because its game type comes from the settings.
    // InstallGameMode switches on the same value, so the provider and the bound mode agree.
    container.Bind<Services::GameModes::GameModeProviderService>().FromInstance(
        std::make_shared<Services::GameModes::GameModeProviderService>(m_settings.gameType));
    // NonLazy creates the object without waiting for a first user, which matters for one that
    // nothing else asks for. Bindings below with AsSingle alone are left until something needs
    // them.
    container.BindInterfacesAndSelfTo<PlayersProviderService>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<Utils::Pools::SceneObjectPoolFactory>().AsSingle().NonLazy();
    // The component from the scene, reached through the plain service in front of it.
    container.Bind<CamerasProvider>().FromComponentInHierarchy().AsSingle();
    // The component above is bound under its own type only, which leaves the interfaces to this
    // service. It is built by a method because its argument is a scene component, fetched with
    // ResolveComponent.
    container.BindInterfacesTo<SceneCamerasService>()
        .FromMethod([](engine::di::Container& owner) {
            return std::make_shared<SceneCamerasService>(owner.ResolveComponent<CamerasProvider>());
        })
        .AsSingle()
        .NonLazy();
    container.BindInterfacesAndSelfTo<PlayerCameraSwitcher>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<UI::HUD::GameHUD>().AsSingle().NonLazy();
    // Found in the scene, not created, so the scene must already contain this component. The same
    // holds for the other FromComponentInHierarchy bindings, including the mode HUDs further down.
    container.BindInterfacesTo<GameSceneProviders>().FromComponentInHierarchy().AsSingle();
    // The table and its name are given explicitly, since they are settings of this scene and not
    // objects the container could supply.
    container.BindInterfacesTo<Characters::Attacks::Projectiles::ProjectilesViewLoader>()
        .WithArguments(m_settings.projectilesTable, m_settings.projectilesTableName)
        .AsSingle()
        .NonLazy();
    container.BindInterfacesTo<Characters::Money::MoneyPoolSpawner>().FromComponentInHierarchy().AsSingle();
    container.BindInterfacesTo<Level::GameLevel>().FromComponentInHierarchy().AsSingle();
    // Unlike the scene components above, this one is added to a new object, so the scene does not
    // have to contain it.
    container.Bind<Services::TimeService::ITimeControlService>()
        .To<Services::TimeService::TimeControlService>()
        .FromNewComponentOnNewGameObject()
        .AsSingle()
        .NonLazy();
    // Users ask for the base CrateFactory and receive the template one, so another implementation
    // can be swapped in here alone.
    container.Bind<Crates::CrateFactory>()
        .To<Crates::TemplateCrateFactory>()
        .WithArguments(m_settings.cratesTable)
        .AsSingle();
    container.BindInterfacesAndSelfTo<Crates::CrateSpawner>().AsSingle().NonLazy();
    // The table is copied into the lambda instead of being read through this, so the method does
    // not depend on the installer still existing when it runs.
    container.Bind<Vehicles::VehiclesFactory>()
        .FromMethod([table = m_settings.vehiclesTable](engine::di::Container& owner) {
            // The factory gets a weak pointer to the container. The container keeps the factory as
            // a single, so a shared pointer back would form a cycle and neither would be released.
            return std::make_shared<Vehicles::TemplateVehiclesFactory>(
                owner.weak_from_this(), owner.Resolve<Services::Assets::IAssetReferenceService>(), table,
                owner.Resolve<Services::Configs::Config>(), owner.Resolve<engine::Random>());
        })
        .AsSingle();
    container.BindInterfacesAndSelfTo<Vehicles::VehiclesSpawner>().AsSingle().NonLazy();
    InstallStreetCharacters(container);
    InstallGameMode(container);
    // Its characters spawner comes from the InstallGameMode call above, and its start awaits that
    // spawner. A game type that bound none would leave this constructor without one of its four
    // dependencies.
    container.BindInterfacesAndSelfTo<GameController>().AsSingle().NonLazy();
    container.Bind<Characters::Targets::ITargetsProvider>()
        .To<Characters::Targets::TargetsProvider>()
        .AsSingle()
        .NonLazy();
}

void GameInstaller::InstallStreetCharacters(engine::di::Container& container) const {
    using namespace Characters::NPC;
    // With bots off, the mock takes the place of BotSpawner and the method returns early, so
    // neither the civilian nor the police factory is bound here.
    if (!m_settings.enableBots) {
        container.BindInterfacesAndSelfTo<Spawner::MockBotsProvider>().AsSingle().NonLazy();
        return;
    }
    // Both street factories follow the vehicles factory's pattern: skins copied into the lambda, a
    // weak container pointer, and services resolved when the method runs.
    container.Bind<Spawner::BotCivilianFactory>()
        .FromMethod([skins = m_settings.civilianSkinsSettings](engine::di::Container& owner) {
            return std::make_shared<Civilians::TemplateBotCivilianFactory>(
                owner.weak_from_this(), owner.Resolve<Services::Assets::IAssetReferenceService>(), skins,
                owner.Resolve<engine::Random>());
        })
        .AsSingle();
    container.Bind<Spawner::BotPoliceFactory>()
        .FromMethod([skins = m_settings.policeSkinsSettings](engine::di::Container& owner) {
            return std::make_shared<Police::TemplateBotPoliceFactory>(
                owner.weak_from_this(), owner.Resolve<Services::Assets::IAssetReferenceService>(), skins,
                owner.Resolve<engine::Random>());
        })
        .AsSingle();
    // Bound only on this path, so the scene gets either the real spawner or the mock, never both.
    container.BindInterfacesAndSelfTo<Spawner::BotSpawner>().AsSingle().NonLazy();
}

// Each case binds a characters spawner and a carrier bot spawner, real or mock, then returns. A
// new game type must do both and return as well, or it would run on into the error and the
// fallback bindings below the switch.
void GameInstaller::InstallGameMode(engine::di::Container& container) const {
    using Services::GameModes::Common::MockCarrierBotSpawner;
    switch (m_settings.gameType) {
        case GameType::District:
            container.BindInterfacesAndSelfTo<GameModes::District::MainCharactersSpawner>()
                .WithArguments(m_settings.playerMainSkinSettings)
                .AsSingle()
                .NonLazy();
            container.BindInterfacesAndSelfTo<GameModes::District::DistrictController>()
                .WithArguments(m_settings.districtStreetMoney)
                .AsSingle()
                .NonLazy();
            // District has no carriers, so the mock fills that role and code that asks for a
            // carrier spawner still gets one.
            container.BindInterfacesAndSelfTo<MockCarrierBotSpawner>().AsSingle().NonLazy();
            return;
        case GameType::TeamDeathMatch:
            // The team modes bind the players service and the bot player factory first through
            // this shared helper; District does not call it, so neither is bound there.
            InstallTeams(container);
            container.BindInterfacesAndSelfTo<GameModes::Teams::TeamDeathMatchCharactersSpawner>()
                .WithArguments(m_settings.playerMainSkinSettings)
                .AsSingle()
                .NonLazy();
            container.BindInterfacesTo<UI::HUD::TeamMatch::TeamDeathMatchHUD>().FromComponentInHierarchy().AsSingle();
            container.BindInterfacesAndSelfTo<MockCarrierBotSpawner>().AsSingle().NonLazy();
            return;
        case GameType::ChasingMoney:
            InstallTeams(container);
            container.BindInterfacesAndSelfTo<GameModes::Teams::ChasingMoneyCharactersSpawner>()
                .WithArguments(m_settings.playerMainSkinSettings)
                .AsSingle()
                .NonLazy();
            container.BindInterfacesTo<GameModes::ChasingMoney::HUD::ChasingMoneyHUD>()
                .FromComponentInHierarchy()
                .AsSingle();
            // Bound by its interfaces only, so it cannot be resolved by its own class, unlike
            // DistrictController above.
            container.BindInterfacesTo<GameModes::ChasingMoney::ChasingMoneyController>()
                .WithArguments(m_settings.battleLogColorSettings)
                .AsSingle()
                .NonLazy();
            container.BindInterfacesTo<GameModes::ChasingMoney::PoliceLevelController>().AsSingle().NonLazy();
            // The one mode with real carriers: this call binds CarrierBotSpawner where the other
            // branches bind the mock.
            InstallCarriers(container);
            return;
    }
    // Only a game type outside the three reaches here.
    GRVNLogger::LogError("[GameInstaller] InstallBindings: unknown game type " +
                         std::to_string(static_cast<int32_t>(m_settings.gameType)) +
                         "; the scene opens without a match");
    // Keeps the container complete for an unknown type. GameController can still be built, but the
    // spawn throws, so it logs the failure and sends no GameMatchReadyEvent.
    container.BindInterfacesAndSelfTo<EmptyCharactersSpawner>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<MockCarrierBotSpawner>().AsSingle().NonLazy();
}

// Binds the carriers, their guards and the spawner for the money chase. Both factories are created
// on demand, while the spawner is created up front.
void GameInstaller::InstallCarriers(engine::di::Container& container) const {
    using namespace GameModes::ChasingMoney;
    container.Bind<Carriers::BotCarrierFactory>()
        .FromMethod([skins = m_settings.carrierSkinsSettings](engine::di::Container& owner) {
            return std::make_shared<Carriers::TemplateBotCarrierFactory>(
                owner.weak_from_this(), owner.Resolve<Services::Assets::IAssetReferenceService>(), skins);
        })
        .AsSingle();
    // Like the carrier factory, this one takes no engine::Random, unlike the street and bot player
    // factories.
    container.Bind<Guards::BotGuardFactory>()
        .FromMethod([skins = m_settings.guardSkinsSettings](engine::di::Container& owner) {
            return std::make_shared<Guards::TemplateBotGuardFactory>(
                owner.weak_from_this(), owner.Resolve<Services::Assets::IAssetReferenceService>(), skins);
        })
        .AsSingle();
    container.BindInterfacesAndSelfTo<Carriers::CarrierBotSpawner>().AsSingle().NonLazy();
}

// Called by the two team modes only. It binds no characters spawner of its own; each mode adds the
// one that fits it after this call.
void GameInstaller::InstallTeams(engine::di::Container& container) const {
    container.BindInterfacesAndSelfTo<GameModes::Teams::TeamGameModePlayersService>().AsSingle().NonLazy();
    // Bound under the base type with the bot skins copied in. The main player's skin takes another
    // route: it is passed straight to the mode's characters spawner.
    container.Bind<Characters::BotPlayer::BotPlayerFactory>()
        .FromMethod([skins = m_settings.playerBotSkinsSettings](engine::di::Container& owner) {
            return std::make_shared<Characters::BotPlayer::TemplateBotPlayerFactory>(
                owner.weak_from_this(), owner.Resolve<Services::Assets::IAssetReferenceService>(), skins,
                owner.Resolve<engine::Random>());
        })
        .AsSingle();
}

}  // namespace GRVN::Game::Scene
