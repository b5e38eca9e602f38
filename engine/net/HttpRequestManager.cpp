#include "engine/net/HttpRequestManager.h"

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/ExceptionText.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/net/CompletedRequests.h"
#include "engine/net/CurlTransport.h"
#include "engine/net/IHttpTransport.h"

namespace engine::net {

HttpRequestManager::HttpRequestManager(Application& application, std::shared_ptr<IHttpTransport> transport)
    : m_application(application),
      m_completed(std::make_shared<CompletedRequests>()),
      m_transport(transport ? std::move(transport) : std::make_shared<CurlTransport>()),
      m_phaseCallback(Delegate<>::From(this, &HttpRequestManager::Poll)) {
    m_application.AddPhaseCallback(FramePhase::Input, m_phaseCallback);
}

HttpRequestManager::~HttpRequestManager() {
    m_application.RemovePhaseCallback(FramePhase::Input, m_phaseCallback);
    m_transport.reset();
}

void HttpRequestManager::Send(const HttpRequest& request, Completion onComplete) {
    ++m_inFlight;
    // The transport's thread holds the queue, not the manager, so a completion that arrives
    // while the manager goes away lands in a queue nobody reads.
    std::weak_ptr<CompletedRequests> completed = m_completed;
    m_transport->Send(request, [completed, onComplete = std::move(onComplete)](HttpResponse response) mutable {
        if (const auto queue = completed.lock()) {
            queue->Push({std::move(onComplete), std::move(response)});
        }
    });
}

void HttpRequestManager::Poll() {
    std::vector<CompletedRequests::Entry> entries;
    m_completed->TakeAll(entries);
    m_inFlight -= static_cast<int32_t>(entries.size());
    for (CompletedRequests::Entry& entry : entries) {
        if (!entry.onComplete) {
            continue;
        }
        try {
            entry.onComplete(entry.response);
        } catch (...) {
            Log::Exception("HTTP request completion failed: " + detail::ExceptionText(std::current_exception()));
        }
    }
}

}  // namespace engine::net
