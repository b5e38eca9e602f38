#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "engine/net/HttpResponse.h"

namespace engine::net {

// Requests that ended on a transport's thread, waiting for the main thread's poll.
class CompletedRequests {
public:
    struct Entry {
        std::function<void(const HttpResponse&)> onComplete;
        HttpResponse response;
    };

    // Any thread.
    void Push(Entry entry);
    // Main thread. Everything pushed so far, in the order pushed; `out` is swapped in, so that a
    // steady flow reuses its storage.
    void TakeAll(std::vector<Entry>& out);

private:
    std::mutex m_mutex;
    std::vector<Entry> m_entries;
};

}  // namespace engine::net
