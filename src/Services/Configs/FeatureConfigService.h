#pragma once

#include <memory>

#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"

namespace QModules::EventsManager {
class IEventBus;
}

namespace GRVN::Services::Configs {

class Config;
namespace Events {
struct ConfigLoadedEvent;
}

// The base of the services that turn tabs of the configuration into typed records. On
// Initialize the records are built at once when the configuration is loaded, otherwise on the
// next ConfigLoadedEvent; the listener stays attached until Dispose (or destruction), so every
// later ConfigLoadedEvent builds them again. Main thread only.
class FeatureConfigService : public engine::di::IInitializable, public engine::di::IDisposable {
public:
    ~FeatureConfigService() override;
    FeatureConfigService(const FeatureConfigService&) = delete;
    FeatureConfigService& operator=(const FeatureConfigService&) = delete;

    // LoadConfigData now or on ConfigLoadedEvent, then InitializeFeature.
    void Initialize() override;
    // Detaches the listener, then DisposeFeature.
    void Dispose() override;

protected:
    FeatureConfigService(std::shared_ptr<Config> facade, std::shared_ptr<QModules::EventsManager::IEventBus> bus);

    // Runs after the records were built or the listener attached.
    virtual void InitializeFeature() = 0;
    virtual void DisposeFeature() = 0;
    // Builds the records from `config`, which is loaded.
    virtual void LoadConfigData() = 0;

    // Attaches or detaches the ConfigLoadedEvent listener; a call that repeats the current state
    // does nothing.
    void ManageListeners(bool add);

    std::shared_ptr<Config> config;
    std::shared_ptr<QModules::EventsManager::IEventBus> eventBus;

private:
    void OnConfigLoaded(const Events::ConfigLoadedEvent& event);

    bool m_listenersAdded = false;
};

}  // namespace GRVN::Services::Configs
