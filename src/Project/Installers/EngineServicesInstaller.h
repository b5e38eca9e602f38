#pragma once

#include <memory>

#include "engine/di/Installer.h"

namespace engine::assets {
class Addressables;
class Resources;
}  // namespace engine::assets
namespace engine::input {
class TouchInput;
}
namespace engine::platform {
class Haptics;
class Screen;
}  // namespace engine::platform
namespace engine::storage {
class ISettingsStore;
}
namespace engine::tween {
class TweenManager;
}
namespace engine::ui {
class UiEventRouter;
}

namespace GRVN::Project::Installers {

// The engine services the game's own services are built on, bound as instances in the project
// container ahead of the project installer: packaged resources, addressable assets, stored
// settings, haptics, tweens, the screen, touches and the UI's event routing.
class EngineServicesInstaller final : public engine::di::Installer {
public:
    struct Services {
        std::shared_ptr<engine::assets::Resources> resources;
        std::shared_ptr<engine::assets::Addressables> addressables;
        std::shared_ptr<engine::storage::ISettingsStore> settingsStore;
        std::shared_ptr<engine::platform::Haptics> haptics;
        std::shared_ptr<engine::tween::TweenManager> tweens;
        std::shared_ptr<engine::platform::Screen> screen;
        std::shared_ptr<engine::input::TouchInput> touches;
        std::shared_ptr<engine::ui::UiEventRouter> router;
    };

    explicit EngineServicesInstaller(Services services) : m_services(std::move(services)) {}

    void InstallBindings(engine::di::Container& container) override;

private:
    Services m_services;
};

}  // namespace GRVN::Project::Installers
