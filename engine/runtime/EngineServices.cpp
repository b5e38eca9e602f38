/*
 * Builds the engine's services over one Application and ties together those that need each other.
 * The concrete types are included here because creating the objects needs their full definitions,
 * while the header gets by with forward declarations.
 */
#include "engine/runtime/EngineServices.h"

#include "engine/animation/AnimatorControllerLibrary.h"
#include "engine/animation/AnimatorSystem.h"
#include "engine/assets/Addressables.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/Resources.h"
#include "engine/cameras/VirtualCameraSystem.h"
#include "engine/core/Application.h"
#include "engine/input/TouchInput.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/net/HttpRequestManager.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/DesktopAdvertisingIdentifier.h"
#include "engine/platform/DesktopAttribution.h"
#include "engine/platform/DesktopEventAnalytics.h"
#include "engine/platform/DesktopProductAnalytics.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Screen.h"
#include "engine/render/ParticleSimulator.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/SettingsStore.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiEventRouter.h"

namespace engine::runtime {

// Members are made in the order the header declares them, whatever the order written here, so a
// service must be declared after those it takes. The router needs the touches and the screen, the
// controller library needs the resources, and the addressables need the catalog. The router is
// handed plain references, not shared pointers. The settings path is joined from the options: a
// data directory "data" gives "data/settings.db".
EngineServices::EngineServices(Application& application, const EngineServicesOptions& options)
    : m_screen(std::make_shared<platform::Screen>()),
      m_touches(std::make_shared<input::TouchInput>(application)),
      m_router(std::make_shared<ui::UiEventRouter>(application, *m_touches, *m_screen)),
      m_tweens(std::make_shared<tween::TweenManager>(application)),
      m_animators(std::make_shared<animation::AnimatorSystem>(application)),
      m_resources(std::make_shared<assets::Resources>(options.resourcesRoot)),
      m_animatorControllers(std::make_shared<animation::AnimatorControllerLibrary>(m_resources)),
      m_catalog(std::make_shared<assets::AssetCatalog>()),
      m_addressables(std::make_shared<assets::Addressables>(m_catalog, application.GetScheduler().MainThread())),
      m_settings(std::make_shared<storage::SettingsStore>(options.dataDirectory / SETTINGS_FILE_NAME)),
      m_haptics(std::make_shared<platform::Haptics>()),
      m_advertisingIdentifier(std::make_shared<platform::DesktopAdvertisingIdentifier>(options.dataDirectory)),
      m_productAnalytics(std::make_shared<platform::DesktopProductAnalytics>(options.dataDirectory)),
      m_eventAnalytics(std::make_shared<platform::DesktopEventAnalytics>(options.dataDirectory)),
      m_attribution(std::make_shared<platform::DesktopAttribution>(options.dataDirectory)),
      m_rendering(std::make_shared<render::RenderSystem>(application)),
      m_particles(std::make_shared<render::ParticleSimulator>(application)),
      m_cameras(std::make_shared<cameras::VirtualCameraSystem>(application)),
      m_physics(std::make_shared<physics::PhysicsWorld>(application)),
      m_navigation(std::make_shared<navigation::NavigationSystem>(application)),
      m_requests(std::make_shared<net::HttpRequestManager>(application)) {}

// Members are released in reverse order, the requests first and the screen last, so the router's
// share goes before those of the touches and the screen. A service that someone else still shares
// lives on.
EngineServices::~EngineServices() = default;

}  // namespace engine::runtime
