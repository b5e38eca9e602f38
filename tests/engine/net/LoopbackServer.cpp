/*
 * Runs an httplib server on its own thread and answers GET and POST requests through a replaceable
 * handler. Serve records a request before asking the handler, whose reply decides whether the
 * answer goes out at once, after a wait, cut short or not at all. One mutex guards the handler,
 * the recorded requests and the stopping flag, because httplib calls Serve on its worker threads
 * while the test calls in from its own. Destruction sets the flag, wakes the waiting requests,
 * stops the server and then joins the thread.
 */
#include "engine/net/LoopbackServer.h"

#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <stdexcept>
#include <thread>
#include <utility>

namespace engine::testing {

class LoopbackServer::Impl {
public:
    httplib::Server server;
    std::thread thread;
    mutable std::mutex mutex;
    std::condition_variable released;
    bool stopping = false;
    Handler handler;
    std::vector<Received> requests;

    void Serve(const httplib::Request& request, httplib::Response& response) {
        Received received{request.method, request.path, {}, request.body};
        for (const auto& [name, value] : request.params) {
            // A parameter given more than once keeps only its last value, since each pass
            // overwrites the entry.
            received.query[name] = value;
        }
        Handler current;
        {
            std::lock_guard lock(mutex);
            requests.push_back(received);
            // Copied so that the handler runs without the lock: a handler that calls Requests or
            // SetHandler would otherwise deadlock on this non-recursive mutex.
            current = handler;
        }
        const Reply reply = current(received);
        if (reply.mode == Reply::Mode::Slow || reply.mode == Reply::Mode::Never) {
            std::unique_lock lock(mutex);
            if (reply.mode == Reply::Mode::Never) {
                released.wait(lock, [this] { return stopping; });
                return;
            }
            released.wait_for(lock, reply.delay, [this] { return stopping; });
        }
        response.status = reply.status;
        if (reply.mode == Reply::Mode::Truncated) {
            // A 10-byte body is announced as 10 bytes, but only 5 are written at offset 0; the
            // next call comes with offset 5 and ends the transfer.
            const std::string half = reply.body.substr(0, reply.body.size() / 2);
            response.set_content_provider(reply.body.size(), "application/json",
                                          [half](size_t offset, size_t, httplib::DataSink& sink) {
                                              if (offset == 0) {
                                                  sink.write(half.data(), half.size());
                                                  return true;
                                              }
                                              return false;  // drops the connection short of the length
                                          });
            return;
        }
        response.set_content(reply.body, "text/plain");
    }
};

LoopbackServer::LoopbackServer(Handler handler) : m_impl(std::make_unique<Impl>()) {
    m_impl->handler = std::move(handler);
    auto serve = [impl = m_impl.get()](const httplib::Request& request, httplib::Response& response) {
        impl->Serve(request, response);
    };
    // One request per connection, so that stopping never waits for an idle kept-alive one.
    m_impl->server.set_keep_alive_max_count(1);
    m_impl->server.set_read_timeout(1, 0);
    m_impl->server.Get(".*", serve);
    m_impl->server.Post(".*", serve);
    m_port = m_impl->server.bind_to_any_port("127.0.0.1");
    if (m_port <= 0) {
        throw std::runtime_error("the loopback server could not bind to 127.0.0.1");
    }
    // Bound and listening already: requests made before the loop runs wait in the backlog.
    m_impl->thread = std::thread([impl = m_impl.get()] { impl->server.listen_after_bind(); });
    // A stop before the loop runs would be lost, and the loop would never end.
    while (!m_impl->server.is_running()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

LoopbackServer::~LoopbackServer() {
    {
        // Set under the mutex, so a request that has just tested the flag and is about to sleep
        // cannot miss the wake-up below.
        std::lock_guard lock(m_impl->mutex);
        m_impl->stopping = true;
    }
    m_impl->released.notify_all();
    m_impl->server.stop();
    m_impl->thread.join();
}

std::string LoopbackServer::BaseUrl() const {
    return "http://127.0.0.1:" + std::to_string(m_port);
}

void LoopbackServer::SetHandler(Handler handler) {
    std::lock_guard lock(m_impl->mutex);
    m_impl->handler = std::move(handler);
}

std::vector<LoopbackServer::Received> LoopbackServer::Requests() const {
    std::lock_guard lock(m_impl->mutex);
    return m_impl->requests;
}

}  // namespace engine::testing
