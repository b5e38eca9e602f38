/*
 * Runs the shared start and stop order of the configuration-backed services, leaving the building
 * of records to LoadConfigData. When the configuration is already there, Initialize builds from it
 * at once and attaches no listener.
 */
#include "Services/Configs/FeatureConfigService.h"

#include <utility>

#include "QModules/EventsManager/IEventBus.h"
#include "Services/Configs/Config.h"
#include "Services/Configs/Events/ConfigLoadedEvent.h"

namespace GRVN::Services::Configs {

using QModules::EventsManager::IEventBus;

FeatureConfigService::FeatureConfigService(std::shared_ptr<Config> facade, std::shared_ptr<IEventBus> bus)
    : config(std::move(facade)), eventBus(std::move(bus)) {}

FeatureConfigService::~FeatureConfigService() {
    // DisposeFeature is not called here: the derived part is already destroyed, and the call would
    // reach a pure virtual function.
    ManageListeners(false);
}

void FeatureConfigService::Initialize() {
    if (config->ConfigLoaded()) {
        LoadConfigData();
    } else {
        ManageListeners(true);
    }
    InitializeFeature();
}

void FeatureConfigService::Dispose() {
    ManageListeners(false);
    DisposeFeature();
}

void FeatureConfigService::ManageListeners(bool add) {
    if (add == m_listenersAdded) {
        return;
    }
    m_listenersAdded = add;
    // Built for removal as well as for adding, so the same object and method identify the listener
    // attached earlier.
    const auto callback =
        IEventBus::Callback<Events::ConfigLoadedEvent>::From(this, &FeatureConfigService::OnConfigLoaded);
    if (add) {
        eventBus->AddListener<Events::ConfigLoadedEvent>(callback);
    } else {
        eventBus->RemoveListener<Events::ConfigLoadedEvent>(callback);
    }
}

void FeatureConfigService::OnConfigLoaded(const Events::ConfigLoadedEvent& /*event*/) {
    LoadConfigData();
}

}  // namespace GRVN::Services::Configs
