#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/net/IHttpTransport.h"

namespace engine::net {

struct CurlTransfer;

// CurlTransport's worker thread and the transfers handed to it; libcurl is seen only by its
// source file.
class CurlWorker {
public:
    CurlWorker();
    ~CurlWorker();
    CurlWorker(const CurlWorker&) = delete;
    CurlWorker& operator=(const CurlWorker&) = delete;

    // Any thread.
    void Add(const HttpRequest& request, IHttpTransport::Completion onDone);

private:
    void Run();
    void StartPending();
    void FinishDone();

    void* m_multi = nullptr;
    std::mutex m_mutex;
    // Handed over by Add, started by the worker.
    std::vector<std::unique_ptr<CurlTransfer>> m_pending;
    // Only the worker thread touches these.
    std::vector<std::unique_ptr<CurlTransfer>> m_running;
    std::atomic<bool> m_stopping{false};
    std::thread m_thread;
};

}  // namespace engine::net
