/*
 * Hands the services of an already built EngineServices bundle to a dependency container.
 * InstallBindings reads the accessors of the bundle one after another and binds what they return
 * as an existing instance, so no service is constructed here. The installer shares ownership of
 * the bundle through m_services.
 */
#include "engine/runtime/EngineServicesInstaller.h"

#include "engine/animation/AnimatorControllerLibrary.h"
#include "engine/animation/AnimatorSystem.h"
#include "engine/assets/Addressables.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/Resources.h"
#include "engine/cameras/VirtualCameraSystem.h"
#include "engine/di/ConcreteBinder.h"
#include "engine/di/Container.h"
#include "engine/di/ContractBinder.h"
#include "engine/input/TouchInput.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/net/HttpRequestManager.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/IAdvertisingIdentifier.h"
#include "engine/platform/IAttribution.h"
#include "engine/platform/IEventAnalytics.h"
#include "engine/platform/IProductAnalytics.h"
#include "engine/platform/Screen.h"
#include "engine/render/ParticleSimulator.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/EngineServices.h"
#include "engine/storage/SettingsStore.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiEventRouter.h"

namespace engine::runtime {

// No statement uses the result of an earlier one. A new service needs an accessor on the bundle
// and one more line here.
void EngineServicesInstaller::InstallBindings(engine::di::Container& container) {
    // The pointer is dereferenced without a null test, so the installer has to be constructed with
    // a real bundle.
    const EngineServices& services = *m_services;
    container.Bind<platform::Screen>().FromInstance(services.Screen());
    container.Bind<input::TouchInput>().FromInstance(services.Touches());
    container.Bind<ui::UiEventRouter>().FromInstance(services.Router());
    container.Bind<tween::TweenManager>().FromInstance(services.Tweens());
    container.Bind<animation::AnimatorSystem>().FromInstance(services.Animators());
    container.Bind<assets::Resources>().FromInstance(services.Resources());
    container.Bind<animation::AnimatorControllerLibrary>().FromInstance(services.AnimatorControllers());
    container.Bind<assets::AssetCatalog>().FromInstance(services.Catalog());
    container.Bind<assets::Addressables>().FromInstance(services.Addressables());
    // The two settings contracts must keep using the same accessor. If they were given different
    // stores, a value written through the interface would not show up in reads through the
    // concrete class, because a SettingsStore answers from its own memory.
    container.Bind<storage::ISettingsStore>().FromInstance(services.Settings());
    // The concrete store too, for what lives beside its file in the data directory.
    container.Bind<storage::SettingsStore>().FromInstance(services.Settings());
    container.Bind<platform::Haptics>().FromInstance(services.Haptics());
    // From here to the attribution binding the contract is an interface, so consumers do not name
    // the implementation that the bundle holds.
    container.Bind<platform::IAdvertisingIdentifier>().FromInstance(services.AdvertisingIdentifier());
    container.Bind<platform::IProductAnalytics>().FromInstance(services.ProductAnalytics());
    container.Bind<platform::IEventAnalytics>().FromInstance(services.EventAnalytics());
    container.Bind<platform::IAttribution>().FromInstance(services.Attribution());
    container.Bind<render::RenderSystem>().FromInstance(services.Rendering());
    container.Bind<render::ParticleSimulator>().FromInstance(services.Particles());
    container.Bind<cameras::VirtualCameraSystem>().FromInstance(services.Cameras());
    container.Bind<physics::PhysicsWorld>().FromInstance(services.Physics());
    container.Bind<navigation::NavigationSystem>().FromInstance(services.Navigation());
    container.Bind<net::HttpRequestManager>().FromInstance(services.Requests());
}

}  // namespace engine::runtime
