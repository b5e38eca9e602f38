#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine::testing {

// A plain-HTTP server on 127.0.0.1 and a free port, started by a test, that answers every GET
// and POST with what the test's handler says: at once, slowly, never, with any status, or with a
// body cut off before its announced length.
class LoopbackServer {
public:
    struct Received {
        std::string method;
        std::string path;
        std::map<std::string, std::string> query;
        std::string body;
    };

    struct Reply {
        enum class Mode { Answer, Slow, Never, Truncated };

        int32_t status = 200;
        std::string body;
        Mode mode = Mode::Answer;
        // How long Slow waits before answering.
        std::chrono::milliseconds delay{0};
    };

    using Handler = std::function<Reply(const Received&)>;

    explicit LoopbackServer(Handler handler);
    // Releases the requests left hanging and stops.
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // "http://127.0.0.1:<port>"
    std::string BaseUrl() const;
    int32_t Port() const { return m_port; }
    void SetHandler(Handler handler);
    std::vector<Received> Requests() const;

private:
    class Impl;
    std::unique_ptr<Impl> m_impl;
    int32_t m_port = 0;
};

}  // namespace engine::testing
