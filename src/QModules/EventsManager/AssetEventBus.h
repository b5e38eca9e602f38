#pragma once

#include <memory>
#include <string_view>

#include "QModules/EventsManager/IEventBus.h"

namespace QModules::EventsManager {

class EventBus;

// A settings asset that holds one plain event bus, so that the objects given the asset share it.
// The bus is made at the first call of any operation and lives as long as the asset.
class AssetEventBus final : public IEventBus {
public:
    static constexpr std::string_view CREATE_MENU_PATH = "Velmo/Events Manager/Event Bus";

    AssetEventBus();
    ~AssetEventBus() override;
    AssetEventBus(const AssetEventBus&) = delete;
    AssetEventBus& operator=(const AssetEventBus&) = delete;

protected:
    void SendEventWithName(const SentEvent& event, std::string_view name) override;
    void SendEvent(const SentEvent& event) override;
    void AddListenerEntry(const IListenerChange& change) override;
    void RemoveListenerEntry(const IListenerChange& change) override;

private:
    EventBus& Bus();

    std::unique_ptr<EventBus> m_eventBus;
};

}  // namespace QModules::EventsManager
