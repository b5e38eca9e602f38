// Any text stored under the analytics module's keys is read or replaced, never a crash: the
// pending-event queue, the install parameters and the conversion data of an older release. A
// queue that reads keeps its key and value lists of one length, and saving and reading it again
// gives the same events.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "QModules/Analytics/InstallParameters.h"
#include "QModules/Analytics/TrackEventCacheDataQueue.h"
#include "QModules/Analytics/UserDataLoader.h"
#include "engine/core/Log.h"
#include "engine/storage/MemorySettingsStore.h"

using namespace QModules::Analytics;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::Log::SetConsoleEnabled(false);
        return true;
    }();
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    auto store = std::make_shared<engine::storage::MemorySettingsStore>();
    store->SetString(TrackEventCacheDataQueue::EVENTS_TO_TRACK_KEY, text);
    store->SetString(InstallParameters::STORED_SETTINGS_KEY, text);
    store->SetString(AppsFlyerConversionData::STORED_SETTINGS_KEY, text);

    TrackEventCacheDataQueue queue = TrackEventCacheDataQueue::Load(store);
    std::vector<std::string> names;
    while (queue.Count() > 0) {
        const TrackEventCacheData& record = queue.Peek();
        if (record.m_eventDataKeys.size() != record.m_eventDataValues.size() ||
            record.m_userDataKeys.size() != record.m_userDataValues.size()) {
            std::abort();
        }
        (void)record.GetEventData();
        (void)record.GetUserData();
        names.push_back(record.eventName);
        queue.Dequeue();
    }
    TrackEventCacheDataQueue stored = TrackEventCacheDataQueue::Load(store);
    stored.Save();
    TrackEventCacheDataQueue again = TrackEventCacheDataQueue::Load(store);
    if (again.Count() != names.size()) {
        std::abort();
    }
    for (const std::string& name : names) {
        if (again.Dequeue().eventName != name) {
            std::abort();
        }
    }

    InstallParameters::SetConversionDataSource(store);
    InstallParameters parameters =
        UserDataLoader::Load<InstallParameters>(store, InstallParameters::STORED_SETTINGS_KEY);
    InstallParameters::SetConversionDataSource(nullptr);
    parameters.OnRead();
    PropertyMap properties;
    parameters.Populate(properties);
    return 0;
}
