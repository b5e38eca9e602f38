/*
 * Declares the game's run-long services in the project container. Most are described only by type
 * and lifetime, and the container builds them later; the two lambdas resolve their dependencies
 * when their object is built, not while this method runs. The analytics tracker differs: it
 * already exists, so it is bound as an instance, queued for injection and given its start time on
 * the spot. The order of the bindings matters, because it is also the order of the Initialise
 * hooks.
 */
#include "Project/Installers/ProjectInstaller.h"

#include "Game/Characters/InputHandler/InputControlModeService.h"
#include "Game/UI/Modals/Popups/PopupFactory.h"
#include "Game/UI/Modals/Popups/PopupManager.h"
#include "Game/WorldEffects/OutlineMeshRegistry.h"
#include "Project/DebugProcessor.h"
#include "QModules/EventsManager/EventBus.h"
#include "QModules/UserConsent/PlatformAdvertisingInfo.h"
#include "QModules/UserConsent/UserConsentModule.h"
#include "Services/Analytics/AnalyticsService.h"
#include "Services/Analytics/AnalyticsTracker.h"
#include "Services/Assets/AssetReferenceService.h"
#include "Services/Configs/Config.h"
#include "Services/Configs/LoadConfigProcessor.h"
#include "Services/Configs/LocalConfigService.h"
#include "Services/GameModes/ChasingMoney/ChasingMoneyConfigService.h"
#include "Services/GameModes/TeamDeathMatch/TeamDeathMatchConfigService.h"
#include "Services/Levels/LevelsConfigService.h"
#include "Services/MetaProgress/MetaProgressService.h"
#include "Services/Persistency/Memory/MemoryPersistencyService.h"
#include "Services/Police/PoliceConfigService.h"
#include "Services/TimeService/LocalTimeService.h"
#include "Services/UserConsent/UserConsentService.h"
#include "Services/Vibrations/VibrationService.h"
#include "Services/Weapons/WeaponsConfigService.h"
#include "engine/assets/Addressables.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/di/ConcreteBinder.h"
#include "engine/di/Container.h"
#include "engine/di/ContractBinder.h"
#include "engine/di/FactoryBinder.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/IAdvertisingIdentifier.h"
#include "engine/platform/IAttribution.h"
#include "engine/platform/IEventAnalytics.h"
#include "engine/platform/IProductAnalytics.h"
#include "engine/storage/ISettingsStore.h"
#include "engine/storage/SettingsStore.h"

