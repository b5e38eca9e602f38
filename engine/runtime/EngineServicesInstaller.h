#pragma once

#include <memory>

#include "engine/di/Installer.h"

namespace engine::runtime {

class EngineServices;

// Binds every service of an EngineServices bundle as an instance, each under the contract game
// code asks for: Screen, TouchInput, UiEventRouter, TweenManager, AnimatorSystem, Resources,
// AnimatorControllerLibrary, AssetCatalog, Addressables, ISettingsStore (the SettingsStore),
// Haptics, RenderSystem, ParticleSimulator, PhysicsWorld, NavigationSystem and HttpRequestManager. Added to the
// project container ahead of the game's own installers, whose services are built on these.
class EngineServicesInstaller final : public engine::di::Installer {
public:
    explicit EngineServicesInstaller(std::shared_ptr<const EngineServices> services)
        : m_services(std::move(services)) {}

    void InstallBindings(engine::di::Container& container) override;

private:
    std::shared_ptr<const EngineServices> m_services;
};

}  // namespace engine::runtime
