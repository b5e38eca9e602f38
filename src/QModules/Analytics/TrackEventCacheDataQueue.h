#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <tuple>
#include <vector>

#include "QModules/Analytics/TrackEventCacheData.h"
#include "engine/json/Field.h"

namespace engine::storage {
class ISettingsStore;
}

namespace QModules::Analytics {

// The pending events, oldest first, stored as {"m_data":[...]} under EVENTS_TO_TRACK_KEY.
// Every Save writes the whole queue and asks the store to save, so a queued event survives a
// crash; the store writes a key's text in one step, so a crash never leaves half a queue.
// Records taken off the queue are kept for reuse. Main thread only.
class TrackEventCacheDataQueue {
public:
    static constexpr std::string_view EVENTS_TO_TRACK_KEY = "Analytics_Events_To_Track";
    static constexpr size_t INITIAL_CAPACITY = 10;

    TrackEventCacheDataQueue();

    // The stored queue; an empty one when nothing is stored, or (logging "Saved data is
    // corrupted, creating new Queue") when the stored text does not read.
    static TrackEventCacheDataQueue Load(std::shared_ptr<engine::storage::ISettingsStore> settingsStore);
    void Save();

    void Enqueue(std::string_view eventName, const PropertyMap* eventData, const PropertyMap* userDataDict,
                 ETrackingEndpoint endPoint);
    // The oldest record, which stays queued; the queue must not be empty.
    const TrackEventCacheData& Peek() const { return m_data.front(); }
    // Takes the oldest record off the queue into the reuse pool and returns it; it stays valid
    // until the next Enqueue.
    const TrackEventCacheData& Dequeue();
    size_t Count() const { return m_data.size(); }

    static constexpr auto Fields() {
        return std::tuple{engine::json::Field{"m_data", &TrackEventCacheDataQueue::m_data}};
    }

private:
    std::vector<TrackEventCacheData> m_data;
    std::vector<TrackEventCacheData> m_pool;
    std::shared_ptr<engine::storage::ISettingsStore> m_settingsStore;
};

}  // namespace QModules::Analytics