namespace GRVN::Project::Installers {

void ProjectInstaller::InstallBindings(engine::di::Container& container) {
    using namespace GRVN::Services;
    using QModules::EventsManager::IEventBus;

    // The one bus of the run, shared by every container.
    container.Bind<IEventBus>().FromInstance(std::make_shared<QModules::EventsManager::EventBus>());
    container.BindInterfacesTo<TimeService::LocalTimeService>().AsSingle().NonLazy();
    container.BindInterfacesTo<Assets::AssetReferenceService>().AsSingle().NonLazy();
    container.BindInterfacesTo<Persistency::Memory::MemoryPersistencyService>().AsSingle().NonLazy();
    container.BindInterfacesTo<Game::Characters::InputHandler::InputControlModeService>().AsSingle().NonLazy();
    container.BindInterfacesTo<Vibrations::VibrationService>().AsSingle().NonLazy();
    container.Bind<Game::WorldEffects::OutlineMeshRegistry>().AsSingle();
    // Built by hand because one argument, the advertising info reader, is itself made from the
    // platform's identifier service. There is no `NonLazy` here, so the module is created when
    // something first asks for it.
    container.Bind<QModules::UserConsent::UserConsentModule>()
        .FromMethod([](engine::di::Container& owner) {
            return std::make_shared<QModules::UserConsent::UserConsentModule>(
                owner.Resolve<engine::storage::ISettingsStore>(), owner.Resolve<engine::assets::Resources>(),
                owner.Resolve<engine::Application>(),
                QModules::UserConsent::PlatformAdvertisingInfo::Reader(
                    owner.Resolve<engine::platform::IAdvertisingIdentifier>()));
        })
        .AsSingle();
    container.Bind<UserConsent::UserConsentService>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<Analytics::AnalyticsService>().AsSingle().NonLazy();
    container.BindInterfacesTo<Configs::LocalConfigService>().AsSingle().NonLazy();
    // Bound under its own class as well as its interfaces, because the levels service below
    // resolves `Configs::Config` directly. With the interfaces alone that resolve would find no
    // binding.
    container.BindInterfacesAndSelfTo<Configs::Config>().AsSingle().NonLazy();
    // Keep the loading step ahead of the services below that work from the configuration: their
    // Initialise hooks follow in binding order.
    container.BindInterfacesTo<Configs::LoadConfigProcessor>().AsSingle().NonLazy();
    container.BindInterfacesTo<Levels::LevelsConfigService>()
        .FromMethod([](engine::di::Container& owner) {
            // The active scene's name is read once, when the service is built. A later scene
            // change does not alter the value passed here, so this service must be created while
            // the intended scene is active.
            auto scenes = owner.Resolve<engine::SceneManager>();
            return std::make_shared<Levels::LevelsConfigService>(
                owner.Resolve<Configs::Config>(), owner.Resolve<IEventBus>(),
                Levels::LevelsConfigService::ActiveSceneNameOf(*scenes));
        })
        .AsSingle()
        .NonLazy();
    container.BindInterfacesTo<Weapons::WeaponsConfigService>().AsSingle().NonLazy();
    container.BindInterfacesTo<GameModes::TeamDeathMatch::TeamDeathMatchConfigService>().AsSingle().NonLazy();
    container.BindInterfacesTo<GameModes::ChasingMoney::ChasingMoneyConfigService>().AsSingle().NonLazy();
    container.BindInterfacesTo<Police::PoliceConfigService>().AsSingle().NonLazy();
    container.BindInterfacesTo<MetaProgress::MetaProgressService>().AsSingle().NonLazy();
    // Popups made through this factory go through `CreatePopup`, so what a popup needs at creation
    // belongs in that function and not in a binding here.
    container.BindFactory<Game::UI::Modals::Popups::PopupFactory>().FromMethod(
        &Game::UI::Modals::Popups::PopupFactory::CreatePopup);
    // The manager is a component that the "ProjectContext" template has already added to a child
    // of the root, so it is looked up in the hierarchy. Creating another would give one without
    // its canvas, background and popup parent.
    container.BindInterfacesTo<Game::UI::Modals::Popups::PopupManager>().FromComponentInHierarchy().AsSingle();
    // Stays behind the configuration and popup bindings so that its Initialise hook runs after
    // theirs.
    container.BindInterfacesTo<DebugProcessor>().AsSingle().NonLazy();

    // Without a tracker the method ends here and the bindings above still stand. Add new bindings
    // above this check, or they would be skipped whenever no tracker is set.
    if (!m_analyticsTracker) {
        return;
    }
    // Also under its own class, so that the analytics service can offer it to the module.
    container.BindInterfacesAndSelfTo<Analytics::AnalyticsTracker>().FromInstance(m_analyticsTracker);
    // The tracker was made outside the container, which therefore has not filled in its
    // dependencies; queueing it asks for that.
    container.QueueForInject(m_analyticsTracker);
    // This resolve happens during installation, unlike those in the lambdas, so `engine::Time`
    // must already be bound when the installer runs. The start time is the real time since
    // start-up at this moment, narrowed to float.
    m_analyticsTracker->SetAppStartTime(static_cast<float>(container.Resolve<engine::Time>()->RealtimeSinceStartup()));
}

}  // namespace GRVN::Project::Installers
