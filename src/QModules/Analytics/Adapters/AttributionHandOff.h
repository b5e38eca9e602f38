#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/platform/AttributionData.h"

namespace engine {
class MainThreadQueue;
}

namespace QModules::Analytics {

// Carries attribution reports from the thread the service answers on to the main thread,
// through the main-thread queue. Reports that arrive before the main thread took the previous
// one are not dropped: the latest is kept and handed over. Everything shared between the threads
// is guarded by one lock.
class AttributionHandOff : public std::enable_shared_from_this<AttributionHandOff> {
public:
    using Receiver = std::function<void(const engine::platform::AttributionData&)>;
    using DeeplinkReceiver = std::function<void(const std::string&)>;

    // `queue` must outlive the hand-off or its Close; the receivers run on the main thread.
    static std::shared_ptr<AttributionHandOff> Create(engine::MainThreadQueue& queue, Receiver receiver,
                                                      DeeplinkReceiver deeplinkReceiver);

    // Any thread. Do nothing once closed.
    void Deliver(const engine::platform::AttributionData& attribution);
    // Every link is handed over, in order.
    void DeliverDeeplink(const std::string& link);
    // Main thread. Nothing reaches the receiver afterwards.
    void Close();

    AttributionHandOff(engine::MainThreadQueue& queue, Receiver receiver, DeeplinkReceiver deeplinkReceiver);

private:
    void RunOnMainThread();

    std::mutex m_mutex;
    engine::MainThreadQueue* m_queue;
    std::optional<engine::platform::AttributionData> m_latest;
    bool m_posted = false;
    // Main thread only.
    Receiver m_receiver;
    DeeplinkReceiver m_deeplinkReceiver;
};

}  // namespace QModules::Analytics
