#include "engine/net/CurlTransport.h"

#include <utility>

#include "engine/net/CurlWorker.h"

namespace engine::net {

CurlTransport::CurlTransport() = default;

CurlTransport::~CurlTransport() = default;

void CurlTransport::Send(const HttpRequest& request, Completion onDone) {
    CurlWorker* worker = nullptr;
    {
        std::lock_guard lock(m_mutex);
        if (!m_worker) {
            m_worker = std::make_unique<CurlWorker>();
        }
        worker = m_worker.get();
    }
    worker->Add(request, std::move(onDone));
}

}  // namespace engine::net
