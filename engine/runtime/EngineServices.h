#pragma once

#include <filesystem>
#include <memory>

namespace engine {
class Application;
}
namespace engine::animation {
class AnimatorControllerLibrary;
class AnimatorSystem;
}  // namespace engine::animation
namespace engine::assets {
class Addressables;
class AssetCatalog;
class Resources;
}  // namespace engine::assets
namespace engine::cameras {
class VirtualCameraSystem;
}
namespace engine::input {
class TouchInput;
}
namespace engine::navigation {
class NavigationSystem;
}
namespace engine::net {
class HttpRequestManager;
}
namespace engine::physics {
class PhysicsWorld;
}
namespace engine::platform {
class Haptics;
class IAdvertisingIdentifier;
class IAttribution;
class IEventAnalytics;
class IProductAnalytics;
class Screen;
}  // namespace engine::platform
namespace engine::render {
class ParticleSimulator;
class RenderSystem;
}  // namespace engine::render
namespace engine::storage {
class SettingsStore;
}
namespace engine::tween {
class TweenManager;
}
namespace engine::ui {
class UiEventRouter;
}

namespace engine::runtime {

struct EngineServicesOptions {
    // The packaged resources.
    std::filesystem::path resourcesRoot;
    // Where the stored settings live (SETTINGS_FILE_NAME inside it).
    std::filesystem::path dataDirectory;
};

// The engine's services a game is built on, made together over one Application and owned here:
// the screen, touches, the UI's event routing, tweens, animators, packaged resources with the
// animator controllers read from them, the asset
// catalog (empty: the game registers its assets), addressable assets over it, stored settings,
// haptics, the outside services' desktop stand-ins, the renderers' visibility, the particle
// systems' playback, the virtual cameras, the physics world, the navigation system and the HTTP request manager.
// EngineServicesInstaller binds every one of them. Keep it until the containers that bind it and
// the scenes that use it are gone, and drop it before the Application. A new engine module adds
// its service here and its binding in the installer.
class EngineServices {
public:
    static constexpr const char* SETTINGS_FILE_NAME = "settings.db";

    EngineServices(Application& application, const EngineServicesOptions& options);
    ~EngineServices();
    EngineServices(const EngineServices&) = delete;
    EngineServices& operator=(const EngineServices&) = delete;

    const std::shared_ptr<platform::Screen>& Screen() const { return m_screen; }
    const std::shared_ptr<input::TouchInput>& Touches() const { return m_touches; }
    const std::shared_ptr<ui::UiEventRouter>& Router() const { return m_router; }
    const std::shared_ptr<tween::TweenManager>& Tweens() const { return m_tweens; }
    const std::shared_ptr<animation::AnimatorSystem>& Animators() const { return m_animators; }
    const std::shared_ptr<assets::Resources>& Resources() const { return m_resources; }
    const std::shared_ptr<animation::AnimatorControllerLibrary>& AnimatorControllers() const {
        return m_animatorControllers;
    }
    const std::shared_ptr<assets::AssetCatalog>& Catalog() const { return m_catalog; }
    const std::shared_ptr<assets::Addressables>& Addressables() const { return m_addressables; }
    const std::shared_ptr<storage::SettingsStore>& Settings() const { return m_settings; }
    const std::shared_ptr<platform::Haptics>& Haptics() const { return m_haptics; }
    // The outside services only a phone has, as desktop stand-ins writing to the data directory.
    const std::shared_ptr<platform::IAdvertisingIdentifier>& AdvertisingIdentifier() const {
        return m_advertisingIdentifier;
    }
    const std::shared_ptr<platform::IProductAnalytics>& ProductAnalytics() const { return m_productAnalytics; }
    const std::shared_ptr<platform::IEventAnalytics>& EventAnalytics() const { return m_eventAnalytics; }
    const std::shared_ptr<platform::IAttribution>& Attribution() const { return m_attribution; }
    const std::shared_ptr<render::RenderSystem>& Rendering() const { return m_rendering; }
    const std::shared_ptr<render::ParticleSimulator>& Particles() const { return m_particles; }
    const std::shared_ptr<cameras::VirtualCameraSystem>& Cameras() const { return m_cameras; }
    const std::shared_ptr<physics::PhysicsWorld>& Physics() const { return m_physics; }
    const std::shared_ptr<navigation::NavigationSystem>& Navigation() const { return m_navigation; }
    const std::shared_ptr<net::HttpRequestManager>& Requests() const { return m_requests; }

private:
    // In the order they are made: each goes before those it was made over.
    std::shared_ptr<platform::Screen> m_screen;
    std::shared_ptr<input::TouchInput> m_touches;
    std::shared_ptr<ui::UiEventRouter> m_router;
    std::shared_ptr<tween::TweenManager> m_tweens;
    std::shared_ptr<animation::AnimatorSystem> m_animators;
    std::shared_ptr<assets::Resources> m_resources;
    std::shared_ptr<animation::AnimatorControllerLibrary> m_animatorControllers;
    std::shared_ptr<assets::AssetCatalog> m_catalog;
    std::shared_ptr<assets::Addressables> m_addressables;
    std::shared_ptr<storage::SettingsStore> m_settings;
    std::shared_ptr<platform::Haptics> m_haptics;
    std::shared_ptr<platform::IAdvertisingIdentifier> m_advertisingIdentifier;
    std::shared_ptr<platform::IProductAnalytics> m_productAnalytics;
    std::shared_ptr<platform::IEventAnalytics> m_eventAnalytics;
    std::shared_ptr<platform::IAttribution> m_attribution;
    std::shared_ptr<render::RenderSystem> m_rendering;
    std::shared_ptr<render::ParticleSimulator> m_particles;
    std::shared_ptr<cameras::VirtualCameraSystem> m_cameras;
    std::shared_ptr<physics::PhysicsWorld> m_physics;
    std::shared_ptr<navigation::NavigationSystem> m_navigation;
    std::shared_ptr<net::HttpRequestManager> m_requests;
};

}  // namespace engine::runtime
