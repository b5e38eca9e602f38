/*
 * Keeps pending events in order and recycles their records. Enqueue takes a record from the pool
 * if it can, and Dequeue puts the oldest one back there. Neither stores anything: the caller has
 * to call Save for a change to reach the settings store.
 */
#include "QModules/Analytics/TrackEventCacheDataQueue.h"

#include <optional>
#include <string>
#include <utility>

#include "QModules/Analytics/AnalyticsDebug.h"
#include "engine/json/Record.h"
#include "engine/storage/ISettingsStore.h"

namespace QModules::Analytics {

TrackEventCacheDataQueue::TrackEventCacheDataQueue() {
    m_data.reserve(INITIAL_CAPACITY);
    m_pool.reserve(INITIAL_CAPACITY);
}

TrackEventCacheDataQueue TrackEventCacheDataQueue::Load(
    std::shared_ptr<engine::storage::ISettingsStore> settingsStore) {
    TrackEventCacheDataQueue queue;
    const std::string text = settingsStore ? settingsStore->GetString(EVENTS_TO_TRACK_KEY, {}) : std::string();
    if (!text.empty()) {
        std::optional<TrackEventCacheDataQueue> stored = engine::json::FromText<TrackEventCacheDataQueue>(text);
        if (stored) {
            // Only the events are taken over; the pool starts empty.
            queue.m_data = std::move(stored->m_data);
        } else {
            AnalyticsDebug::LogError("Saved data is corrupted, creating new Queue");
        }
    }
    // Without a store the queue still works in memory, and Save does nothing.
    queue.m_settingsStore = std::move(settingsStore);
    return queue;
}

void TrackEventCacheDataQueue::Save() {
    if (!m_settingsStore) {
        return;
    }
    m_settingsStore->SetString(EVENTS_TO_TRACK_KEY, engine::json::ToText(*this));
    m_settingsStore->Save();
}

void TrackEventCacheDataQueue::Enqueue(std::string_view eventName, const PropertyMap* eventData,
                                       const PropertyMap* userDataDict, ETrackingEndpoint endPoint) {
    if (m_pool.empty()) {
        m_data.emplace_back();
    } else {
        m_data.push_back(std::move(m_pool.back()));
        m_pool.pop_back();
    }
    // Fill replaces the whole content, so the old event in a pooled record does not leak into this
    // one.
    m_data.back().Fill(eventName, eventData, userDataDict, endPoint);
}

const TrackEventCacheData& TrackEventCacheDataQueue::Dequeue() {
    // The record moves to the pool before its emptied slot is erased. With [A, B] queued, the call
    // leaves [B] and returns A from the end of the pool. The queue must not be empty.
    m_pool.push_back(std::move(m_data.front()));
    m_data.erase(m_data.begin());
    return m_pool.back();
}

}  // namespace QModules::Analytics
