/*
 * Moves the service's answers onto the main thread by posting jobs to its queue. Attribution
 * reports share one pending job, which takes the newest report when it runs, while each deep link
 * gets its own job. Close clears the queue, report and receivers under the same lock, so jobs
 * still queued find nothing to call.
 */
#include "QModules/Analytics/Adapters/AttributionHandOff.h"

#include <utility>

#include "engine/async/MainThreadQueue.h"

namespace QModules::Analytics {

std::shared_ptr<AttributionHandOff> AttributionHandOff::Create(engine::MainThreadQueue& queue, Receiver receiver,
                                                               DeeplinkReceiver deeplinkReceiver) {
    return std::make_shared<AttributionHandOff>(queue, std::move(receiver), std::move(deeplinkReceiver));
}

AttributionHandOff::AttributionHandOff(engine::MainThreadQueue& queue, Receiver receiver,
                                       DeeplinkReceiver deeplinkReceiver)
    : m_queue(&queue), m_receiver(std::move(receiver)), m_deeplinkReceiver(std::move(deeplinkReceiver)) {}

void AttributionHandOff::DeliverDeeplink(const std::string& link) {
    const std::lock_guard lock(m_mutex);
    if (m_queue == nullptr) {
        return;
    }
    // The weak pointer lets a queued job outlive the hand-off; it needs the object to be owned by
    // a shared_ptr, as Create arranges.
    m_queue->Post([weak = weak_from_this(), link] {
        const std::shared_ptr<AttributionHandOff> self = weak.lock();
        if (!self) {
            return;
        }
        DeeplinkReceiver receiver;
        {
            const std::lock_guard relock(self->m_mutex);
            receiver = self->m_deeplinkReceiver;
        }
        // Called without the lock, so the receiver may call back into the hand-off, even Close,
        // without deadlocking.
        if (receiver) {
            receiver(link);
        }
    });
}

void AttributionHandOff::Deliver(const engine::platform::AttributionData& attribution) {
    const std::lock_guard lock(m_mutex);
    if (m_queue == nullptr) {
        return;
    }
    m_latest = attribution;
    if (!m_posted) {
        m_posted = true;
        m_queue->Post([weak = weak_from_this()] {
            if (const std::shared_ptr<AttributionHandOff> self = weak.lock()) {
                self->RunOnMainThread();
            }
        });
    }
}

void AttributionHandOff::Close() {
    const std::lock_guard lock(m_mutex);
    m_queue = nullptr;
    m_latest.reset();
    m_receiver = nullptr;
    m_deeplinkReceiver = nullptr;
}

void AttributionHandOff::RunOnMainThread() {
    std::optional<engine::platform::AttributionData> attribution;
    Receiver receiver;
    {
        const std::lock_guard lock(m_mutex);
        // Cleared in the same locked step that takes the report, so a report arriving later posts
        // a new job.
        m_posted = false;
        attribution = std::move(m_latest);
        // Moving from an optional leaves it engaged with a moved-from value; the reset makes it
        // empty.
        m_latest.reset();
        receiver = m_receiver;
    }
    if (attribution && receiver) {
        receiver(*attribution);
    }
}

}  // namespace QModules::Analytics
